#pragma once
// Reading printouts back in tests: the laid-out text, and the real PDF's text.

#include "reports/relatorios.h"
#include "support/impressao.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace tcmce::teste {

// The demo municipality's client record, as the printouts receive it.
inline const DadosCliente kCliente{QStringLiteral("São Bento do Sertão"),
                                   QStringLiteral("PREFEITURA MUNICIPAL DE SÃO BENTO DO SERTÃO"),
                                   QStringLiteral("José Wellington Araújo Bezerra"),
                                   QStringLiteral("Praça Padre Cícero, 100 - Centro"),
                                   QStringLiteral("07.512.345/0001-10"),
                                   QStringLiteral("2012")};

// Every visual line of every page, in order.
inline QStringList TodasAsLinhas(const QStringList &paginas)
{
    QStringList linhas;
    for (const QString &pagina : paginas)
        linhas << pagina.split(u'\n');
    return linhas;
}

// The lines from the one equal to `primeira` on, as many as `esperadas` holds.
inline QStringList TrechoDesde(const QStringList &linhas, const QString &primeira, qsizetype quantas)
{
    const qsizetype i = linhas.indexOf(primeira);
    return i < 0 ? QStringList() : linhas.mid(i, quantas);
}

// Index of the first page holding the text, -1 when none does.
inline int PaginaCom(const QStringList &paginas, const QString &trecho)
{
    for (int i = 0; i < paginas.size(); ++i)
        if (paginas.at(i).contains(trecho))
            return i;
    return -1;
}

// The PDF written by GravaPdf read back by pdftotext; nullopt when the tool is missing.
inline std::optional<QString> TextoDoPdf(const QString &caminhoPdf)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programa.isEmpty())
        return std::nullopt;
    QProcess processo;
    processo.start(programa, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                              caminhoPdf, QStringLiteral("-")});
    processo.waitForFinished(60000);
    return QString::fromUtf8(processo.readAllStandardOutput());
}

} // namespace tcmce::teste
