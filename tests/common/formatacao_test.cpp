/*
 * Tests the text, number, date and file helpers of common/formatacao with tables of cases; each
 * failure prints the input it came from. The text cases check which characters each helper
 * removes, blanks, uppercases or keeps. The number cases pin down rounding, the fixed-point format
 * and the Brazilian mask format. Two fixture tests work on files in a fresh temporary folder.
 */
#include "common/formatacao.h"

#include "support/impressao.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tcmce {
namespace {

// One input, the width passed to the helper and the expected text; FormataCampo and ZeroEsquerda
// share it.
struct CasoCampo {
    QString texto;
    int largura;
    QString esperado;
};

TEST(FormataCampo, LimpaCortaEAspeia)
{
    // Every case comes back in double quotes, and a width of 0 or −1 leaves only the quotes.
    // Accents go, the text is uppercased, symbols are blanked or dropped and the cut is made to
    // the width, quotes not counted. The first case loses its hyphen, so its ten letters end
    // inside MASCAVO.
    const CasoCampo casos[] = {
        {u"  Açúcar-Mascavo, 'ltda' "_s, 10, u"\"ACUCARMASC\""_s},
        {u""_s, 10, u"\"\""_s},
        {u"AB CD"_s, 3, u"\"AB \""_s}, // blanks inside the cut part stay
        {u"ÇÃO"_s, 10, u"\"CAO\""_s},
        {u"São-Paulo"_s, 20, u"\"SAOPAULO\""_s},
        {u"a,b;c"_s, 10, u"\"ABC\""_s},
        {u"1º ANDAR"_s, 20, u"\"1 ANDAR\""_s},
        {u"RUA A\nCASA 2"_s, 20, u"\"RUA ACASA 2\""_s}, // a line feed goes in the filter
        {u"RUA A\r\nCASA"_s, 20, u"\"RUA A CASA\""_s},  // a carriage return becomes a blank
        {u"O'Brien \"X\" C:\\dir/sub"_s, 30, u"\"O BRIEN  X  C DIR/SUB\""_s},
        {u"º X"_s, 5, u"\" X\""_s}, // trimmed before the filter, so its blank stays
        {u" \t\r\nñandú ÿ\t"_s, 10, u"\"NANDU Y\""_s},
        {u"ß€ª#*+="_s, 5, u"\"\""_s},
        {u"abc"_s, 0, u"\"\""_s},
        {u"abc"_s, -1, u"\"\""_s},
    };
    for (const CasoCampo &c : casos)
        EXPECT_EQ(FormataCampo(c.texto, c.largura), c.esperado) << c.texto.toStdString();
}

TEST(LimpaTexto, BrancoEmVezDeSimbolosSemFiltrarNemCortar)
{
    // Unlike FormataCampo, nothing is cut and no filter runs. The slash and the quotes become
    // blanks and the hyphen disappears; in the second case the comma, the semicolon and º stay.
    EXPECT_EQ(LimpaTexto(u"  a/b-c 'd' \"e\" \\f\r "_s), u"A BC  D   E   F"_s);
    EXPECT_EQ(LimpaTexto(u"ação, nº 5;"_s), u"ACAO, Nº 5;"_s);
}

TEST(TiraAcentos, TabelaInteiraEDemaisCaracteresIntactos)
{
    // Only the letters in this table change; º, ª, Ÿ, € and ß pass through unchanged.
    EXPECT_EQ(TiraAcentos(u"áâãàäåÁÂÃÀÄÅéêèëÉÊÈËíîìïÍÎÌÏóôõòöÓÔÕÒÖúûùüÚÛÙÜçÇñÑýÿÝ"_s),
              u"aaaaaaAAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcCnNyyY"_s);
    EXPECT_EQ(TiraAcentos(u"ºªŸ€ß x"_s), u"ºªŸ€ß x"_s);
}

TEST(FiltraCaracteres, SoOsCaracteresAceitos)
{
    // Lowercase letters are dropped as well, so "az" leaves only its blanks. The tab, Ç, º and
    // ,;:'"#*+= also go.
    EXPECT_EQ(FiltraCaracteres(u"A-Z az 09 $%&()-./@\\_,;:'\"#*+=Çº\tB"_s), u"A-Z  09 $%&()-./@\\_B"_s);
}

TEST(MaiusculasAscii, SoDeAAteZ)
{
    // Only a to z change, so ç and é stay lowercase.
    EXPECT_EQ(MaiusculasAscii(u"abc xyz çé ABC"_s), u"ABC XYZ çé ABC"_s);
}

TEST(Brancos, SoOCodigo32Conta)
{
    // Only character 32 counts as a blank. Each of these helpers keeps tabs, and a tab makes
    // EstaEmBranco false.
    EXPECT_EQ(TiraEspacos(u" a b  c\t"_s), u"abc\t"_s);
    EXPECT_EQ(TiraEspacosEsquerda(u"  a b "_s), u"a b "_s);
    EXPECT_EQ(TiraEspacosEsquerda(u"\ta"_s), u"\ta"_s);

    const std::pair<QString, QString> direita[] = {
        {u"   "_s, u" "_s}, // never the first character
        {u"ab  "_s, u"ab"_s}, {u" a "_s, u" a"_s}, {u"a\t "_s, u"a\t"_s}, {u""_s, u""_s},
    };
    for (const auto &[texto, esperado] : direita)
        EXPECT_EQ(TiraEspacosDireita(texto), esperado) << texto.toStdString();

    EXPECT_TRUE(EstaEmBranco(u""_s));
    EXPECT_TRUE(EstaEmBranco(u"   "_s));
    EXPECT_FALSE(EstaEmBranco(u" \t "_s));
    EXPECT_FALSE(EstaEmBranco(u" a"_s));
}

TEST(Recortes, DireitaAjustaTamanhoEspacosETroca)
{
    // Direita returns the whole text when asked for more than it has. AjustaTamanho pads with
    // blanks or cuts to the width, and a negative width gives an empty text, as it does for
    // Espacos.
    EXPECT_EQ(Direita(u"abcdef"_s, 2), u"ef"_s);
    EXPECT_EQ(Direita(u"ab"_s, 5), u"ab"_s);
    EXPECT_EQ(Direita(u"ab"_s, 0), u""_s);
    EXPECT_EQ(AjustaTamanho(u"ab"_s, 4), u"ab  "_s);
    EXPECT_EQ(AjustaTamanho(u"abcdef"_s, 3), u"abc"_s);
    EXPECT_EQ(AjustaTamanho(u"ab"_s, -1), u""_s);
    EXPECT_EQ(Espacos(3), u"   "_s);
    EXPECT_EQ(Espacos(-2), u""_s);
    // Every character of the second argument is replaced by the third.
    EXPECT_EQ(TrocaCaracteres(u"a.b,c;d"_s, u".,"_s, u"-"_s), u"a-b-c;d"_s);
}

TEST(SoNumeros, SoDigitosAscii)
{
    EXPECT_EQ(SoNumeros(u"12.345-67/8a"_s), u"12345678"_s);
    EXPECT_EQ(SoNumeros(u"\u0663²"_s), u""_s); // other scripts' digits are not digits here
}

TEST(ZeroEsquerda, PreencheOuCorta)
{
    // The width comes first here, unlike CompletaZeros. " 4-5 " becomes 045, a text longer than
    // the width keeps its left part, and é/1 comes out unaccented, uppercased and with the slash
    // blanked.
    const CasoCampo casos[] = {
        {u"7"_s, 2, u"07"_s},     {u"123"_s, 2, u"12"_s},  {u" 4-5 "_s, 3, u"045"_s}, {u""_s, 4, u"0000"_s},
        {u"ABCD"_s, 3, u"ABC"_s}, {u"12"_s, 4, u"0012"_s}, {u"é/1"_s, 4, u"0E 1"_s},  {u"12"_s, 0, u""_s},
    };
    for (const CasoCampo &c : casos)
        EXPECT_EQ(ZeroEsquerda(c.largura, c.texto), c.esperado) << c.texto.toStdString();
}

TEST(CompletaZeros, NuncaCorta)
{
    // Pads on the left only; a longer text is returned whole.
    EXPECT_EQ(CompletaZeros(u"7"_s, 3), u"007"_s);
    EXPECT_EQ(CompletaZeros(u"123"_s, 2), u"123"_s);
    EXPECT_EQ(CompletaZeros(u""_s, 2), u"00"_s);
}

TEST(DigitoModulo11, PesosDeKMais1Ate2)
{
    // Weights count down to 2 from left to right: three digits get 4, 3 and 2.
    const std::pair<QString, QString> casos[] = {
        {u"123"_s, u"6"_s},      // 1x4 + 2x3 + 3x2 = 16; 160 mod 11 = 6
        {u"1-2.3"_s, u"6"_s},    // only the digits count
        {u"12345678"_s, u"9"_s}, // 156; 1560 mod 11 = 9
        {u"6"_s, u"0"_s},        // 12; 120 mod 11 = 10, and 10 mod 10 = 0
        {u""_s, u"0"_s},
    };
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(DigitoModulo11(texto), esperado) << texto.toStdString();
}

struct CasoValor {
    int decimais;
    double valor;
    QString esperado;
};

TEST(FormataValor, PontoFixoArredondado)
{
    // Rounding is half away from zero on the double's real value, so 2.675, stored just below
    // that, goes down. A result that rounds to zero loses its minus sign, and negative decimals
    // act as zero.
    const CasoValor casos[] = {
        {2, 1234.5, u"1234.50"_s},
        {0, 7, u"7"_s},
        {2, 0, u"0.00"_s},
        {2, -1234.5, u"-1234.50"_s},
        {2, 2.675, u"2.67"_s}, // the double lies below 2.675
        {2, 0.125, u"0.13"_s}, // an exact half goes away from zero
        {2, -0.125, u"-0.13"_s},
        {0, 2.5, u"3"_s},
        {2, 0.005, u"0.01"_s},
        {2, 0.004, u"0.00"_s},
        {2, 0.0004, u"0.00"_s},
        {2, 9.999, u"10.00"_s},
        {2, 0.1 + 0.2, u"0.30"_s},
        {2, 1e12, u"1000000000000.00"_s},
        {2, 123456789012.345, u"123456789012.35"_s},
        {4, 1.5, u"1.5000"_s},
        {2, -0.001, u"0.00"_s}, // no minus sign on a zero
        {2, -0.0, u"0.00"_s},
        {-1, 7.4, u"7"_s},
    };
    for (const CasoValor &c : casos)
        EXPECT_EQ(FormataValor(c.decimais, c.valor), c.esperado) << c.valor;
}

TEST(ArredondaValor, VoltaDoTextoEmPontoFixo)
{
    // The number is read back from the fixed-point text, so it matches FormataValor: 1e12 + 0.004
    // comes back as exactly 1e12.
    EXPECT_DOUBLE_EQ(ArredondaValor(2, 2.675), 2.67);
    EXPECT_DOUBLE_EQ(ArredondaValor(2, 0.125), 0.13);
    EXPECT_DOUBLE_EQ(ArredondaValor(0, -2.5), -3);
    EXPECT_DOUBLE_EQ(ArredondaValor(2, 1e12 + 0.004), 1e12);
}

TEST(FormataMascara, AgrupaAoModoBrasileiro)
{
    // '.' groups thousands and ',' marks the decimals. The result is padded on the left to the
    // mask's 14 characters.
    const QString mascara = u"###.###.##0,00"_s;
    const std::pair<double, QString> casos[] = {
        {1234.5, u"      1.234,50"_s}, {1234567.891, u"  1.234.567,89"_s}, {-123456.78, u"   -123.456,78"_s},
        {5, u"          5,00"_s},      {-1234.5, u"     -1.234,50"_s},     {0, u"          0,00"_s},
    };
    for (const auto &[valor, esperado] : casos)
        EXPECT_EQ(FormataMascara(mascara, valor), esperado) << valor;

    EXPECT_EQ(FormataMascara(u"#.##0"_s, 1234.4), u"1.234"_s); // no comma, no decimals
    // 7.25 is exact in binary, so its half rounds away from zero to 7,3. The mask's five
    // characters leave two leading blanks.
    EXPECT_EQ(FormataMascara(u"##0,0"_s, 7.25), u"  7,3"_s);
}

TEST(Formatacao, NaoDependeDoIdiomaDaMaquina)
{
    // Output must be the same under Brazilian and US defaults. EXPECT rather than ASSERT lets the
    // default locale be restored even when a check fails.
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(FormataValor(2, 1234.5), u"1234.50"_s);
    EXPECT_EQ(FormataMascara(u"#.##0,00"_s, 1234.5), u"1.234,50"_s);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormataMascara(u"#.##0,00"_s, 1234.5), u"1.234,50"_s);
    QLocale::setDefault(anterior);
}

TEST(Datas, FormataDataEAno2)
{
    // An invalid date gives "0" in both helpers.
    EXPECT_EQ(FormataData(QDate(2012, 3, 5)), u"20120305"_s);
    EXPECT_EQ(FormataData(QDate()), u"0"_s); // an empty date: not eight zeros
    EXPECT_EQ(FormataAno2(QDate(2012, 12, 31)), u"12"_s);
    EXPECT_EQ(FormataAno2(QDate(2005, 1, 1)), u"05"_s);
    EXPECT_EQ(FormataAno2(QDate()), u"0"_s);
}

TEST(Datas, DiasNoMes)
{
    const struct {
        int mes, ano, dias;
    } casos[] = {
        {2, 2012, 29},  {2, 2011, 28}, {2, 1900, 28}, {2, 2000, 29},
        {12, 2012, 31}, {4, 2012, 30}, {1, 2013, 31}, {13, 2012, 0},
    };
    // 1900 is not a leap year and 2000 is; month 13 gives 0.
    for (const auto &c : casos)
        EXPECT_EQ(DiasNoMes(c.mes, c.ano), c.dias) << c.mes << '/' << c.ano;
}

class ArquivosTest : public ::testing::Test {
protected:
    // A fresh temporary folder for each test, removed when the fixture is destroyed.
    QTemporaryDir pasta;

    QString caminho(const QString &nome) const { return pasta.filePath(nome); }
    void cria(const QString &nome, const QByteArray &conteudo = {}) const
    {
        // WriteOnly truncates the file, so each case in a loop replaces the previous case's
        // content.
        QFile arquivo(caminho(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(conteudo);
    }
    QStringList arquivos() const { return QDir(pasta.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(ArquivosTest, ContaLinhas)
{
    const std::pair<QByteArray, int> casos[] = {
        {"", 0},
        {"a", 1},
        {"a\r\nb\r\n", 2},
        {"a\r\nb", 2}, // a last line without a line break counts
        {"a\nb\n", 2},
        {"\r\n\r\n", 2},
        {QByteArray(65535, 'x') + "\r\ny", 2}, // CR LF split between two reads
    };
    // CR LF and a lone LF each end a line, and a last line without a break also counts.
    for (const auto &[conteudo, linhas] : casos) {
        cria(u"f.txt"_s, conteudo);
        EXPECT_EQ(ContaLinhas(caminho(u"f.txt"_s)), linhas) << conteudo.left(20).toStdString();
    }
    // A missing file counts as zero lines.
    EXPECT_EQ(ContaLinhas(caminho(u"nao_existe.txt"_s)), 0);
}

TEST_F(ArquivosTest, ApagaArquivosDaMascara)
{
    for (const char *nome : {"GE.BAS", "GE.BASX", "XGE.BAS", "a.txt", "b.txt", "ab.txt", "c[1].txt"})
        cria(QString::fromUtf8(nome));

    // A name without wildcards deletes only that file, so GE.BASX and XGE.BAS stay.
    ApagaArquivos(caminho(u"GE.BAS"_s));
    EXPECT_EQ(arquivos(),
              QStringList({u"GE.BASX"_s, u"XGE.BAS"_s, u"a.txt"_s, u"ab.txt"_s, u"b.txt"_s, u"c[1].txt"_s}));

    // ? matches exactly one character, so ab.txt survives.
    ApagaArquivos(caminho(u"?.txt"_s));
    EXPECT_EQ(arquivos(), QStringList({u"GE.BASX"_s, u"XGE.BAS"_s, u"ab.txt"_s, u"c[1].txt"_s}));

    ApagaArquivos(caminho(u"c[1].txt"_s)); // brackets are ordinary characters
    // *.BAS takes XGE.BAS but not GE.BASX.
    ApagaArquivos(caminho(u"*.BAS"_s));
    EXPECT_EQ(arquivos(), QStringList({u"GE.BASX"_s, u"ab.txt"_s}));

    ApagaArquivos(caminho(u"nada.txt"_s)); // nothing to delete is no error
    EXPECT_EQ(arquivos().size(), 2);
}

} // namespace
} // namespace tcmce
