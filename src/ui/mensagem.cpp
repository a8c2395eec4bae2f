/*
 * Shows a modal message box and returns the standard button pressed. The box gets an icon from the
 * message kind, a title (or the kind's default title), text with normalised line breaks, custom
 * captions and an optional default button. It beeps and is raised before exec. MostraCaixa shows
 * engine-requested boxes with a single OK and no custom captions.
 */
#include "ui/mensagem.h"

#include <QAbstractButton>
#include <QApplication>

namespace tcmce {

namespace {

// The order in which the buttons of a set are created, and so take custom captions.
constexpr QMessageBox::StandardButton kOrdemDosBotoes[] = {
    QMessageBox::Yes,     QMessageBox::No,    QMessageBox::Ok,     QMessageBox::Cancel,
    QMessageBox::Abort,   QMessageBox::Retry, QMessageBox::Ignore, QMessageBox::YesToAll,
    QMessageBox::NoToAll, QMessageBox::Help,  QMessageBox::Close,  QMessageBox::Save,
    QMessageBox::Discard, QMessageBox::Apply, QMessageBox::Reset,  QMessageBox::Open,
};

// Longer captions are cut to this many characters.
constexpr int kTamanhoMaximoLegenda = 20;

// Outro has no icon, and neither does any value outside the listed cases.
QMessageBox::Icon IconeDoTipo(TipoMensagem tipo)
{
    switch (tipo) {
    case TipoMensagem::Aviso:
        return QMessageBox::Warning;
    case TipoMensagem::Erro:
        return QMessageBox::Critical;
    case TipoMensagem::Informacao:
        return QMessageBox::Information;
    case TipoMensagem::Confirmacao:
        return QMessageBox::Question;
    case TipoMensagem::Outro:
        break;
    }
    return QMessageBox::NoIcon;
}

// Texts written for the older platform break lines with a lone carriage return.
QString QuebrasDeLinha(QString texto)
{
    // CRLF has to be replaced first; otherwise "\r\n" would become two breaks. "a\r\nb\rc" becomes
    // "a\nb\nc".
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    return texto;
}

// Captions go to the buttons actually present, taken in kOrdemDosBotoes order rather than the
// order the flags were given. For Yes|No with {"Sim", "Não"}, Yes gets "Sim". Extra captions are
// ignored, and buttons left over keep their standard text.
void AplicaLegendas(QMessageBox &caixa, const QStringList &legendas)
{
    qsizetype proxima = 0;
    for (QMessageBox::StandardButton padrao : kOrdemDosBotoes) {
        if (proxima >= legendas.size())
            return;
        if (QAbstractButton *botao = caixa.button(padrao))
            botao->setText(legendas.at(proxima++).left(kTamanhoMaximoLegenda));
    }
}

} // namespace

QMessageBox::StandardButton Mensagem(const QString &texto, TipoMensagem tipo,
                                     QMessageBox::StandardButtons botoes, const QString &titulo,
                                     const QStringList &legendas, int contextoAjuda,
                                     QMessageBox::StandardButton padrao, QWidget *pai)
{
    Q_UNUSED(contextoAjuda); // the help pages are opened from the windows, not from boxes
    QMessageBox caixa(IconeDoTipo(tipo), titulo.isEmpty() ? TituloMensagem(tipo) : titulo,
                      QuebrasDeLinha(texto), botoes, pai);
    AplicaLegendas(caixa, legendas);
    // NoButton leaves the choice of default to QMessageBox.
    if (padrao != QMessageBox::NoButton)
        caixa.setDefaultButton(padrao);
    QApplication::beep();
    caixa.raise();
    caixa.activateWindow();
    // exec returns the StandardButton value because only standard buttons are added.
    return static_cast<QMessageBox::StandardButton>(caixa.exec());
}

void MostraCaixa(const CaixaMensagem &caixa, QWidget *pai)
{
    Mensagem(caixa.texto, caixa.tipo, QMessageBox::Ok, caixa.titulo, {}, 0, QMessageBox::NoButton, pai);
}

} // namespace tcmce
