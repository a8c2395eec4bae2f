// Budget files (.ORC): each file's line on a small hand-checked database, its checks and
// the edge cases of the budget data (missing parameters, revenue codes, spheres, sums).

#include "generators/geradores.h"
#include "support/bancoteste.h"
#include "support/geracaoteste.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tcmce {
namespace {

using teste::GeracaoTeste;
using teste::InstalacaoTeste;

// Runs the budget generators Gera200 to Gera205 against a test database built by InstalacaoTeste.
// It checks the lines each one writes to its .ORC file, the error entries, StatusArquivo and the
// CdsOficio rows. Before every test, the OrcTest fixture seeds entities 1 to 3 and organs 001 to
// 003. Its helpers then insert appropriations, projects and programmes in use. Each test builds a
// GeracaoTeste with an entity list such as "1" or "1,2" and calls one or more generators on its
// motor.
const QString kMinimo = u"CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."_s;

// Builds the log entry expected when a field is shorter than its five-character minimum, in the
// form column|label|error|correction| with the solution part left empty. An empty value drops the
// quoted value and its trailing space, as for the unregistered expense category, whose description
// reads as empty.
QString EntradaTamanho(int coluna, const QString &rotulo, const QString &valor)
{
    const QString corrigir = valor.isEmpty()
                                 ? u"CAMPO COM TAMANHO INVÁLIDO"_s
                                 : u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"%1\" "_s.arg(valor);
    return u"%1|%2|%3|%4|"_s.arg(QString::number(coluna), rotulo, kMinimo, corrigir);
}

// Takes the list by value and returns it sorted, so files whose line order the generator's query
// does not fix can be compared as sets.
QStringList Ordenadas(QStringList linhas)
{
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// One appropriation of the approved budget; the defaults describe a well-registered one.
struct Dotacao {
    // Designated initializers must name fields in declaration order, so calls such as {.ficha = 1,
    // .orgao = ..., .valor = ...} follow this order; reordering the fields breaks them.
    int ficha = 0;
    int empresa = 1;
    QString orgao = u"001"_s;
    QString programa = u"0004"_s;
    QString projativ = u"2001"_s;
    QString catec = u"3.3.90.39"_s;
    // Sphere codes 10 and 20 come out as "S" and 30 as "F" in PA.ORC, as
    // EsferaOrcamentariaDoProjeto checks.
    int esfera = 10;
    double valor = 0;
};

// gtest builds a new fixture for every test, so each test gets its own InstalacaoTeste; rows
// inserted inside a case loop stay for every later iteration of that loop.
class OrcTest : public ::testing::Test {
protected:
    InstalacaoTeste inst;

    void SetUp() override
    {
        // Three entities let each test place data both inside and outside the entity list passed
        // to GeracaoTeste.
        for (int empresa : {1, 2, 3})
            inst.executa(u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (?, ?, 1)"_s,
                         {empresa, u"ENTIDADE %1"_s.arg(empresa)});
        inst.executa(u"INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('01', 'PODER', '2')"_s);
        // Organ codes are zero-padded to three digits (1 gives "001") to match the ORGAO strings
        // Dotacao uses, while CODTCE holds the plain number.
        for (int orgao : {1, 2, 3})
            inst.executa(u"INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) "
                         u"VALUES ('01', ?, 'ORGAO', ?)"_s,
                         {u"%1"_s.arg(orgao, 3, 10, QChar(u'0')), QString::number(orgao)});
    }

    void dotacao(const Dotacao &d)
    {
        // Function '04' and subfunction '122' are fixed here, which is why every classification
        // expected in PA.ORC and EP.ORC carries "04","122" whatever the Dotacao.
        inst.executa(u"INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, "
                     u"SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, CATEC, ESFERA, DOTAC) "
                     u"VALUES (?, ?, '01', ?, '01', '04', '122', ?, ?, '2001', ?, ?, ?)"_s,
                     {d.ficha, d.empresa, d.orgao, d.programa, d.projativ, d.catec, d.esfera, d.valor});
    }

    void projeto(const QString &codigo, const QString &nome, const QVariant &indicador)
    {
        // INDICADOR may be bound to kNulo for a project with no indicator; PA.ORC then repeats the
        // project name as its description.
        inst.executa(u"INSERT INTO TABPROJATIV (PROJATIV, NOME, INDICADOR) VALUES (?, ?, ?)"_s,
                     {codigo, nome, indicador});
    }

    // DESDIS row that puts a programme in use by an entity.
    void programaEmUso(int ficha, int empresa, const QString &programa)
    {
        // Several rows may name the same programme for one entity; PG.ORC still lists it once, as
        // ProgramasUsadosPelasEntidadesDaLista shows.
        inst.executa(u"INSERT INTO DESDIS (FICHA, EMPRESA, PROGRAMA) VALUES (?, ?, ?)"_s,
                     {ficha, empresa, programa});
    }

    // ASSERT_EQ inside this void helper returns only from the helper, so the calling test goes on
    // with its remaining checks; used by tests whose run writes exactly one file.
    static void esperaUmaLinhaNoOficio(const GeracaoTeste &g)
    {
        ASSERT_EQ(g.tabelas.CdsOficio.quantidade(), 1);
        EXPECT_EQ(g.tabelas.CdsOficio.valor(0, u"ORDEM"_s).toInt(), 1);
        EXPECT_EQ(g.tabelas.CdsOficio.valor(0, u"VALOR"_s).toDouble(), 0.0);
    }
};

// A QVariant of type QString built with no value, bound where a project's INDICADOR must be
// absent.
const QVariant kNulo = QVariant(QMetaType::fromType<QString>());

// ---------------------------------------------------------------------------------------
// 200 DO.ORC

TEST_F(OrcTest, DadosOrcamentoSomaTodoOOrcamentoEAplicaOPercentual)
{
    // PERCE 10 on the 1000.00 total gives 100.00 of supplementation, so the line's final value is
    // 1100.00.
    inst.executa(u"INSERT INTO PARAMORC (LEI, PERCE, DTLEI, DTPUBLICACAO) "
                 u"VALUES ('123/2011', 10, '2011-12-20', '2011-12-22')"_s);
    // Entity 2's 400.00 still counts, because DO.ORC sums the whole budget: 600.00 + 400.00 =
    // 1000.00.
    dotacao({.ficha = 1, .empresa = 1, .valor = 600.00});
    dotacao({.ficha = 2, .empresa = 2, .valor = 400.00}); // outside the run's entities

    GeracaoTeste g(inst.banco(), 0, u"1"_s);
    Gera200(g.motor);

    // DTLEI gives 20111220 twice and DTPUBLICACAO gives 20111222; dates are written as yyyymmdd
    // numbers.
    EXPECT_EQ(g.linhas(u"DO201201.ORC"_s),
              QStringList{u"\"200\",\"057\",201200,\"123/2011\",1000.00,10.00,1100.00,"
                          u"20111220,20111220,20111222"_s});
    EXPECT_TRUE(g.erros().isEmpty());
    // Status "1" goes with an error-free run; the tests that log entries expect "0".
    EXPECT_EQ(g.ctx.StatusArquivo, u"1"_s);
    esperaUmaLinhaNoOficio(g);
}

TEST_F(OrcTest, DadosOrcamentoRegistraPercentualEDatasAusentesDepoisDaLinha)
{
    const QString solucao = u"INFORME NO MODULO \"ORÇAMENTO\"> PARÂMETROS> ORÇAMENTÁRIO"_s;
    // Each entry reads column|label|error|value|solution; a missing percentage shows its value as
    // 0.00 and a missing date as CAMPO VAZIO.
    const QString semPercentual = u"6|VALOR DO PERCENTUAL|VALOR DO PERCENTUAL DE SUPLEMENTAÇÃO "
                                  u"NÃO INFORMADO|0.00|"_s +
                                  solucao;
    const QString semLei = u"8|DATA DA LEI|DATA DA LEI NÃO PREENCHIDA|CAMPO VAZIO|"_s + solucao;
    const QString semPublicacao =
        u"10|DATA DA PUBLICAÇÃO|DATA DA PUBLICAÇÃO NÃO PREENCHIDA|CAMPO VAZIO|"_s + solucao;

    const struct {
        const char *caso;
        QString parametros; // values of PARAMORC's row; empty: no row at all
        // Zero inserts no appropriation at all.
        double total;
        QString linha;
        QStringList erros;
    } casos[] = {
        {"percentual nulo e sem datas",
         u"'9/2011', NULL, NULL, NULL"_s,
         1000.00,
         u"\"200\",\"057\",201200,\"9/2011\",1000.00,0.00,1000.00,0,0,0"_s,
         {semPercentual, semLei, semPublicacao}},
        {"percentual zero",
         u"'9/2011', 0, '2011-12-20', '2011-12-22'"_s,
         1000.00,
         u"\"200\",\"057\",201200,\"9/2011\",1000.00,0.00,1000.00,20111220,20111220,20111222"_s,
         {semPercentual}},
        {"base sem parâmetros nem dotações",
         QString(),
         0,
         u"\"200\",\"057\",201200,\"\",0.00,0.00,0.00,0,0,0"_s,
         {semPercentual, semLei, semPublicacao}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Both tables are cleared for each case because the cases share the fixture's database;
        // otherwise a case would also see the previous case's PARAMORC row and appropriation.
        inst.executa(u"DELETE FROM PARAMORC"_s);
        inst.executa(u"DELETE FROM DESORC"_s);
        if (!c.parametros.isEmpty())
            inst.executa(
                u"INSERT INTO PARAMORC (LEI, PERCE, DTLEI, DTPUBLICACAO) VALUES (%1)"_s.arg(c.parametros));
        if (c.total != 0)
            dotacao({.ficha = 1, .valor = c.total});

        GeracaoTeste g(inst.banco(), 0, u"1"_s);
        Gera200(g.motor);

        // With no PARAMORC row, the law is an empty string and the percentage, totals and dates
        // are all zero, yet the line is still written.
        EXPECT_EQ(g.linhas(u"DO201201.ORC"_s), QStringList{c.linha});
        EXPECT_EQ(g.erros(), c.erros);
        // Checked after the line is written: every entry shows the file's only line.
        for (int i = 0; i < g.tabelas.CdsLOG.quantidade(); ++i)
            EXPECT_EQ(g.tabelas.CdsLOG.valor(i, u"LINHA"_s).toString(), c.linha);
        // Any logged entry leaves the status at "0" even though the line was written.
        EXPECT_EQ(g.ctx.StatusArquivo, u"0"_s);
        esperaUmaLinhaNoOficio(g);
    }
}

// ---------------------------------------------------------------------------------------
// 201 RE.ORC

TEST_F(OrcTest, ReceitasSomamAsEntidadesDaListaComOrgaoEUnidadeDoCliente)
{
    // CADCLI's TCECE_REC supplies the organ and unit written on the RE.ORC line.
    inst.executa(u"INSERT INTO CADCLI (CGC, MEXER, TCECE_REC) VALUES ('1', '2012', '02001')"_s);
    inst.executa(u"INSERT INTO RECTAB (CODRE, NOMRE) "
                 u"VALUES ('1.1.1.2.02.00', 'Imposto Predial e Territorial Urbano')"_s);
    for (const auto &[empresa, valor] : {std::pair{1, 200.00}, {2, 300.50}, {3, 999.00}})
        inst.executa(u"INSERT INTO RECORC (EMPRESA, CODRE, TOTOR) VALUES (?, ?, ?)"_s,
                     {empresa, u"1.1.1.2.02.00"_s, valor});

    // Only entities 1 and 2 are listed, giving 200.00 + 300.50 = 500.50; entity 3's 999.00 is left
    // out.
    GeracaoTeste g(inst.banco(), 0, u"1,2"_s);
    Gera201(g.motor);

    // Eight digits of the code plus "00"; organ 02 and the unit cut to its first two.
    EXPECT_EQ(g.linhas(u"RE201201.ORC"_s), QStringList{u"\"201\",\"057\",201200,\"02\",\"00\",\"1112020000\","
                                                       u"\"IMPOSTO PREDIAL E TERRITORIAL URBANO\",500.50"_s});
    EXPECT_TRUE(g.erros().isEmpty());
    EXPECT_EQ(g.ctx.StatusArquivo, u"1"_s);
    esperaUmaLinhaNoOficio(g);
}

// ---------------------------------------------------------------------------------------
// 202 DE.ORC

TEST_F(OrcTest, DespesasPorCategoriaSomamPorOrgaoUnidadeECategoria)
{
    inst.executa(u"INSERT INTO TABCATEC (CATEC, NOME) "
                 u"VALUES ('3.3.90.39', 'Outros Serviços de Terceiros - Pessoa Jurídica')"_s);
    dotacao({.ficha = 1, .empresa = 1, .orgao = u"002"_s, .valor = 400.00});
    dotacao({.ficha = 2, .empresa = 1, .orgao = u"001"_s, .valor = 100.00});
    dotacao({.ficha = 3, .empresa = 2, .orgao = u"001"_s, .valor = 250.25});
    dotacao({.ficha = 4, .empresa = 3, .orgao = u"001"_s, .valor = 999.00});

    // Organ 001 sums entity 1's 100.00 and entity 2's 250.25 into 350.25, and organ 002 holds
    // 400.00. Entity 3 is outside the list, and the lines come in organ order.
    GeracaoTeste g(inst.banco(), 0, u"1,2"_s);
    Gera202(g.motor);

    // The category code loses its dots, and the name loses its accents and hyphen, leaving two
    // spaces where " - " stood.
    const QString categoria = u"\"339039\",\"OUTROS SERVICOS DE TERCEIROS  PESSOA JURIDICA\""_s;
    EXPECT_EQ(g.linhas(u"DE201201.ORC"_s),
              (QStringList{u"\"202\",\"057\",201200,\"02\",\"01\","_s + categoria + u",350.25"_s,
                           u"\"202\",\"057\",201200,\"02\",\"02\","_s + categoria + u",400.00"_s}));
    EXPECT_TRUE(g.erros().isEmpty());
    esperaUmaLinhaNoOficio(g);
}

// ---------------------------------------------------------------------------------------
// 203 PA.ORC and 204 EP.ORC

TEST_F(OrcTest, MesmoProjetoSomaNoPaESeparaPorCategoriaNoEp)
{
    projeto(u"2001"_s, u"Manutenção da Secretaria de Administração"_s,
            u"Garantir o funcionamento administrativo"_s);
    // Both appropriations share project 2001 and sphere 20 but differ in category. PA.ORC
    // therefore gives one 1500.00 line, and EP.ORC gives one line per category.
    dotacao({.ficha = 1, .catec = u"3.3.90.39"_s, .esfera = 20, .valor = 1000.00});
    dotacao({.ficha = 2, .catec = u"3.1.90.11"_s, .esfera = 20, .valor = 500.00});
    dotacao({.ficha = 3, .empresa = 2, .valor = 70.00}); // outside the run's entities

    GeracaoTeste g(inst.banco(), 0, u"1"_s);
    Gera203(g.motor);
    // A filter left by an earlier file must not narrow EP.ORC, nor outlive it.
    g.ctx.FiltroExtra = u" AND (O.EMPRESA = 99)"_s;
    Gera204(g.motor);

    // These classification fields are common to both files and come from the fixed values in
    // dotacao and the Dotacao defaults.
    const QString classificacao = u"\"02\",\"01\",\"04\",\"122\",\"0004\",\"2\",\"001\",\"2001\""_s;
    EXPECT_EQ(g.linhas(u"PA201201.ORC"_s),
              QStringList{u"\"203\",\"057\",201200,"_s + classificacao +
                          u",\"S\",\"MANUTENCAO DA SECRETARIA DE ADMINISTRACAO\","
                          u"\"GARANTIR O FUNCIONAMENTO ADMINISTRATIVO\",1500.00"_s});
    // The query orders by organ and unit only: compare the category lines as a set.
    EXPECT_EQ(Ordenadas(g.linhas(u"EP201201.ORC"_s)),
              (QStringList{u"\"204\",\"057\",201200,"_s + classificacao + u",\"319011\",500.00"_s,
                           u"\"204\",\"057\",201200,"_s + classificacao + u",\"339039\",1000.00"_s}));
    // Gera204 must leave FiltroExtra empty when it finishes.
    EXPECT_TRUE(g.ctx.FiltroExtra.isEmpty());
    EXPECT_TRUE(g.erros().isEmpty());
    // One CdsOficio row is written per generated file, so two here.
    EXPECT_EQ(g.tabelas.CdsOficio.quantidade(), 2);
}

TEST_F(OrcTest, EsferaOrcamentariaDoProjeto)
{
    projeto(u"2001"_s, u"Manutenção do Gabinete"_s, kNulo);
    // Each case uses its own organ, so the three appropriations come out as separate lines in case
    // order, which the index i below relies on.
    const struct {
        int esfera;
        QString orgao;
        QString letra;
    } casos[] = {{10, u"001"_s, u"S"_s}, {20, u"002"_s, u"S"_s}, {30, u"003"_s, u"F"_s}};
    int ficha = 0;
    for (const auto &c : casos)
        dotacao({.ficha = ++ficha, .orgao = c.orgao, .esfera = c.esfera, .valor = 10.00});

    GeracaoTeste g(inst.banco(), 0, u"1"_s);
    Gera203(g.motor);

    const QStringList linhas = g.linhas(u"PA201201.ORC"_s);
    ASSERT_EQ(linhas.size(), qsizetype(std::size(casos)));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(casos[i].esfera);
        // Splitting on commas, index 11 is the sphere letter: three leading fields and eight
        // classification fields come before it.
        EXPECT_EQ(linhas.at(i).split(u',').at(11), u"\"%1\""_s.arg(casos[i].letra));
    }
}

TEST_F(OrcTest, ProjetoSemIndicadorDescritoPeloNomeComAsDuasVerificacoes)
{
    projeto(u"1001"_s, u"Construção de Escolas"_s, kNulo);
    // "Obra" has four characters, under the five-character minimum, while "Construção de Escolas"
    // passes.
    projeto(u"1002"_s, u"Obra"_s, kNulo);
    dotacao({.ficha = 1, .orgao = u"001"_s, .projativ = u"1001"_s, .valor = 10.00});
    dotacao({.ficha = 2, .orgao = u"002"_s, .projativ = u"1002"_s, .valor = 20.00});

    GeracaoTeste g(inst.banco(), 0, u"1"_s);
    Gera203(g.motor);

    const QStringList linhas = g.linhas(u"PA201201.ORC"_s);
    ASSERT_EQ(linhas.size(), 2);
    // Without an indicator, the name fills both the name and the description fields, upper-cased
    // and without accents.
    EXPECT_TRUE(linhas.at(0).endsWith(u",\"CONSTRUCAO DE ESCOLAS\",\"CONSTRUCAO DE ESCOLAS\",10.00"_s));
    EXPECT_TRUE(linhas.at(1).endsWith(u",\"OBRA\",\"OBRA\",20.00"_s));
    // Columns 13 and 14 are logged for the second project only.
    EXPECT_EQ(g.erros(),
              (QStringList{EntradaTamanho(13, u"NOME DO PROJETO OU ATIVIDADE"_s, u"Obra"_s),
                           EntradaTamanho(14, u"DESCRIÇÃO DO PROJETO OU ATIVIDADE"_s, u"Obra"_s)}));
    // Checked before the line: the entries still show the previous line.
    for (int i = 0; i < g.tabelas.CdsLOG.quantidade(); ++i)
        EXPECT_EQ(g.tabelas.CdsLOG.valor(i, u"LINHA"_s).toString(), linhas.at(0));
    EXPECT_EQ(g.ctx.StatusArquivo, u"0"_s);
}

// ---------------------------------------------------------------------------------------
// 205 PG.ORC

TEST_F(OrcTest, ProgramasUsadosPelasEntidadesDaLista)
{
    // Programme "12" is written zero-padded as "0012".
    for (const auto &[programa, nome] : {std::pair{u"0004"_s, u"Gestão Administrativa"_s},
                                         {u"12"_s, u"Educação Básica"_s},
                                         {u"0099"_s, u"Programa de Outra Entidade"_s}})
        inst.executa(u"INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES (?, ?)"_s, {programa, nome});
    // Entity 1 uses 0004 through two appropriations, yet PG.ORC lists it once; 0099 belongs to
    // entity 3, which is outside the list.
    programaEmUso(1, 1, u"0004"_s);
    programaEmUso(2, 1, u"0004"_s);
    programaEmUso(3, 2, u"12"_s);
    programaEmUso(4, 3, u"0099"_s);

    GeracaoTeste g(inst.banco(), 0, u"1,2"_s);
    Gera205(g.motor);

    EXPECT_EQ(g.linhas(u"PG201201.ORC"_s),
              (QStringList{u"\"205\",\"057\",201200,\"0004\",\"GESTAO ADMINISTRATIVA\""_s,
                           u"\"205\",\"057\",201200,\"0012\",\"EDUCACAO BASICA\""_s}));
    EXPECT_TRUE(g.erros().isEmpty());
    esperaUmaLinhaNoOficio(g);
}

// ---------------------------------------------------------------------------------------
// Shared behaviour

TEST_F(OrcTest, DescricaoCurtaRegistradaEALinhaEscritaMesmoAssim)
{
    // Each of the three descriptions falls short of five characters: IPTU and Arte have four, and
    // the unregistered category has none.
    inst.executa(u"INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1.1.1.2', 'IPTU')"_s);
    inst.executa(u"INSERT INTO RECORC (EMPRESA, CODRE, TOTOR) VALUES (1, '1.1.1.2', 5)"_s);
    dotacao({.ficha = 1, .catec = u"9.9.99.99"_s, .valor = 5.00}); // category not registered
    inst.executa(u"INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'Arte')"_s);
    programaEmUso(1, 1, u"0001"_s);

    const struct {
        Gerador gerador;
        QString arquivo;
        QString entrada;
    } casos[] = {
        {Gera201, u"RE201201.ORC"_s, EntradaTamanho(7, u"DESCRIÇÃO DA SUB-RUBRICA"_s, u"IPTU"_s)},
        {Gera202, u"DE201201.ORC"_s, EntradaTamanho(7, u"DESCRIÇÃO DO ELEMENTO DE DESPESA"_s, QString())},
        {Gera205, u"PG201201.ORC"_s, EntradaTamanho(5, u"NOME DO PROGRAMA DE GOVERNO"_s, u"Arte"_s)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        // A new GeracaoTeste per case keeps each run's entries, status and files apart, so
        // g.erros() holds only that generator's entry.
        GeracaoTeste g(inst.banco(), 0, u"1"_s);
        c.gerador(g.motor);

        EXPECT_EQ(g.linhas(c.arquivo).size(), 1);
        EXPECT_EQ(g.erros(), QStringList{c.entrada});
        // Checked before the file's first line: nothing written yet.
        EXPECT_EQ(g.tabelas.CdsLOG.valor(0, u"LINHA"_s).toString(), QString());
        EXPECT_EQ(g.ctx.StatusArquivo, u"0"_s);
    }
}

TEST_F(OrcTest, SemLinhasParaAsEntidadesNaoDeixaArquivoNemOficio)
{
    // Data of entity 2 only; the run asks for entity 1.
    inst.executa(u"INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1.1.1.2', 'RECEITA')"_s);
    inst.executa(u"INSERT INTO RECORC (EMPRESA, CODRE, TOTOR) VALUES (2, '1.1.1.2', 5)"_s);
    dotacao({.ficha = 1, .empresa = 2, .valor = 5.00});
    inst.executa(u"INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'PROGRAMA')"_s);
    programaEmUso(1, 2, u"0001"_s);

    const struct {
        Gerador gerador;
        QString arquivo;
    } casos[] = {{Gera201, u"RE201201.ORC"_s},
                 {Gera202, u"DE201201.ORC"_s},
                 {Gera203, u"PA201201.ORC"_s},
                 {Gera204, u"EP201201.ORC"_s},
                 {Gera205, u"PG201201.ORC"_s}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        GeracaoTeste g(inst.banco(), 0, u"1"_s);
        c.gerador(g.motor);

        // Status "3" marks a file with no lines for the listed entities; the observer still
        // records one completion.
        EXPECT_EQ(g.ctx.StatusArquivo, u"3"_s);
        EXPECT_FALSE(g.existe(c.arquivo));
        EXPECT_EQ(g.tabelas.CdsOficio.quantidade(), 0);
        EXPECT_EQ(g.observador.concluidos.size(), 1);
    }
}

TEST_F(OrcTest, ArquivoNaoMarcadoNaoConsultaNemEscreve)
{
    dotacao({.ficha = 1, .valor = 5.00});
    GeracaoTeste g(inst.banco(), 0, u"1"_s);
    // Listing all six codes as unmarked must keep every generator from querying the database or
    // creating a file.
    g.motor.ArquivosDesmarcados = {200, 201, 202, 203, 204, 205};

    for (Gerador gerador : {Gera200, Gera201, Gera202, Gera203, Gera204, Gera205})
        gerador(g.motor);

    EXPECT_TRUE(g.observador.consultas.isEmpty());
    EXPECT_TRUE(g.observador.criados.isEmpty());
    // The destination folder must hold no files at all, not just no .ORC files.
    EXPECT_TRUE(QDir(g.ctx.PastaDestino).entryList(QDir::Files).isEmpty());
}

} // namespace
} // namespace tcmce
