#pragma once
// The print preview of a printout: page through it, print it, or save it as PDF.

#include <QString>

class QWidget;

namespace tcmce {

class Relatorio;

// Modal; returns when the person closes the preview.
void VisualizaImpressao(const Relatorio &relatorio, const QString &titulo, QWidget *pai = nullptr);

} // namespace tcmce
