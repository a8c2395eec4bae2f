/*
 * Tests how a ConfiguracaoVesk, built by hand or read from an ini file, resolves the folder for a
 * file code, and which defaults it fills in. Local and Servidor build the two shapes of
 * configuration. The parameterized suite passes each case with a code to ResolveCaminho, using a
 * backslash separator, and compares the exact string. The reading tests write an ini with Escreve
 * at the path CaminhoVeskIni gives for a temporary folder. They then check the fields,
 * modoServidor, sep and the resolved TABDEF path.
 */
#include "config/vesk.h"
#include "support/impressao.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tcmce::ConfiguracaoVesk;

namespace {

// Leaves Servidor empty, so these cases exercise the local-folder branch. Ano 2012 is what puts
// "ARQ2012" in the expected paths.
ConfiguracaoVesk Local(const QString &caminhoBaseDados)
{
    ConfiguracaoVesk cfg;
    cfg.Ano = u"2012"_s;
    cfg.SO_Servidor = u"WINDOWS"_s;
    cfg.Caminho_Base_Dados = caminhoBaseDados;
    return cfg;
}

// Adds a server name and a UNC folder to a local configuration, and sets the TABDEF folder equal
// to the server folder. The cases show that D and TD are resolved from these UNC folders. B is
// resolved as "srv:" followed by Caminho_Base_Dados.
ConfiguracaoVesk Servidor(const QString &so)
{
    ConfiguracaoVesk cfg = Local(u"/dados/VESK_8/X/"_s);
    cfg.Servidor = u"srv"_s;
    cfg.SO_Servidor = so;
    cfg.Diretorio_Servidor = u"\\\\srv\\VESK_8\\X\\"_s;
    cfg.Diretorio_Servidor_TABDEF = cfg.Diretorio_Servidor;
    return cfg;
}

// One row of the parameterized table. nome names the generated test, codigo is passed to
// ResolveCaminho, and esperado is its exact result. An empty QString is the expected result for an
// unknown code.
struct CasoCaminho {
    const char *nome;
    ConfiguracaoVesk cfg;
    QString codigo;
    QString esperado;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const CasoCaminho &caso, std::ostream *os)
{
    *os << caso.nome;
}

class ResolveCaminhoTest : public testing::TestWithParam<CasoCaminho> {};

TEST_P(ResolveCaminhoTest, MontaAPastaDoCodigo)
{
    const CasoCaminho &caso = GetParam();
    EXPECT_EQ(tcmce::ResolveCaminho(caso.cfg, caso.codigo, u'\\'), caso.esperado);
}

// In the expected results, D and B both go to ARQ2012 below this folder. TD replaces everything
// after VESK_8 with TABDEF.
const ConfiguracaoVesk kLocalCidade = Local(u"C:\\VESK_8\\CIDADES\\CE - X\\"_s);

// The name generator makes each case read as its nome, such as "local_TD". In the cases, a missing
// VESK_8 makes TD append TABDEF to the whole folder. A lower-case "vesk_8" is still found and
// written back as "VESK_8".
INSTANTIATE_TEST_SUITE_P(
    Exemplos, ResolveCaminhoTest,
    testing::Values(
        CasoCaminho{"local_D", kLocalCidade, u"D"_s, u"C:\\VESK_8\\CIDADES\\CE - X\\ARQ2012\\"_s},
        CasoCaminho{"local_B", kLocalCidade, u"B"_s, u"C:\\VESK_8\\CIDADES\\CE - X\\ARQ2012\\"_s},
        CasoCaminho{"local_TD", kLocalCidade, u"TD"_s, u"C:\\VESK_8\\TABDEF\\"_s},
        CasoCaminho{"servidor_D", Servidor(u"LINUX"_s), u"D"_s, u"\\\\srv\\VESK_8\\X\\ARQ2012\\"_s},
        CasoCaminho{"servidor_B", Servidor(u"LINUX"_s), u"B"_s, u"srv:/dados/VESK_8/X/ARQ2012/"_s},
        CasoCaminho{"servidor_TD", Servidor(u"LINUX"_s), u"TD"_s, u"\\\\srv\\VESK_8\\TABDEF\\"_s},
        // Codes are compared without regard to case.
        CasoCaminho{"codigo_minusculo", kLocalCidade, u"td"_s, u"C:\\VESK_8\\TABDEF\\"_s},
        CasoCaminho{"codigo_desconhecido", kLocalCidade, u"X"_s, QString()},
        // No separator is added between the folder and "ARQ".
        CasoCaminho{"sem_separador_final", Local(u"C:\\banco"_s), u"D"_s, u"C:\\bancoARQ2012\\"_s},
        // Only the exact upper-case "LINUX" gives the forward slash.
        CasoCaminho{"linux_minusculo", Servidor(u"linux"_s), u"B"_s, u"srv:/dados/VESK_8/X/ARQ2012\\"_s},
        CasoCaminho{"sem_vesk8", Local(u"D:\\DB"_s), u"TD"_s, u"D:\\DB\\TABDEF\\"_s},
        CasoCaminho{"vesk8_minusculo", Local(u"c:\\vesk_8\\x\\"_s), u"TD"_s, u"c:\\VESK_8\\TABDEF\\"_s}),
    [](const testing::TestParamInfo<CasoCaminho> &caso) { return std::string(caso.param.nome); });

// The separator argument changes only the separators ResolveCaminho adds. With '/', D gives
// "/opt/VESK_8/cidade/ARQ2012/" and TD gives "/opt/VESK_8/TABDEF/".
TEST(ResolveCaminho, PastaLocalUsaOSeparadorPedido)
{
    const ConfiguracaoVesk cfg = Local(u"/opt/VESK_8/cidade/"_s);
    EXPECT_EQ(tcmce::ResolveCaminho(cfg, u"D"_s, u'/'), u"/opt/VESK_8/cidade/ARQ2012/"_s);
    EXPECT_EQ(tcmce::ResolveCaminho(cfg, u"TD"_s, u'/'), u"/opt/VESK_8/TABDEF/"_s);
}

// ASSERT_TRUE in a void helper returns only from the helper, so the calling test carries on after
// a failed open.
void Escreve(const QString &caminho, const QString &texto)
{
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(texto.toUtf8());
}

// The ini uses CRLF line ends and a blank-only Diretorio_Servidor_TABDEF. The checks show that the
// blank value falls back to Diretorio_Servidor, and that SO_Servidor defaults to WINDOWS, which
// gives the backslash separator. DLL, Usuario, Senha and Charset also take defaults.
// ResolveCaminho is called without a separator here and still returns backslashes.
TEST(LeConfiguracaoVesk, AplicaOsPadroes)
{
    QTemporaryDir pasta;
    Escreve(tcmce::CaminhoVeskIni(pasta.path()),
            u"[VESK]\r\nAno=2012\r\nServidor=srv\r\nCaminho_Base_Dados=/dados/VESK_8/X/\r\n"
            u"Diretorio_Servidor=\\\\srv\\VESK_8\\X\\\r\nDiretorio_Servidor_TABDEF=   \r\n"_s);

    const ConfiguracaoVesk cfg = tcmce::LeConfiguracaoVesk(pasta.path());
    EXPECT_EQ(cfg.Ano, u"2012"_s);
    EXPECT_TRUE(cfg.modoServidor());
    EXPECT_EQ(cfg.SO_Servidor, u"WINDOWS"_s);
    EXPECT_EQ(cfg.sep(), u'\\');
    EXPECT_EQ(cfg.Diretorio_Servidor, u"\\\\srv\\VESK_8\\X\\"_s);
    EXPECT_EQ(cfg.Diretorio_Servidor_TABDEF, cfg.Diretorio_Servidor);
    EXPECT_EQ(cfg.DLL, u"fbclient.dll"_s);
    EXPECT_EQ(cfg.Usuario, u"QRTVESK8"_s);
    EXPECT_EQ(cfg.Senha, u"tolm"_s);
    EXPECT_EQ(cfg.Charset, u"UTF8"_s);
    EXPECT_EQ(tcmce::ResolveCaminho(cfg, u"TD"_s), u"\\\\srv\\VESK_8\\TABDEF\\"_s);
}

// The section and keys are written in lower case and are still read. With no Servidor the
// configuration is not in server mode, and LINUX gives '/'. Connection settings come from a
// separate TCMCE_CONEXAO section.
TEST(LeConfiguracaoVesk, LeAsConfiguracoesDeConexao)
{
    QTemporaryDir pasta;
    Escreve(tcmce::CaminhoVeskIni(pasta.path()),
            u"[vesk]\nano=2013\nSO_Servidor=LINUX\nDLL=/opt/fb/libfbclient.so\n"
            u"[TCMCE_CONEXAO]\nUsuario=OUTRO\nSenha=s3gredo\nCharset=WIN1252\n"_s);

    const ConfiguracaoVesk cfg = tcmce::LeConfiguracaoVesk(pasta.path());
    EXPECT_EQ(cfg.Ano, u"2013"_s);
    EXPECT_FALSE(cfg.modoServidor());
    EXPECT_EQ(cfg.sep(), u'/');
    EXPECT_EQ(cfg.DLL, u"/opt/fb/libfbclient.so"_s);
    EXPECT_EQ(cfg.Usuario, u"OUTRO"_s);
    EXPECT_EQ(cfg.Senha, u"s3gredo"_s);
    EXPECT_EQ(cfg.Charset, u"WIN1252"_s);
}

} // namespace
