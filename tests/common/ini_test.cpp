/*
 * Tests ArquivoIni, which reads and writes settings files, against files in a temporary folder.
 * Each test writes raw bytes through the IniTest fixture, opens an ArquivoIni on that path, and
 * then checks either the values it reads or the exact bytes left on disk. The read tests fix the
 * lookup rules: section and key names match regardless of case, the first section of a name wins,
 * blanks around names and values are trimmed, comments and malformed lines are ignored, and
 * anything missing or unparsable gives the caller's default. The write tests fix that a write
 * changes only its own line, keeps the file's encoding and line breaks, creates a missing file as
 * ANSI with CR LF, and refuses input that would break the format.
 */
#include "common/ini.h"

#include "support/impressao.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tcmce {
namespace {

// A settings file as people and Windows tools leave them: comments, blanks around names,
// sections spelled in other cases, stray lines.
const QByteArray kArquivoAnsi = "; settings of the accounting product\r\n"
                                "[VESK]\r\n"
                                "Ano = 2012\r\n"
                                "Caminho_Base_Dados=C:\\VESK_8\\CIDADES\\CE - X\\\r\n"
                                "Servidor=\r\n"
                                ";DLL=outro.dll\r\n"
                                "linha sem sentido\r\n"
                                "=sem nome\r\n"
                                "Municipio=S\xE3o Jo\xE3o\r\n"
                                "\r\n"
                                "  [ tcmce ]  \r\n"
                                "CheckORC=1\r\n"
                                "CheckBAS = TRUE\r\n"
                                "CheckDCR=false\r\n"
                                "CheckLCO=sim\r\n"
                                "CheckCPF=2\r\n"
                                "REFERENCIA=12abc\r\n"
                                "UNIDADE=  a = b  \r\n"
                                "\r\n"
                                "[VESK]\r\n"
                                "Ano=1999\r\n";

// Each test gets a fresh temporary folder, so the file is absent until escreve runs; caminho can
// use pasta only because members initialise in declaration order and pasta is declared first.
class IniTest : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    QString caminho = pasta.filePath(u"TCMCEPARAM.ini"_s);

    // The QFile closes at the end of scope and so flushes before ArquivoIni reads it; an ASSERT in
    // this void helper returns only from the helper, though the test is still marked failed.
    void escreve(const QByteArray &bytes) const
    {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
    }
    // An unreadable or missing file gives empty bytes, so a comparison fails with a readable diff
    // instead of erroring.
    QByteArray conteudo() const
    {
        QFile arquivo(caminho);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }
};

TEST_F(IniTest, LeComAsRegrasDoWindows)
{
    escreve(kArquivoAnsi);
    const ArquivoIni ini(caminho);

    EXPECT_TRUE(ini.existe());
    EXPECT_EQ(ini.leTexto(u"vesk"_s, u"ANO"_s), u"2012"_s); // the first section wins
    // The key is spelled "ano" here and "Ano" in the file, and the value parses as a whole
    // integer.
    EXPECT_EQ(ini.leInteiro(u"VESK"_s, u"ano"_s, 0), 2012);
    EXPECT_EQ(ini.leTexto(u"VESK"_s, u"Caminho_Base_Dados"_s), u"C:\\VESK_8\\CIDADES\\CE - X\\"_s);
    // The fixture stores this value as single bytes with no UTF-8 mark, and it reads back as the
    // accented text, so a file like this is decoded as ANSI.
    EXPECT_EQ(ini.leTexto(u"VESK"_s, u"Municipio"_s), u"São João"_s);
    // Only the first '=' splits the name from the value, and only the outer blanks are trimmed, so
    // "  a = b  " becomes "a = b".
    EXPECT_EQ(ini.leTexto(u"TCMCE"_s, u"UNIDADE"_s), u"a = b"_s);

    // Present but empty is not missing.
    EXPECT_TRUE(ini.temChave(u"VESK"_s, u"Servidor"_s));
    // The default "padrao" is used only when the key is missing; a key with nothing after '='
    // reads as empty text.
    EXPECT_EQ(ini.leTexto(u"VESK"_s, u"Servidor"_s, u"padrao"_s), u""_s);

    // Comments, keys of another section and unknown names give the default.
    EXPECT_FALSE(ini.temChave(u"VESK"_s, u"DLL"_s));
    // CheckORC belongs to [ tcmce ], so keys do not leak from one section into another.
    EXPECT_FALSE(ini.temChave(u"VESK"_s, u"CheckORC"_s));
    EXPECT_EQ(ini.leTexto(u"OUTRA"_s, u"Ano"_s, u"padrao"_s), u"padrao"_s);
    // Parsing is all or nothing: "12abc" is not an integer, so the default 3 comes back instead of
    // 12.
    EXPECT_EQ(ini.leInteiro(u"TCMCE"_s, u"REFERENCIA"_s, 3), 3);
    EXPECT_EQ(ini.leInteiro(u"TCMCE"_s, u"UNIDADE"_s, -1), -1);
}

// 1 or true in any case reads as true, 0 or false reads as false, and any other text or a missing
// key gives the default.
TEST_F(IniTest, Booleanos)
{
    escreve(kArquivoAnsi);
    const ArquivoIni ini(caminho);
    // "sim" and "2" are neither 1/0 nor true/false: they read as the default.
    const std::pair<QString, bool> casos[] = {
        {u"CheckORC"_s, true}, {u"CheckBAS"_s, true}, {u"CheckDCR"_s, false},
        {u"CheckLCO"_s, true}, {u"CheckCPF"_s, true}, {u"CheckInexistente"_s, true},
    };
    for (const auto &[chave, esperado] : casos) {
        EXPECT_EQ(ini.leBooleano(u"TCMCE"_s, chave, true), esperado) << chave.toStdString();
    }
    // With the default switched to false, "sim" reads as false, which shows it is treated as
    // unknown and not as a yes.
    EXPECT_FALSE(ini.leBooleano(u"TCMCE"_s, u"CheckLCO"_s, false));
}

// Building an ArquivoIni over a missing file does not fail; every reader falls back to its default
// and temChave is false.
TEST_F(IniTest, ArquivoAusenteDaOsPadroes)
{
    const ArquivoIni ini(caminho);
    EXPECT_FALSE(ini.existe());
    EXPECT_EQ(ini.leTexto(u"TCMCE"_s, u"CAMINHO"_s, u"x"_s), u"x"_s);
    EXPECT_EQ(ini.leInteiro(u"TCMCE"_s, u"REFERENCIA"_s, 4), 4);
    EXPECT_TRUE(ini.leBooleano(u"TCMCE"_s, u"CheckORC"_s, true));
    EXPECT_FALSE(ini.temChave(u"TCMCE"_s, u"CheckORC"_s));
}

// The first write creates the file with a single [TCMCE] section, entries in call order, CR LF
// endings, a boolean as 1, an integer in decimal, and backslashes written as they are.
TEST_F(IniTest, PrimeiraGravacaoCriaOArquivoEmAnsi)
{
    ArquivoIni ini(caminho);
    const QString pastaWindows = u"C:\\VESK_8\\CIDADES\\CE - X\\"_s;
    ASSERT_TRUE(ini.gravaTexto(u"TCMCE"_s, u"CAMINHO"_s, pastaWindows));
    ASSERT_TRUE(ini.gravaBooleano(u"TCMCE"_s, u"CheckORC"_s, true));
    ASSERT_TRUE(ini.gravaInteiro(u"TCMCE"_s, u"REFERENCIA"_s, 12));
    ASSERT_TRUE(ini.gravaTexto(u"TCMCE"_s, u"NEMPRESA"_s, u"PREFEITURA DE SÃO JOÃO"_s));

    EXPECT_EQ(conteudo(), QByteArray("[TCMCE]\r\n"
                                     "CAMINHO=C:\\VESK_8\\CIDADES\\CE - X\\\r\n"
                                     "CheckORC=1\r\n"
                                     "REFERENCIA=12\r\n"
                                     "NEMPRESA=PREFEITURA DE S\xC3O JO\xC3O\r\n"));
    // The same object reads back its own writes, and the lookup still ignores case.
    EXPECT_EQ(ini.leTexto(u"tcmce"_s, u"caminho"_s), pastaWindows);
    EXPECT_EQ(ini.leTexto(u"TCMCE"_s, u"NEMPRESA"_s), u"PREFEITURA DE SÃO JOÃO"_s);
    EXPECT_TRUE(ini.leBooleano(u"TCMCE"_s, u"CheckORC"_s, false));
    EXPECT_EQ(ini.leInteiro(u"TCMCE"_s, u"REFERENCIA"_s, 0), 12);
}

TEST_F(IniTest, GravacaoPreservaORestoDoArquivo)
{
    escreve(kArquivoAnsi);
    ArquivoIni ini(caminho);
    // The key is found in the first [VESK], and its line is rewritten as "Ano=2013": the file's
    // spelling of the name is kept, and the spaces around '=' are dropped.
    ASSERT_TRUE(ini.gravaTexto(u"vesk"_s, u"ANO"_s, u"2013"_s));                  // in place
    ASSERT_TRUE(ini.gravaTexto(u"tcmce"_s, u"CAMINHOFOLHA"_s, u"D:\\FOLHA\\"_s)); // end of section
    ASSERT_TRUE(ini.gravaBooleano(u"Nova"_s, u"Chave"_s, false));                 // new section at the end

    QByteArray esperado = kArquivoAnsi;
    esperado.replace("Ano = 2012", "Ano=2013");
    // The new key goes right after the last entry of the section, before the blank line that
    // separates it from the next section.
    esperado.replace("UNIDADE=  a = b  \r\n", "UNIDADE=  a = b  \r\nCAMINHOFOLHA=D:\\FOLHA\\\r\n");
    // A section that does not exist is appended after a blank line, with the caller's spelling of
    // its name.
    esperado += "\r\n[Nova]\r\nChave=0\r\n";
    EXPECT_EQ(conteudo(), esperado);
}

TEST_F(IniTest, GravaNaCodificacaoEQuebraDeLinhaDoArquivo)
{
    const struct {
        QByteArray antes, depois;
        QString empresa;
    } casos[] = {
        {"[TCMCE]\nEMPRESA=A\xC3\xA7\xC3\xA3o\n", // UTF-8, LF
         "[TCMCE]\nEMPRESA=A\xC3\xA7\xC3\xA3o\nUNIDADE=\xC3\x93rg\xC3\xA3o\n", u"Ação"_s},
        {"\xEF\xBB\xBF[TCMCE]\r\nEMPRESA=A\r\n", // UTF-8 with its mark, CR LF
         "\xEF\xBB\xBF[TCMCE]\r\nEMPRESA=A\r\nUNIDADE=\xC3\x93rg\xC3\xA3o\r\n", u"A"_s},
        {"[TCMCE]\r\nEMPRESA=A\xE7\xE3o\r\n", // ANSI
         "[TCMCE]\r\nEMPRESA=A\xE7\xE3o\r\nUNIDADE=\xD3rg\xE3o\r\n", u"Ação"_s},
        {"[TCMCE]\nEMPRESA=A", // plain ASCII counts as ANSI
         "[TCMCE]\nEMPRESA=A\nUNIDADE=\xD3rg\xE3o\n", u"A"_s},
    };
    // Each round overwrites the same path and then opens a fresh ArquivoIni; the last case has no
    // final line break, so one is added before the appended line, using the LF the file already
    // uses.
    for (const auto &c : casos) {
        escreve(c.antes);
        ArquivoIni ini(caminho);
        ASSERT_TRUE(ini.gravaTexto(u"TCMCE"_s, u"UNIDADE"_s, u"Órgão"_s));
        EXPECT_EQ(conteudo(), c.depois);
        EXPECT_EQ(ini.leTexto(u"TCMCE"_s, u"UNIDADE"_s), u"Órgão"_s);
        // Rereading EMPRESA checks that the existing line survives the write and is decoded with
        // the same encoding as before.
        EXPECT_EQ(ini.leTexto(u"TCMCE"_s, u"EMPRESA"_s), c.empresa);
    }
}

// A line break in the value would inject an extra entry, '=' or an empty name would change how the
// key parses, and ']' would end the section header, so each of these writes returns false.
TEST_F(IniTest, RecusaQuebrasDeLinhaENomesInvalidos)
{
    escreve(kArquivoAnsi);
    ArquivoIni ini(caminho);
    EXPECT_FALSE(ini.gravaTexto(u"VESK"_s, u"Servidor"_s, u"x\r\nAno=1999"_s));
    EXPECT_FALSE(ini.gravaTexto(u"VESK"_s, u"a=b"_s, u"x"_s));
    EXPECT_FALSE(ini.gravaTexto(u"VESK"_s, u""_s, u"x"_s));
    EXPECT_FALSE(ini.gravaTexto(u"VE]SK"_s, u"k"_s, u"x"_s));
    // None of the refused writes touched the file.
    EXPECT_EQ(conteudo(), kArquivoAnsi);
}

// A missing parent folder is not created: the write fails and no file appears.
TEST_F(IniTest, PastaAusenteNaoGrava)
{
    ArquivoIni ini(pasta.filePath(u"nao_existe/TCMCEPARAM.ini"_s));
    EXPECT_FALSE(ini.gravaTexto(u"TCMCE"_s, u"CAMINHO"_s, u"x"_s));
    EXPECT_FALSE(ini.existe());
}

} // namespace
} // namespace tcmce
