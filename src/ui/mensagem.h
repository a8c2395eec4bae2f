#pragma once
// The message dialog: titled by kind, custom button captions, default button.

#include "common/mensagem.h"

#include <QMessageBox>
#include <QStringList>

class QWidget;

namespace tcmce {

// Returns the button chosen. With no title, the title by kind ("Atenção", "Erro",
// "Informação", "Confirmação"). Captions replace the first buttons' texts in order
// (20 characters at most). `padrao` gets the focus.
QMessageBox::StandardButton
Mensagem(const QString &texto, TipoMensagem tipo, QMessageBox::StandardButtons botoes = QMessageBox::Ok,
         const QString &titulo = {}, const QStringList &legendas = {}, int contextoAjuda = 0,
         QMessageBox::StandardButton padrao = QMessageBox::NoButton, QWidget *pai = nullptr);

// A box the engine asked for.
void MostraCaixa(const CaixaMensagem &caixa, QWidget *pai = nullptr);

} // namespace tcmce
