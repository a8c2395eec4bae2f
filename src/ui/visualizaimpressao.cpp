/*
 * Opens a modal print preview of a report on A4 paper and adds a button to its tool bar that saves
 * the same report as a PDF file. The preview asks for pages through paintRequested, and the report
 * answers by drawing on the printer it is handed. The PDF button goes through a save dialog and
 * GravaPdf.
 */
#include "ui/visualizaimpressao.h"

#include "data/erros.h"
#include "reports/relatorios.h"
#include "ui/mensagem.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>

namespace tcmce {

namespace {

void SalvaPdf(const Relatorio &relatorio, const QString &titulo, QWidget *pai)
{
    const QString sugestao = QDir::home().filePath(titulo + QStringLiteral(".pdf"));
    const QString caminho = QFileDialog::getSaveFileName(pai, QStringLiteral("Salvar como PDF"), sugestao,
                                                         QStringLiteral("Arquivos PDF (*.pdf)"));
    // An empty path means the person cancelled the dialog.
    if (caminho.isEmpty())
        return;
    try {
        GravaPdf(relatorio, caminho);
    } catch (const ErroExecucao &erro) {
        MostraCaixa({TipoMensagem::Erro, QStringLiteral("Erro"), erro.descricao()}, pai);
    }
}

// The preview's own tool bar gets a button that writes the same pages to a PDF file.
void AcrescentaSalvarPdf(QPrintPreviewDialog &previa, const Relatorio &relatorio, const QString &titulo)
{
    // Without a tool bar the preview opens with no PDF button.
    auto *barra = previa.findChild<QToolBar *>();
    if (!barra)
        return;
    barra->addSeparator();
    QAction *pdf = barra->addAction(previa.style()->standardIcon(QStyle::SP_DialogSaveButton),
                                    QStringLiteral("Salvar PDF"));
    pdf->setToolTip(QStringLiteral("Salvar como arquivo PDF"));
    // The report and the dialog are captured by reference: both live until exec() in
    // VisualizaImpressao returns.
    QObject::connect(pdf, &QAction::triggered, &previa,
                     [&relatorio, &previa, titulo] { SalvaPdf(relatorio, titulo, &previa); });
}

} // namespace

void VisualizaImpressao(const Relatorio &relatorio, const QString &titulo, QWidget *pai)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setDocName(titulo);
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setWindowTitle(titulo);
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&relatorio](QPrinter *destino) { relatorio.desenha(*destino); });
    AcrescentaSalvarPdf(previa, relatorio, titulo);
    if (pai)
        previa.resize(pai->window()->size() * 9 / 10);
    previa.exec();
}

} // namespace tcmce
