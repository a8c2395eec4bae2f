/*
 * Turns a help topic, written the way windows name it, into an HTML file and opens it in the
 * system browser. NomeDaPagina strips the "::" prefix and any folder part. PastasDeAjuda gives the
 * folders to search, in order, and PaginaDeAjuda returns the first one that holds the page.
 * AbreAjuda shows a warning when no folder has the page or when the browser cannot be started.
 */
#include "ui/ajuda.h"

#include "ui/mensagem.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tcmce {

namespace {

// The pages travel beside the program; a build run from its tree finds them in the sources.
QStringList PastasDeAjuda()
{
    QStringList pastas{QCoreApplication::applicationDirPath() + QStringLiteral("/ajuda")};
#ifdef TCMCE_PASTA_AJUDA
    // This compiled-in folder is searched after the one beside the executable, so a page installed
    // with the program is found first.
    pastas << QStringLiteral(TCMCE_PASTA_AJUDA);
#endif
    return pastas;
}

// "::/TCM_CE_SIM_PG1.htm" names the page "TCM_CE_SIM_PG1.htm"; nothing outside the folder.
QString NomeDaPagina(const QString &topico)
{
    QString nome = topico;
    if (nome.startsWith(QStringLiteral("::")))
        nome.remove(0, 2);
    // fileName() drops every directory part: "::/../x.htm" loses "::" to give "/../x.htm", which
    // becomes "x.htm".
    return QFileInfo(nome).fileName();
}

} // namespace

QString PaginaDeAjuda(const QString &topico)
{
    const QString nome = NomeDaPagina(topico);
    // A topic such as "::/" leaves no name, so it finds no page.
    if (nome.isEmpty())
        return {};
    for (const QString &pasta : PastasDeAjuda()) {
        const QFileInfo pagina(QDir(pasta).filePath(nome));
        if (pagina.isFile())
            return pagina.absoluteFilePath();
    }
    return {};
}

void AbreAjuda(const QString &topico, QWidget *pai)
{
    const QString titulo = QStringLiteral("Arquivo de Ajuda");
    const QString pagina = PaginaDeAjuda(topico);
    if (pagina.isEmpty()) {
        // The message names the page, such as TCM_CE_SIM_PG1.htm, rather than the raw topic.
        Mensagem(QStringLiteral("O Arquivo de Ajuda do VESK 8.0 (%1), \r\nNão foi Encontrado, Faça "
                                "uma Atualização do Item \"Arquivo de Ajuda do VESK 8.0\".")
                     .arg(NomeDaPagina(topico)),
                 TipoMensagem::Aviso, QMessageBox::Ok, titulo, {}, 0, QMessageBox::NoButton, pai);
        return;
    }
    // openUrl returns false when no handler could be started. The path is shown with native
    // separators so the person can open it by hand.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(pagina)))
        Mensagem(QStringLiteral("Não foi possível abrir a página de ajuda no navegador:\n") +
                     QDir::toNativeSeparators(pagina),
                 TipoMensagem::Aviso, QMessageBox::Ok, titulo, {}, 0, QMessageBox::NoButton, pai);
}

} // namespace tcmce
