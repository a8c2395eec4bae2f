/*
 * Runs the relatorio command in-process against a demo installation on which a consolidated March
 * generation has already run. The checks are: each report option writes a PDF that names its file
 * on output; a missing work file or an empty label table exits with SaidaAbandonada; and wrong
 * argument sets are refused with SaidaRecusada. SetUpTestSuite builds the installation and runs
 * ComandoGerar once into the static remessa folder that every test shares, while each test gets
 * its own saida folder. Relatorio puts --instalacao in front of the given arguments.
 */
#include "cli/cli.h"

#include "engine/tabelas.h"
#include "support/bancoteste.h"
#include "support/comando.h"
#include "textos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tcmce;
using namespace tcmce::teste;

namespace {

// A consolidated March run of the demo installation leaves the work files behind.
class RelatorioCliTest : public ::testing::Test {
protected:
    // Runs once for the whole suite.
    static void SetUpTestSuite()
    {
        demo = new InstalacaoTeste(true);
        remessa = new QTemporaryDir;
        const Execucao gerar = Executa(
            ComandoGerar, {QStringLiteral("--instalacao"), demo->pasta(), QStringLiteral("--referencia"),
                           QStringLiteral("03"), QStringLiteral("--responsavel"), QStringLiteral("PR"),
                           QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--municipio"),
                           QStringLiteral("057"), QStringLiteral("--consolidar"), QStringLiteral("--pasta"),
                           remessa->path()});
        // Either code is accepted: the generation may report data errors and still leave a run for
        // the reports to read.
        ASSERT_TRUE(gerar.codigo == SaidaSucesso || gerar.codigo == SaidaComErros)
            << gerar.erros.toStdString();
    }
    // Frees in reverse order of creation: the output folder first, then the installation.
    static void TearDownTestSuite()
    {
        delete remessa;
        delete demo;
    }
    static InstalacaoTeste *demo;
    static QTemporaryDir *remessa;

    // An empty instalacao means the demo folder. The caller's arguments follow the installation
    // option.
    Execucao Relatorio(const QStringList &argumentos, const QString &instalacao = {}) const
    {
        return Executa(ComandoRelatorio, QStringList{QStringLiteral("--instalacao"),
                                                     instalacao.isEmpty() ? demo->pasta() : instalacao} +
                                             argumentos);
    }

    // A new fixture is built for each test, so each test writes into a fresh folder.
    QTemporaryDir saida;
};
InstalacaoTeste *RelatorioCliTest::demo = nullptr;
QTemporaryDir *RelatorioCliTest::remessa = nullptr;

} // namespace

TEST_F(RelatorioCliTest, EachReportOfTheLastRunBecomesAPdf)
{
    const struct {
        const char *opcao;
        QString trecho;
    } casos[] = {
        {"--oficio", QStringLiteral("GE201203.BAS")},
        {"--etiqueta", QStringLiteral("Disco ORIGINAL 1/1")},
        {"--erros", QStringLiteral("RELATORIO DE ERROS - EXPORTAÇÃO SIM")},
    };
    for (const auto &c : casos) {
        // Dropping the two leading dashes turns "--oficio" into "oficio.pdf".
        const QString pdf = saida.filePath(QString::fromUtf8(c.opcao).mid(2) + QStringLiteral(".pdf"));
        const Execucao e = Relatorio({QString::fromUtf8(c.opcao), QStringLiteral("--saida"), pdf});
        ASSERT_EQ(e.codigo, SaidaSucesso) << c.opcao << ": " << e.erros.toStdString();
        // The command reports where it wrote, using native separators.
        EXPECT_TRUE(e.saida.contains(QDir::toNativeSeparators(pdf))) << e.saida.toStdString();
        QFile arquivo(pdf);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        // Checks the PDF signature in the first five bytes, which works even when pdftotext is
        // missing.
        EXPECT_TRUE(arquivo.read(5) == "%PDF-");
        const std::optional<QString> texto = TextoDoPdf(pdf);
        // The skip ends the whole test at the first case, so the later options are not run when
        // pdftotext is absent.
        if (!texto)
            GTEST_SKIP() << "pdftotext not installed";
        EXPECT_TRUE(texto->contains(c.trecho)) << c.opcao << "\n" << texto->toStdString();
    }
}

TEST_F(RelatorioCliTest, MissingWorkFileOrEmptyLabelTableExitsThree)
{
    // An empty folder as the installation has no DOC_OFICIO.XML, and the error must name that
    // file.
    QTemporaryDir vazia;
    const QString pdf = saida.filePath(QStringLiteral("x.pdf"));
    const Execucao semArquivo =
        Relatorio({QStringLiteral("--oficio"), QStringLiteral("--saida"), pdf}, vazia.path());
    EXPECT_EQ(semArquivo.codigo, SaidaAbandonada);
    EXPECT_TRUE(semArquivo.erros.contains(QStringLiteral("Arquivo de trabalho não encontrado")));
    EXPECT_TRUE(semArquivo.erros.contains(QStringLiteral("DOC_OFICIO.XML")))
        << semArquivo.erros.toStdString();

    // Saves an empty label table, so the file exists but has no rows. The report must then abandon
    // without writing a PDF.
    const TabelasTrabalho semEtiqueta(vazia.path()); // as a run where no file had lines leaves it
    semEtiqueta.CdsEtiqueta.salva(semEtiqueta.caminhoEtiqueta());
    const Execucao semLinha =
        Relatorio({QStringLiteral("--etiqueta"), QStringLiteral("--saida"), pdf}, vazia.path());
    EXPECT_EQ(semLinha.codigo, SaidaAbandonada) << semLinha.erros.toStdString();
    EXPECT_TRUE(
        semLinha.erros.contains(QStringLiteral("Nenhuma Informação encontrada para Impressão da Etiqueta.")));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(RelatorioCliTest, NotExactlyOneReportOrNoOutputIsBadUsage)
{
    const QString pdf = saida.filePath(QStringLiteral("x.pdf"));
    // The cases are: two reports; no report; no --saida; a leftover positional argument; an
    // unknown option. Each must be refused with a message.
    const QStringList casos[] = {
        {QStringLiteral("--oficio"), QStringLiteral("--erros"), QStringLiteral("--saida"), pdf},
        {QStringLiteral("--saida"), pdf},
        {QStringLiteral("--etiqueta")},
        {QStringLiteral("--oficio"), QStringLiteral("--saida"), pdf, QStringLiteral("sobra")},
        {QStringLiteral("--desconhecida")},
    };
    for (const QStringList &argumentos : casos) {
        const Execucao e = Relatorio(argumentos);
        EXPECT_EQ(e.codigo, SaidaRecusada) << argumentos.join(u' ').toStdString();
        EXPECT_FALSE(e.erros.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(pdf));
}
