/*
 * Runs the generation command through Executa and checks its exit code, its output and error text,
 * and the files it leaves. A single demo installation is made for the whole suite and shared by
 * every GerarTest case, while each case gets its own temporary output folder through the fixture.
 * The last test builds its own empty installation to reach the abandon paths.
 */
#include "cli/cli.h"

#include "common/ini.h"
#include "support/bancoteste.h"
#include "support/comando.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tcmce;
using namespace tcmce::teste;

namespace {

Execucao Gerar(const QStringList &argumentos)
{
    return Executa(ComandoGerar, argumentos);
}

class GerarTest : public ::testing::Test {
protected:
    // The installation is created once before the first case and deleted after the last. Anything
    // one case writes into it is seen by the cases after it.
    static void SetUpTestSuite() { demo = new InstalacaoTeste(true); }
    static void TearDownTestSuite() { delete demo; }
    static InstalacaoTeste *demo;

    QStringList Argumentos(const QStringList &extra) const
    {
        // Base arguments of every fixture case: reference 03, responsible PR, entity 1 and
        // municipality 057, with output into this case's own folder. Extra options are appended
        // after these.
        return QStringList{QStringLiteral("--instalacao"),  demo->pasta(),
                           QStringLiteral("--referencia"),  QStringLiteral("03"),
                           QStringLiteral("--responsavel"), QStringLiteral("PR"),
                           QStringLiteral("--entidade"),    QStringLiteral("1"),
                           QStringLiteral("--municipio"),   QStringLiteral("057"),
                           QStringLiteral("--pasta"),       saida.path()} +
               extra;
    }

    QTemporaryDir saida;
};
InstalacaoTeste *GerarTest::demo = nullptr;

} // namespace

TEST_F(GerarTest, DemoRunWithDeliberateFaultsEndsWithErrorsLogged)
{
    // Only the BAS group is generated, and file 109 is left out through --sem-arquivo.
    const Execucao e = Gerar(Argumentos({QStringLiteral("--grupos"), QStringLiteral("BAS"),
                                         QStringLiteral("--sem-arquivo"), QStringLiteral("109")}));
    EXPECT_EQ(e.codigo, SaidaComErros) << e.erros.toStdString();
    EXPECT_TRUE(e.saida.contains(QStringLiteral("GE201203.BAS"))) << e.saida.toStdString();
    EXPECT_FALSE(e.saida.contains(QStringLiteral("OD201203.BAS")));
    EXPECT_TRUE(e.erros.contains(QStringLiteral("Arquivos Gerados Com Erro")));
    // Generated files go into a subfolder named after the reference, 03.
    EXPECT_TRUE(QFile::exists(saida.filePath(QStringLiteral("03/UG201203.BAS"))));
    // The error log is written in the installation folder, not in the output folder.
    EXPECT_TRUE(QFile::exists(QDir(demo->pasta()).filePath(QStringLiteral("LOG_ERROS.XML"))));
    // Choices remembered like the window does.
    EXPECT_EQ(ArquivoIni(demo->pastaDados() + QStringLiteral("TCMCEPARAM.ini"))
                  .leTexto(QStringLiteral("TCMCE"), QStringLiteral("EMPRESA")),
              QStringLiteral("1"));
}

TEST_F(GerarTest, RefusedChoicesAndBadUsageExitTwoWithoutWriting)
{
    struct Caso {
        QStringList extra;
        const char *mensagem;
    };
    // Each case adds one refused option to otherwise valid arguments. Its text is what the error
    // output must contain.
    const Caso casos[] = {
        {{QStringLiteral("--entidade"), QStringLiteral("1;DROP TABLE CADCLI")},
         "deve conter somente números"},
        {{QStringLiteral("--responsavel"), QStringLiteral("XX")}, "--responsavel"},
        {{QStringLiteral("--referencia"), QStringLiteral("13")}, "--referencia"},
        {{QStringLiteral("--tipo"), QStringLiteral("Z")}, "--tipo"},
        {{QStringLiteral("--grupos"), QStringLiteral("BAS,XYZ")}, "XYZ"},
        {{QStringLiteral("--sem-arquivo"), QStringLiteral("102")}, "102"},
        {{QStringLiteral("--desconhecida")}, "desconhecida"},
        {{QStringLiteral("--responsavel"), QStringLiteral("CA"), QStringLiteral("--consolidar")},
         "Consolidar somente se for Tipo"},
    };
    for (const Caso &c : casos) {
        const Execucao e = Gerar(Argumentos(c.extra));
        EXPECT_EQ(e.codigo, SaidaRecusada) << c.mensagem;
        EXPECT_TRUE(e.erros.contains(QString::fromUtf8(c.mensagem))) << e.erros.toStdString();
        // All cases share one output folder, and the check runs after each refused run, so no case
        // may create the 03 folder.
        EXPECT_FALSE(QDir(saida.filePath(QStringLiteral("03"))).exists()) << c.mensagem;
    }
}

TEST_F(GerarTest, OutputFolderThatCannotBeCreated)
{
    // A plain file is placed where the output path expects a folder, so the folder under it cannot
    // be created.
    QFile arquivo(saida.filePath(QStringLiteral("um-arquivo")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    QStringList args = Argumentos({});
    args[args.indexOf(QStringLiteral("--pasta")) + 1] = saida.filePath(QStringLiteral("um-arquivo/dentro"));
    const Execucao e = Gerar(args);
    EXPECT_EQ(e.codigo, SaidaRecusada);
    EXPECT_TRUE(e.erros.contains(QStringLiteral("não Encontradado!"))) << e.erros.toStdString();
}

TEST_F(GerarTest, GarbageParametersFileStillRuns)
{
    QFile ini(demo->pastaDados() + QStringLiteral("TCMCEPARAM.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // These are unreadable bytes and broken section and key lines. The run must still get through
    // to generation and end with errors instead of being refused.
    ini.write("\xff\xfe\x00garbage\n[TCMCE\nREFERENCIA==x\n");
    ini.close();
    const Execucao e = Gerar(Argumentos({QStringLiteral("--grupos"), QStringLiteral("BAS")}));
    EXPECT_EQ(e.codigo, SaidaComErros) << e.erros.toStdString();
}

TEST(GerarSemInstalacao, MissingSettingsOrDatabaseAbandonWithAMessage)
{
    QTemporaryDir vazia;
    Execucao e = Gerar({QStringLiteral("--instalacao"), vazia.path(), QStringLiteral("--referencia"),
                        QStringLiteral("03"), QStringLiteral("--responsavel"), QStringLiteral("PR"),
                        QStringLiteral("--entidade"), QStringLiteral("1")});
    // With no vesk.ini in the installation folder the run is abandoned, and the message names that
    // file.
    EXPECT_EQ(e.codigo, SaidaAbandonada);
    EXPECT_TRUE(e.erros.contains(QStringLiteral("vesk.ini"))) << e.erros.toStdString();

    ArquivoIni veskIni(vazia.filePath(QStringLiteral("vesk.ini")));
    veskIni.gravaTexto(QStringLiteral("VESK"), QStringLiteral("Ano"), QStringLiteral("2012"));
    // These settings point the database at the same empty folder. The next run then gets past
    // vesk.ini and stops at the missing database.
    veskIni.gravaTexto(QStringLiteral("VESK"), QStringLiteral("Caminho_Base_Dados"), vazia.path() + u'/');
    e = Gerar({QStringLiteral("--instalacao"), vazia.path(), QStringLiteral("--referencia"),
               QStringLiteral("03"), QStringLiteral("--responsavel"), QStringLiteral("PR"),
               QStringLiteral("--entidade"), QStringLiteral("1")});
    EXPECT_EQ(e.codigo, SaidaAbandonada);
    EXPECT_TRUE(e.erros.contains(
        QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.")))
        << e.erros.toStdString();
    EXPECT_FALSE(e.erros.contains(QStringLiteral("tolm")));
}
