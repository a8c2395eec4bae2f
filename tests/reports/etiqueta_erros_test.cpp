/*
 * Checks the label report from RelEtiqueta and the error report from RelErros, both through the
 * text of their pages and through PDFs written by GravaPdf. UmaEtiqueta and Erro fill tables taken
 * from TabelasTrabalho, so their columns match what the reports read. CabecalhoDeErros gives the
 * header lines expected at the top of each error page. Tests compare page text line by line or
 * search it for expected fragments.
 */
#include "reports/relatorios.h"

#include "engine/tabelas.h"
#include "textos.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tcmce;
using namespace tcmce::teste;

namespace {

TabelaLocal UmaEtiqueta()
{
    TabelaLocal etiqueta = TabelasTrabalho(QString()).CdsEtiqueta;
    // The printed label starts with the second column and kCliente.CLNT1, then a fixed caption,
    // the file list, the signature and one disk line. The fourth and fifth columns each give one
    // label, as the first test expects.
    etiqueta.adiciona({QStringLiteral("GE.BAS   CB.BAS   BR.BAL   BD.BAL"),
                       QStringLiteral("Município de São Bento do Sertão"), kCliente.CLNT1,
                       QStringLiteral("Março/2012       Disco ORIGINAL 1/1"),
                       QStringLiteral("Março/2012       Disco BACKUP 1/1"),
                       QStringLiteral("Ass.: José Wellington Araújo Bezerra")});
    return etiqueta;
}

void Erro(TabelaLocal &log, const QString &tipo, const QString &id, const QString &erro,
          const QString &solucao = QStringLiteral("Corrija o cadastro."), int seq = 3)
{
    // The sequence is printed after "Campo:" and the fixed "CAMPO VAZIO" after "Valor do Campo:".
    log.adiciona({seq, QStringLiteral("ERRO"), tipo, id, erro, solucao, QStringLiteral("CAMPO VAZIO"),
                  QStringLiteral("\"101\",\"057\"")});
}

QStringList CabecalhoDeErros(int pagina, int total)
{
    // The page numbers make this header differ from page to page, so multi-page tests build it for
    // each index.
    return {QStringLiteral("RELATORIO DE ERROS - EXPORTAÇÃO SIM\tPágina %1 de %2").arg(pagina).arg(total),
            QStringLiteral("Exercício: 2012"), kCliente.CLNT1, kCliente.ENDERE, kCliente.CGC};
}

} // namespace

TEST(RelEtiquetaTest, OnePageWithInstructionsAndTheTwoLabels)
{
    // Both labels, ORIGINAL and BACKUP, must fit on one page after the four instruction lines.
    const QStringList paginas = RelEtiqueta(UmaEtiqueta())->textoDasPaginas();
    ASSERT_EQ(paginas.size(), 1);
    auto etiqueta = [](const char *disco) {
        return QStringList{QStringLiteral("Município de São Bento do Sertão"),
                           kCliente.CLNT1,
                           QStringLiteral("arquivos contidos no disco"),
                           QStringLiteral("GE.BAS   CB.BAS   BR.BAL   BD.BAL"),
                           QStringLiteral("Ass.: José Wellington Araújo Bezerra"),
                           QString::fromUtf8(disco)};
    };
    const QStringList esperado =
        QStringList{QStringLiteral("ETIQUETAS A SEREM COLADAS NOS DISCOS"),
                    QStringLiteral(" - responsável deve assinar nos locais indicados "),
                    QStringLiteral(" - recortar as etiquetas abaixo, nas bordas das linhas"),
                    QStringLiteral(" - colar nos discos gerados, se for o caso")} +
        etiqueta("Março/2012       Disco ORIGINAL 1/1") + etiqueta("Março/2012       Disco BACKUP 1/1");
    EXPECT_EQ(paginas.first().split(u'\n'), esperado);
}

TEST(RelEtiquetaTest, WithoutARowABlankPageSaysThereIsNothingToPrint)
{
    // A table with no rows still yields one page, holding only the notice.
    const QStringList paginas = RelEtiqueta(TabelasTrabalho(QString()).CdsEtiqueta)->textoDasPaginas();
    EXPECT_EQ(paginas, QStringList{QStringLiteral("Nenhuma informação para impressão.")});
}

TEST(RelErrosTest, EntriesGroupedByFileThenFieldInLogOrder)
{
    TabelaLocal log = TabelasTrabalho(QString()).CdsLOG;
    const QString ge = QStringLiteral("101 - GESTORES");
    Erro(log, ge, QStringLiteral("CPF"), QStringLiteral("CPF INVÁLIDO"), QStringLiteral("Informe o CPF."), 5);
    // The sequence defaults to 3, so only the first entry prints "Campo:\t5".
    Erro(log, ge, QStringLiteral("CPF"), QStringLiteral("CPF REPETIDO"));
    Erro(log, ge, QStringLiteral("NOME"), QStringLiteral("NOME VAZIO"));
    Erro(log, ge, QStringLiteral("CPF"), QStringLiteral("CPF VAZIO")); // the field again: a new group
    // Another file's CPF field starts its own group too: a group changes when either the type or
    // the field changes.
    Erro(log, QStringLiteral("106 - CONTAS BANCARIAS"), QStringLiteral("CPF"), QStringLiteral("SEM CONTA"));

    const QStringList paginas = RelErros(log, kCliente, QStringLiteral("2012"))->textoDasPaginas();
    ASSERT_EQ(paginas.size(), 1);
    auto grupo = [](const QString &tipo, const char *id) {
        return QStringLiteral("Tipo:\t%1\tID:\t%2").arg(tipo, QString::fromUtf8(id));
    };
    auto entrada = [](const char *erro, const char *solucao = "Corrija o cadastro.", const char *seq = "3") {
        return QStringList{QStringLiteral("Erro:\t") + QString::fromUtf8(erro),
                           QStringLiteral("Solução:\t") + QString::fromUtf8(solucao),
                           QStringLiteral("Campo:\t") + QString::fromUtf8(seq),
                           QStringLiteral("Valor do Campo:\tCAMPO VAZIO")};
    };
    // One header, then a Tipo/ID line per group, each followed by four lines per entry.
    const QStringList esperado = CabecalhoDeErros(1, 1) + QStringList{grupo(ge, "CPF")} +
                                 entrada("CPF INVÁLIDO", "Informe o CPF.", "5") + entrada("CPF REPETIDO") +
                                 QStringList{grupo(ge, "NOME")} + entrada("NOME VAZIO") +
                                 QStringList{grupo(ge, "CPF")} + entrada("CPF VAZIO") +
                                 QStringList{grupo(QStringLiteral("106 - CONTAS BANCARIAS"), "CPF")} +
                                 entrada("SEM CONTA");
    EXPECT_EQ(paginas.first().split(u'\n'), esperado);
}

TEST(RelErrosTest, EmptyLogPrintsOnlyThePageHeader)
{
    const QStringList paginas =
        RelErros(TabelasTrabalho(QString()).CdsLOG, kCliente, QStringLiteral("2012"))->textoDasPaginas();
    // An empty log gives one page whose whole text is the header, numbered page 1 of 1.
    EXPECT_EQ(paginas, QStringList{CabecalhoDeErros(1, 1).join(u'\n')});
}

TEST(RelErrosTest, GroupsAreKeptTogetherOnAPageAcrossManyPages)
{
    // File k has k+1 fields with one to four entries each, so that page ends rarely fall
    // between groups by chance; the last file is taller than a page.
    const QString solucao =
        QStringLiteral("Verifique o cadastro de origem e corrija o valor informado antes de "
                       "gerar novamente. ")
            .repeated(2)
            .trimmed();
    // Entries per field cycle through 1 to 4; for example, file 2, field 1 gives 1 + (5 % 4) = 2.
    auto entradas = [](int arquivo, int campo) { return 1 + (2 * arquivo + campo) % 4; };
    TabelaLocal log = TabelasTrabalho(QString()).CdsLOG;
    // Six files with one to six fields give 21 groups in all.
    for (int arquivo = 0; arquivo < 6; ++arquivo)
        for (int campo = 0; campo <= arquivo; ++campo)
            for (int n = 0; n < entradas(arquivo, campo); ++n)
                Erro(log, QStringLiteral("%1 - ARQUIVO").arg(arquivo), QStringLiteral("CAMPO%1").arg(campo),
                     QStringLiteral("E%1.%2.%3").arg(arquivo).arg(campo).arg(n), solucao);

    const QStringList paginas = RelErros(log, kCliente, QStringLiteral("2012"))->textoDasPaginas();
    // The long repeated solution makes entries tall enough to fill at least four pages.
    ASSERT_GE(paginas.size(), 4);
    for (int i = 0; i < paginas.size(); ++i)
        EXPECT_TRUE(paginas.at(i).startsWith(CabecalhoDeErros(i + 1, int(paginas.size())).join(u'\n')));

    auto pagina = [&](int arquivo, int campo, int n) {
        // PaginaCom gives the index of the page holding the entry's Erro line; the checks below
        // treat a negative result as not found.
        return PaginaCom(paginas, QStringLiteral("Erro:\tE%1.%2.%3\n").arg(arquivo).arg(campo).arg(n));
    };
    for (int arquivo = 0; arquivo < 6; ++arquivo) {
        for (int campo = 0; campo <= arquivo; ++campo) {
            const int primeira = pagina(arquivo, campo, 0);
            ASSERT_GE(primeira, 0);
            // A group whose first and last entries are on the same page was not split.
            EXPECT_EQ(pagina(arquivo, campo, entradas(arquivo, campo) - 1), primeira)
                << "field " << campo << " of file " << arquivo;
            // The group's Tipo/ID line must sit directly above its first entry on that page, so it
            // is never left alone at the foot of the previous page.
            EXPECT_TRUE(paginas.at(primeira).contains(
                QStringLiteral("Tipo:\t%1 - ARQUIVO\tID:\tCAMPO%2\nErro:\tE%1.%2.0\n")
                    .arg(arquivo)
                    .arg(campo)));
        }
        // A file that fits on a page is not split.
        if (arquivo < 3) {
            EXPECT_EQ(pagina(arquivo, arquivo, entradas(arquivo, arquivo) - 1), pagina(arquivo, 0, 0))
                << "file " << arquivo;
        }
    }
    // The long solution must appear whole in the first page's text.
    EXPECT_TRUE(paginas.first().contains(QStringLiteral("Solução:\t") + solucao));
}

TEST(RelEtiquetaErrosTest, PdfsHoldTheirTextsWithAccents)
{
    TabelaLocal log = TabelasTrabalho(QString()).CdsLOG;
    Erro(log, QStringLiteral("101 - GESTORES"), QStringLiteral("CPF"), QStringLiteral("CPF INVÁLIDO"),
         QStringLiteral("Informe o número correto."));
    const struct {
        const char *arquivo;
        std::unique_ptr<Relatorio> relatorio;
        QStringList trechos;
    } casos[] = {
        {"etiqueta.pdf",
         RelEtiqueta(UmaEtiqueta()),
         {QStringLiteral("ETIQUETAS A SEREM COLADAS NOS DISCOS"), QStringLiteral("responsável deve assinar"),
          QStringLiteral("Município de São Bento do Sertão"), QStringLiteral("arquivos contidos no disco"),
          QStringLiteral("GE.BAS"), QStringLiteral("BD.BAL"), QStringLiteral("Disco ORIGINAL 1/1"),
          QStringLiteral("Disco BACKUP 1/1"), QStringLiteral("Ass.: José Wellington Araújo Bezerra")}},
        {"erros.pdf",
         RelErros(log, kCliente, QStringLiteral("2012")),
         {QStringLiteral("RELATORIO DE ERROS - EXPORTAÇÃO SIM"), QStringLiteral("Exercício: 2012"),
          QStringLiteral("Página 1 de 1"), QStringLiteral("PREFEITURA MUNICIPAL DE SÃO BENTO DO SERTÃO"),
          QStringLiteral("Tipo:"), QStringLiteral("101 - GESTORES"), QStringLiteral("CPF INVÁLIDO"),
          QStringLiteral("Solução:"), QStringLiteral("Informe o número correto."),
          QStringLiteral("Valor do Campo:")}},
    };
    // QTemporaryDir removes the directory and its PDFs when pasta goes out of scope.
    QTemporaryDir pasta;
    for (const auto &c : casos) {
        const QString pdf = pasta.filePath(QString::fromUtf8(c.arquivo));
        GravaPdf(*c.relatorio, pdf);
        const std::optional<QString> texto = TextoDoPdf(pdf);
        // When TextoDoPdf returns no text, GTEST_SKIP returns from the test body, so the remaining
        // cases are not checked either.
        if (!texto)
            GTEST_SKIP() << "pdftotext not installed";
        for (const QString &trecho : c.trechos)
            EXPECT_TRUE(texto->contains(trecho)) << c.arquivo << ": " << trecho.toStdString() << "\n"
                                                 << texto->toStdString();
    }
}
