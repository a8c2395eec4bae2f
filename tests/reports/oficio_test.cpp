/*
 * Tests RelOficio, the cover-letter report. Each test fills work tables through Remessa, lays the
 * letter out and compares the page text with tab-joined lines built by Linha. The checks cover
 * file rows and their totals, the dated town line, page breaks with repeated headers, the entity
 * summary and closing, reading the addressee from the INI file, and PDF output read back by
 * pdftotext when that tool is installed. Expected blocks are found with TrechoDesde, which needs
 * an exact whole-line match for the first line and then takes the lines that follow.
 */
#include "reports/relatorios.h"

#include "common/ini.h"
#include "data/erros.h"
#include "engine/tabelas.h"
#include "textos.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tcmce;
using namespace tcmce::teste;

namespace {

// Settings shared by the tests. The last field is empty, so the closing is signed with
// kCliente.PRE, as the summary test expects.
const ConfiguracaoOficio kConfig{QStringLiteral("Conselheiro Presidente"), QStringLiteral("Maria das Dores"),
                                 QStringLiteral("Rua das Flores, 1 - Fortaleza - CE"), QString()};

// The work tables as a run leaves them.
struct Remessa {
    // Built with an empty folder. The tests only fill these tables in memory and hand them
    // straight to RelOficio.
    TabelasTrabalho t{QString()};

    // One cover-letter row, the way the engine writes it.
    void arquivo(int codigo, int ordem, const QString &nome, const QString &descricao, qlonglong linhas,
                 double valor = 0, const QString &obs = {})
    {
        // The third field is the last three characters of the name, so "GE201203.BAS" gives "BAS".
        // The report prints that as the group column, and the code goes in as text.
        t.CdsOficio.adiciona(
            {QString::number(codigo), ordem, nome.right(3), nome, descricao, linhas, valor, obs});
    }
    void entidade(const QString &codigo, const QString &nome)
    {
        // Every entity gets the same third field, and the summary test expects it back as "Valor
        // do Lote:\t654321".
        t.CdsEnt.adiciona({codigo, nome, QStringLiteral("654321")});
    }
    // The default date matches the "5 de março de 2012" that the PDF test looks for.
    QStringList paginas(const ConfiguracaoOficio &config = kConfig,
                        const QDate &hoje = QDate(2012, 3, 5)) const
    {
        // A new report is built on each call, so one Remessa can be rendered again with other
        // settings or dates, as the date and mayor tests do.
        return RelOficio(t.CdsOficio, t.CdsEnt, kCliente, config, hoje)->textoDasPaginas();
    }
};

// The report separates the columns of one visual line with tabs. The parts are read as UTF-8 so
// that accented literals such as "anulação" compare correctly.
QString Linha(std::initializer_list<const char *> partes)
{
    QStringList textos;
    for (const char *p : partes)
        textos << QString::fromUtf8(p);
    return textos.join(u'\t');
}

} // namespace

TEST(RelOficioTest, FileRowsShowCountsAndOnlyTheTotalsThatApply)
{
    Remessa r;
    r.arquivo(101, 1, QStringLiteral("GE201203.BAS"), QStringLiteral("GESTORES"), 12);
    // 1234567 lines is wider than six digits, so the count shows unpadded. This row has no "BAS"
    // group label because it follows another .BAS file.
    r.arquivo(106, 1, QStringLiteral("CB201203.BAS"), QStringLiteral("CONTAS BANCARIAS"), 1234567);
    // 1234567.891 prints as "1.234.567,89": dots for thousands and a comma before two decimal
    // places.
    r.arquivo(301, 1, QStringLiteral("BR201203.BAL"), QStringLiteral("BALANCETE DA RECEITA"), 40,
              1234567.891);
    // Order 2 is the first row of file 302 and carries its count, name and description. Orders 3
    // to 6 print only their note and value, and unlike a file's own row they show zero ("0,00")
    // and negative ("-10,00") totals.
    const struct {
        int ordem;
        const char *obs;
        double valor;
    } totais302[] = {{2, "Empenhado", 1500.5},
                     {3, "Liquidado", 0},
                     {4, "Pago", 99.5},
                     {5, "Suplementado", 1000},
                     {6, "Dot. anulação", -10}};
    for (const auto &t : totais302)
        r.arquivo(302, t.ordem, QStringLiteral("BD201203.BAL"), QStringLiteral("BALANCETE DA DESPESA"), 55,
                  t.valor, QString::fromUtf8(t.obs));
    // A negative total on a file's own row is not printed.
    r.arquivo(401, 1, QStringLiteral("TR201203.DCR"), QStringLiteral("TRIBUTOS"), 3, -5);

    // All eleven rows fit on one page, so the single-page layout is checked.
    const QStringList paginas = r.paginas();
    ASSERT_EQ(paginas.size(), 1);
    const QStringList esperado = {
        Linha({"BAS", "000012", "GE201203.BAS", "GESTORES"}),
        Linha({"1234567", "CB201203.BAS", "CONTAS BANCARIAS"}),
        Linha({"BAL", "000040", "BR201203.BAL", "BALANCETE DA RECEITA", "1.234.567,89"}),
        Linha({"000055", "BD201203.BAL", "BALANCETE DA DESPESA", "Empenhado", "1.500,50"}),
        Linha({"Liquidado", "0,00"}),
        Linha({"Pago", "99,50"}),
        Linha({"Suplementado", "1.000,00"}),
        Linha({"Dot. anulação", "-10,00"}),
        Linha({"DCR", "000003", "TR201203.DCR", "TRIBUTOS"}),
    };
    // The page text is streamed on failure so the whole layout can be seen.
    EXPECT_EQ(TrechoDesde(TodasAsLinhas(paginas), esperado.first(), esperado.size()), esperado)
        << paginas.first().toStdString();
    // A letter of one page keeps its opening and column titles.
    for (const char *texto : {"SENHOR PRESIDENTE,", "Ofício nº. ______/ _____\t1ª. VIA",
                              "Arquivos por Grupo\tNº lin.\tNome Arquivo\tDescrição do Arquivo\tSomatório"})
        EXPECT_TRUE(paginas.first().contains(QString::fromUtf8(texto))) << texto;
}

TEST(RelOficioTest, DateIsWrittenInPortugueseAfterTheTown)
{
    const struct {
        QDate data;
        const char *texto;
    } casos[] = {
        {QDate(2012, 1, 1), "São Bento do Sertão, 1 de janeiro de 2012"},
        {QDate(2012, 3, 5), "São Bento do Sertão, 5 de março de 2012"},
        {QDate(2013, 12, 31), "São Bento do Sertão, 31 de dezembro de 2013"},
    };
    // One row is enough, because the date line does not depend on the files; each case renders the
    // letter again with its own date. Day numbers are not padded and month names are lower case.
    Remessa r;
    r.arquivo(101, 1, QStringLiteral("GE201203.BAS"), QStringLiteral("GESTORES"), 1);
    for (const auto &c : casos)
        EXPECT_TRUE(TodasAsLinhas(r.paginas(kConfig, c.data)).contains(QString::fromUtf8(c.texto)))
            << c.texto;
}

TEST(RelOficioTest, LongLetterRepeatsTheHeaderOnEveryPageButTheLast)
{
    Remessa r;
    // Ninety rows force at least three pages. The names run A00201203.BAS to A89201203.BAS and all
    // have the same length, so each name's substring search below can only hit its own row.
    for (int i = 0; i < 90; ++i)
        r.arquivo(100 + i, 1, QStringLiteral("A%1201203.BAS").arg(i, 2, 10, QChar(u'0')),
                  QStringLiteral("ARQUIVO %1").arg(i), i + 1);
    r.entidade(QStringLiteral("01"), QStringLiteral("Prefeitura Municipal"));

    const QStringList paginas = r.paginas();
    ASSERT_GE(paginas.size(), 3);
    for (int i = 0; i < paginas.size() - 1; ++i) {
        EXPECT_TRUE(paginas.at(i).contains(QStringLiteral("1ª. VIA"))) << "page " << i + 1;
        // The trailing newline keeps "Página 1" from matching inside "Página 10".
        EXPECT_TRUE(paginas.at(i).contains(QStringLiteral("Página %1\n").arg(i + 1))) << "page " << i + 1;
        EXPECT_TRUE(paginas.at(i).contains(QStringLiteral("SENHOR PRESIDENTE,")));
    }
    const QString &ultima = paginas.last();
    // The last page also drops the column titles ("Somatório") and holds only the rest of the
    // letter.
    for (const char *cabecalho : {"1ª. VIA", "Ofício nº.", "SENHOR PRESIDENTE,", "Página", "Somatório"})
        EXPECT_FALSE(ultima.contains(QString::fromUtf8(cabecalho))) << cabecalho;
    EXPECT_TRUE(ultima.contains(QStringLiteral("Exmo. Sr.")));
    // Every file once, in order.
    const QStringList linhas = TodasAsLinhas(paginas);
    // Starting at -1 lets the first file sit at any index. Strictly rising indexes prove the input
    // order is kept across page breaks.
    qsizetype anterior = -1;
    for (int i = 0; i < 90; ++i) {
        const QString nome = QStringLiteral("A%1201203.BAS").arg(i, 2, 10, QChar(u'0'));
        const auto achadas = linhas.filter(nome);
        // Exactly one hit means no row was printed twice where a page breaks.
        ASSERT_EQ(achadas.size(), 1) << nome.toStdString();
        const qsizetype onde = linhas.indexOf(achadas.first());
        EXPECT_GT(onde, anterior);
        anterior = onde;
    }
}

TEST(RelOficioTest, SummaryListsEntitiesInRunOrderThenClosingAndAddressee)
{
    Remessa r;
    r.arquivo(101, 1, QStringLiteral("GE201203.BAS"), QStringLiteral("GESTORES"), 1);
    // Entity codes "AA", "01" and "02" are added out of sorted order. The summary must list them
    // as added, not sorted by code.
    r.entidade(QStringLiteral("AA"), kCliente.CLNT1);
    r.entidade(QStringLiteral("01"), QStringLiteral("Prefeitura Municipal de São Bento do Sertão"));
    r.entidade(QStringLiteral("02"), QStringLiteral("Câmara Municipal de São Bento do Sertão"));

    const QStringList linhas = TodasAsLinhas(r.paginas());
    // The heading is compared character for character, so any change to its wording must be made
    // here too.
    const QString titulo = QStringLiteral("Unidades Administrativas Munícipais Representadas na Documentação "
                                          "Descriminada Anteriormente:");
    const QStringList entidades = {
        titulo, kCliente.CLNT1, QStringLiteral("Prefeitura Municipal de São Bento do Sertão"),
        QStringLiteral("Câmara Municipal de São Bento do Sertão"), QStringLiteral("Valor do Lote:\t654321")};
    EXPECT_EQ(TrechoDesde(linhas, titulo, entidades.size()), entidades);

    // The closing comes in this order: attestation, sign-off, signature captions, the mayor
    // (kCliente.PRE when the settings name none), then the addressee block from the settings.
    const QStringList fecho = {
        QStringLiteral("Finalmente, atesto a legitimidade, veracidade e tempestividade das informações dos "
                       "arquivos digitais, constantes nos disquetes aqui relacionados."),
        QStringLiteral("Cordialmente,"),
        QStringLiteral("Assessoria Contábil\tAssessoria de informática"),
        kCliente.PRE,
        QStringLiteral("Prefeito"),
        QStringLiteral("Exmo. Sr."),
        kConfig.tituloPresidente,
        kConfig.presidente,
        QStringLiteral("Tribunal de Contas dos Municípios do Estado do Ceará"),
        kConfig.enderecoTribunal};
    EXPECT_EQ(TrechoDesde(linhas, fecho.first(), fecho.size()), fecho);

    // A mayor named in the settings signs instead of the registry's one.
    ConfiguracaoOficio outro = kConfig;
    outro.prefeito = QStringLiteral("Ana Prefeita");
    const QStringList comOutro = TodasAsLinhas(r.paginas(outro));
    EXPECT_EQ(TrechoDesde(comOutro, QStringLiteral("Ana Prefeita"), 2),
              (QStringList{QStringLiteral("Ana Prefeita"), QStringLiteral("Prefeito")}));
    // QStringList::contains compares whole lines, so this proves the registry's mayor name fills
    // no line.
    EXPECT_FALSE(comOutro.contains(kCliente.PRE));
}

TEST(RelOficioTest, SettingsFillTheAddresseeWithPlaceholdersWhenMissing)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("TCMCEPARAM.ini"));
    // The file does not exist yet, so every field falls back to its default, and the mayor falls
    // back to empty.
    const ConfiguracaoOficio vazia = LeConfiguracaoOficio(caminho);
    EXPECT_EQ(vazia.tituloPresidente, QStringLiteral("Conselheiro Presidente"));
    EXPECT_EQ(vazia.presidente, QStringLiteral("[Nome do Presidente do TCM-CE]"));
    EXPECT_EQ(vazia.enderecoTribunal, QStringLiteral("[Endereço do Tribunal de Contas dos Municípios]"));
    EXPECT_TRUE(vazia.prefeito.isEmpty());

    ArquivoIni ini(caminho);
    const QString secao = QStringLiteral("TCMCE");
    ASSERT_TRUE(ini.gravaTexto(secao, QStringLiteral("PRESIDENTE_TCM"), QStringLiteral("Maria das Dores")));
    ASSERT_TRUE(ini.gravaTexto(secao, QStringLiteral("ENDERECO_TCM"), QStringLiteral("Av. Central, 10")));
    // A value of only blanks counts as missing, so the title keeps its default while the other
    // three keys are taken as written.
    ASSERT_TRUE(ini.gravaTexto(secao, QStringLiteral("TITULO_PRESIDENTE_TCM"), QStringLiteral("   ")));
    ASSERT_TRUE(ini.gravaTexto(secao, QStringLiteral("PREFEITO"), QStringLiteral("Ana Prefeita")));
    const ConfiguracaoOficio lida = LeConfiguracaoOficio(caminho);
    EXPECT_EQ(lida.tituloPresidente, QStringLiteral("Conselheiro Presidente"));
    EXPECT_EQ(lida.presidente, QStringLiteral("Maria das Dores"));
    EXPECT_EQ(lida.enderecoTribunal, QStringLiteral("Av. Central, 10"));
    EXPECT_EQ(lida.prefeito, QStringLiteral("Ana Prefeita"));
}

TEST(RelOficioTest, PdfHoldsTheLetterWithItsAccents)
{
    Remessa r;
    r.arquivo(101, 1, QStringLiteral("GE201203.BAS"), QStringLiteral("GESTORES"), 12);
    r.arquivo(302, 2, QStringLiteral("BD201203.BAL"), QStringLiteral("BALANCETE DA DESPESA"), 55, 1234567.89,
              QStringLiteral("Empenhado"));
    // A second total row for the same file, whose accented note must survive into the PDF text.
    r.arquivo(302, 6, QStringLiteral("BD201203.BAL"), QStringLiteral("BALANCETE DA DESPESA"), 55, 10,
              QStringLiteral("Dot. anulação"));
    r.entidade(QStringLiteral("01"), QStringLiteral("Câmara Municipal"));
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("oficio.pdf"));
    // Writes the real PDF rather than the laid-out text, so fonts and encoding are exercised.
    GravaPdf(*RelOficio(r.t.CdsOficio, r.t.CdsEnt, kCliente, kConfig, QDate(2012, 3, 5)), pdf);

    const std::optional<QString> texto = TextoDoPdf(pdf);
    // GTEST_SKIP returns from the test, so without pdftotext nothing about the content is checked.
    if (!texto)
        GTEST_SKIP() << "pdftotext not installed";
    // "identificadas," holds "fi": it reads back only when no ligature was drawn.
    for (const char *trecho :
         {"Ofício nº. ______/ _____", "1ª. VIA", "São Bento do Sertão, 5 de março de 2012",
          "SENHOR PRESIDENTE,", "identificadas,", "Descrição do Arquivo", "Somatório", "000012",
          "GE201203.BAS", "1.234.567,89", "Dot. anulação", "Câmara Municipal", "Exmo. Sr.",
          "Tribunal de Contas dos Municípios do Estado do Ceará"})
        EXPECT_TRUE(texto->contains(QString::fromUtf8(trecho))) << trecho << "\n" << texto->toStdString();
}

TEST(RelOficioTest, PdfToAFolderThatDoesNotExistThrows)
{
    Remessa r;
    QTemporaryDir pasta;
    // The subfolders are never created. GravaPdf must report this by throwing ErroExecucao, and an
    // empty Remessa is enough for that.
    const QString caminho = pasta.filePath(QStringLiteral("nao/existe/oficio.pdf"));
    EXPECT_THROW(
        GravaPdf(*RelOficio(r.t.CdsOficio, r.t.CdsEnt, kCliente, kConfig, QDate(2012, 3, 5)), caminho),
        ErroExecucao);
}
