#pragma once
// The grid of the "Log de Erros" tab: the run's error log with its state image, the
// line cut short in the cell and shown whole on a double click, sorted by title clicks.

#include "data/tabelalocal.h"
#include "ui/grade.h"

#include <QDialog>

namespace tcmce {

// Width a fitted column gets: 8 pixels per character of its longest text, or 10 per
// character of its title when the title is longer.
int LarguraAjustada(const QString &titulo, int maiorTexto);

class GradeLogErros : public TVESKDBGrid {
    Q_OBJECT
public:
    // Characters of LINHA the cell shows.
    static constexpr int kLimiteLinha = 600;

    explicit GradeLogErros(QWidget *pai = nullptr);

    ModeloTabela &modelo() const { return *m_modelo; }
    void mostra(const TabelaLocal &log);
    // Each column fitted to the content shown.
    void ajustaLarguras();
    int colunaDe(const QString &campo) const;

    // The whole LINHA of a grid row, as the detail window shows it.
    QString linhaCompleta(int linha) const;

private:
    void mostraDetalhe(const QModelIndex &indice);

    ModeloTabela *m_modelo;
};

// The modal 700 x 300 window with a whole LINHA, word-wrapped, read-only.
class DetalheLinha : public QDialog {
    Q_OBJECT
public:
    DetalheLinha(const QString &linha, QWidget *pai = nullptr);
};

} // namespace tcmce
