/*
 * Tests a whole run of Geracao::Executa against a shared test database, with test generators that
 * write fixed lines. Localiza maps five codes to Falso, and each test shapes Falso through
 * g_planos: how many lines to write, how many errors to log, and an optional query to open.
 * SetUpTestSuite fills the database once, and SetUp resets the choices before each run. The tests
 * then check the Desfecho against the observer's messages, focus and status rows, the output
 * folder, and the saved local tables.
 */
#include "engine/geracao.h"
#include "engine/parametros.h"

#include "support/bancoteste.h"
#include "support/geracaoteste.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tcmce;
using namespace tcmce::teste;

namespace {

// Stand-in generators: write `linhas` lines, log `erros` errors.
struct Plano {
    // g_planos.value returns a default Plano for a code that was never set, so such a file gets
    // one line and no errors. Tests change only the codes they need.
    int linhas = 1;
    int erros = 0;
    const char *sql = nullptr;
};
// Shared by every generator and cleared in SetUp, so one test's plans never reach the next.
QMap<int, Plano> g_planos;

// Follows the engine's call order. IniciaArquivo comes first and returns false when the file is
// not due or not ticked. Then come the optional query and either status "3" or the records, lines,
// errors and cover-letter row. FinalizaArquivo closes the file on both paths.
template <int Codigo> void Falso(Motor &m)
{
    if (!m.IniciaArquivo(Codigo))
        return;
    const Plano plano = g_planos.value(Codigo);
    if (plano.sql)
        m.AbreConsulta(QLatin1String(plano.sql));
    if (plano.linhas == 0) {
        // Status "3" marks a file with no information. The motor tests show that finalizing then
        // deletes the file.
        m.ctx.StatusArquivo = QStringLiteral("3");
    } else {
        m.IniciaRegistros();
        for (int i = 0; i < plano.linhas; ++i)
            m.GravaLinha(QStringLiteral("\"%1\",%2").arg(Codigo).arg(i));
        for (int i = 0; i < plano.erros; ++i)
            m.ESCREVE_ERRO(4, QStringLiteral("CAMPO"), QStringLiteral("ERRO"), QStringLiteral("V"),
                           QString());
        m.ESCREVE_OFICIO(1, QString(), 0);
    }
    m.FinalizaArquivo();
}

// A code missing from the table gives a default Gerador. The success test shows due codes without
// a generator, 108 and 109, reported in semGerador.
Gerador Localiza(int codigo)
{
    static const QMap<int, Gerador> tabela{
        {101, Falso<101>}, {106, Falso<106>}, {107, Falso<107>}, {103, Falso<103>}, {200, Falso<200>}};
    return tabela.value(codigo);
}

class GeracaoTest : public ::testing::Test {
protected:
    // Runs once per suite. It adds a client row whose PRE name appears on the label, four entities
    // of types 1, 2, 3 and 99, and an opening entry with BALCO '311'. Without that entry the run
    // stops.
    static void SetUpTestSuite()
    {
        instalacao = new InstalacaoTeste();
        auto &i = *instalacao;
        i.executa(
            QStringLiteral("INSERT INTO CADCLI (CGC, MEXER, CLNT1, CID, PRE) VALUES "
                           "('1', '2012', 'PREFEITURA MUNICIPAL DE SÃO BENTO', 'São Bento', 'Ana Lúcia')"));
        const char *empresas[][3] = {{"1", "Prefeitura", "1"},
                                     {"2", "Câmara", "2"},
                                     {"3", "Fundo de Saúde", "3"},
                                     {"4", "Consórcio", "99"}};
        for (auto &e : empresas)
            i.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (?, ?, ?)"),
                      {QLatin1String(e[0]), QString::fromUtf8(e[1]), QLatin1String(e[2])});
        i.executa(QStringLiteral("INSERT INTO CONDIA (LANCAMENTO, IE, DTLAN, BALCO, TIPO) "
                                 "VALUES (1, 1, '2012-01-01', '311', 'D')"));
    }
    static void TearDownTestSuite() { delete instalacao; }
    static InstalacaoTeste *instalacao;

    // Default choices: reference 3 (March), responsible 0, standard kind, entity "1", only BAS,
    // and output into the temporary folder with a trailing slash. Tests that loop over cases call
    // SetUp again so each case starts from these.
    void SetUp() override
    {
        g_planos.clear();
        escolhas.referencia = 3;
        escolhas.responsavel = 0;
        escolhas.tipoEnvio = 0;
        escolhas.empresa = QStringLiteral("1");
        escolhas.municipio = QStringLiteral("057");
        escolhas.caminho = saida.path() + u'/';
        escolhas.consolidar = false;
        escolhas.grupos = {Grupo::BAS};
    }

    ResultadoGeracao Executa() { return geracao.Executa(escolhas); }
    QStringList Textos() const
    {
        QStringList t;
        for (const CaixaMensagem &c : observador.mensagens)
            t << c.texto;
        return t;
    }
    // The run writes into a subfolder named by the two-digit month.
    QString Pasta() const { return saida.path() + QStringLiteral("/03/"); }

    QTemporaryDir programa, saida;
    ObservadorGravador observador;
    EscolhasGeracao escolhas;
    // Members are initialised in declaration order, so programa and observador exist before this
    // line uses them. The parameter ini lives inside programa.
    Geracao geracao{instalacao->banco(), programa.path(), programa.filePath(QStringLiteral("TCMCEPARAM.ini")),
                    Localiza, observador};
};
InstalacaoTeste *GeracaoTest::instalacao = nullptr;

} // namespace

// Each case breaks one choice. The run must refuse with exactly one "Atenção" message and set the
// focus on the control to fix. Neither the month folder nor the parameter ini may exist
// afterwards. The first case also breaks the responsible party, yet only the reference message
// appears, so the reference is checked first. "1 OR 1=1" shows an entity code with non-digits is
// refused.
TEST_F(GeracaoTest, ChecksRefuseInOrderBeforeAnythingIsWritten)
{
    struct Caso {
        std::function<void(EscolhasGeracao &)> muda;
        const char *texto;
        Controle foco;
    };
    const Caso casos[] = {
        {[](EscolhasGeracao &e) {
             e.referencia = -1;
             e.responsavel = -1;
         },
         "Escolha o Mês de Referência !", Controle::Referencia},
        {[](EscolhasGeracao &e) { e.responsavel = -1; }, "Escolha o Responsavel pelo Envio!",
         Controle::Responsavel},
        {[](EscolhasGeracao &e) { e.empresa = QStringLiteral("  "); },
         "Entidade Contábil,\rNão Pode Ficar Vázio!", Controle::Entidade},
        {[](EscolhasGeracao &e) { e.empresa = QStringLiteral("1 OR 1=1"); },
         "O Código da Entidade Contábil (1 OR 1=1) deve conter somente números!", Controle::Entidade},
        {[](EscolhasGeracao &e) {
             e.consolidar = true;
             e.responsavel = 1;
         },
         "Consolidar somente se for Tipo \"PREFEITURA\".\rProcesso Cancelado!", Controle::Responsavel},
    };
    for (const Caso &c : casos) {
        SetUp();
        observador.mensagens.clear();
        observador.focos.clear();
        c.muda(escolhas);
        EXPECT_EQ(Executa().desfecho, Desfecho::Recusada) << c.texto;
        ASSERT_EQ(observador.mensagens.size(), 1) << c.texto;
        EXPECT_EQ(observador.mensagens[0].texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(observador.mensagens[0].titulo, QStringLiteral("Atenção"));
        EXPECT_EQ(observador.focos.value(0), c.foco) << c.texto;
        EXPECT_FALSE(QDir(Pasta()).exists());
        EXPECT_FALSE(QFile::exists(programa.filePath(QStringLiteral("TCMCEPARAM.ini"))));
    }
}

// A tipoEnvio of -1 is written back into the choices as 0, and the run succeeds.
TEST_F(GeracaoTest, NoKindChosenRunsAsStandard)
{
    escolhas.tipoEnvio = -1;
    EXPECT_EQ(Executa().desfecho, Desfecho::Sucesso);
    EXPECT_EQ(escolhas.tipoEnvio, 0);
}

// The BALCO change is undone before any assertion, so a failing check cannot leave the shared
// database without its opening entry for later tests.
TEST_F(GeracaoTest, MissingOpeningEntryStopsTheRun)
{
    instalacao->executa(QStringLiteral("UPDATE CONDIA SET BALCO = '411'"));
    const ResultadoGeracao r = Executa();
    instalacao->executa(QStringLiteral("UPDATE CONDIA SET BALCO = '311'"));
    EXPECT_EQ(r.desfecho, Desfecho::Recusada);
    ASSERT_EQ(observador.mensagens.size(), 1);
    EXPECT_EQ(observador.mensagens[0].titulo, QStringLiteral("Lançamento interrompido!!!"));
    EXPECT_TRUE(observador.mensagens[0].texto.endsWith(
        QStringLiteral("como:\r          \"CONTAS EXTRA-ORÇAMENTÁRIAS\"")));
}

// The label lists the files as "XX.GRP" separated by three spaces. The DISCO and BACKUP lines
// carry the month name and year, and PREFEITO takes the client row's PRE. Entity "1" is saved with
// code "01". The choices are saved, so LeParametros reads reference 3 back.
TEST_F(GeracaoTest, SuccessfulRunWritesFilesLabelsAndRemembersChoices)
{
    const ResultadoGeracao r = Executa();
    EXPECT_EQ(r.desfecho, Desfecho::Sucesso);
    EXPECT_EQ(Textos().last(), QStringLiteral("Arquivos Gerados Com Sucesso!"));
    EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("GE201203.BAS")));
    EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("CB201203.BAS")));
    EXPECT_EQ(geracao.ctx.ListaEmpresas, QStringLiteral("1"));
    EXPECT_EQ(r.semGerador, (QVector<int>{108, 109})); // due, not built yet here

    TabelaLocal etiqueta;
    etiqueta.carrega(geracao.tabelas.caminhoEtiqueta());
    ASSERT_EQ(etiqueta.quantidade(), 1);
    EXPECT_EQ(etiqueta.valor(0, QStringLiteral("LISTA")).toString(),
              QStringLiteral("GE.BAS   CB.BAS   XC.BAS"));
    EXPECT_EQ(etiqueta.valor(0, QStringLiteral("MUNICIPIO")).toString(),
              QStringLiteral("Município de São Bento"));
    EXPECT_EQ(etiqueta.valor(0, QStringLiteral("DISCO")).toString(),
              QStringLiteral("Março/2012       Disco ORIGINAL 1/1"));
    EXPECT_EQ(etiqueta.valor(0, QStringLiteral("BACKUP")).toString(),
              QStringLiteral("Março/2012       Disco BACKUP 1/1"));
    EXPECT_EQ(etiqueta.valor(0, QStringLiteral("PREFEITO")).toString(), QStringLiteral("Ass.: Ana Lúcia"));

    TabelaLocal entidades;
    entidades.carrega(geracao.tabelas.caminhoEntidade());
    ASSERT_EQ(entidades.quantidade(), 1);
    EXPECT_EQ(entidades.valor(0, QStringLiteral("CODIGO")).toString(), QStringLiteral("01"));

    EXPECT_EQ(LeParametros(programa.filePath(QStringLiteral("TCMCEPARAM.ini"))).referencia, 3);
}

// All three due generators write nothing, so each file ends with status "3". Three status rows
// still complete, but the run ends as SemArquivos.
TEST_F(GeracaoTest, RunWithNoRowsEndsWithNothingToExport)
{
    g_planos[101].linhas = g_planos[106].linhas = g_planos[107].linhas = 0;
    EXPECT_EQ(Executa().desfecho, Desfecho::SemArquivos);
    EXPECT_EQ(Textos().last(), QStringLiteral("Nenhum Arquivo para Ser Exportado....!"));
    EXPECT_EQ(observador.concluidos.size(), 3);
    // Passes when the label file is missing or holds no rows. The lambda runs only if the file
    // exists.
    EXPECT_FALSE(QFile::exists(geracao.tabelas.caminhoEtiqueta()) && [&] {
        TabelaLocal t;
        t.carrega(geracao.tabelas.caminhoEtiqueta());
        return t.quantidade() > 0;
    }());
}

// Two logged errors turn the result into ComErros, shown as a warning, and the saved error log
// holds both.
TEST_F(GeracaoTest, ErrorsAreSavedAndShown)
{
    g_planos[106].erros = 2;
    const ResultadoGeracao r = Executa();
    EXPECT_EQ(r.desfecho, Desfecho::ComErros);
    EXPECT_EQ(r.totalErros, 2);
    EXPECT_EQ(observador.mensagens.last().tipo, TipoMensagem::Aviso);
    EXPECT_EQ(Textos().last(),
              QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
    TabelaLocal log;
    log.carrega(geracao.tabelas.caminhoLog());
    EXPECT_EQ(log.quantidade(), 2);
}

// The hook runs whenever the run processes pending events, and it cancels once the first file is
// complete. The run stops before the second file, so GE exists and CB does not.
TEST_F(GeracaoTest, CancelTakesEffectBetweenFiles)
{
    observador.aoProcessarPendentes = [&] {
        if (!observador.concluidos.isEmpty())
            geracao.Cancela();
    };
    EXPECT_EQ(Executa().desfecho, Desfecho::Abandonada);
    EXPECT_EQ(observador.concluidos.size(), 1);
    EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("GE201203.BAS")));
    EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("CB201203.BAS")));
    EXPECT_EQ(Textos().last(), QStringLiteral("Operação Cancelada. Verifique os Erros ocorridos."));
}

// The failing query's driver text, which names the table, reaches ResultadoGeracao::erro and is
// shown as an Erro message.
TEST_F(GeracaoTest, DatabaseErrorAbandonsTheRunWithTheDriverText)
{
    g_planos[106].sql = "SELECT NADA FROM TABELA_QUE_NAO_EXISTE";
    const ResultadoGeracao r = Executa();
    EXPECT_EQ(r.desfecho, Desfecho::Abandonada);
    EXPECT_EQ(observador.mensagens.last().tipo, TipoMensagem::Erro);
    EXPECT_TRUE(r.erro.contains(QStringLiteral("TABELA_QUE_NAO_EXISTE"), Qt::CaseInsensitive))
        << r.erro.toStdString();
    EXPECT_EQ(observador.concluidos.size(), 1); // GE.BAS done, CB.BAS never completed
}

// The month folder cannot be made under a missing path, so the run refuses.
TEST_F(GeracaoTest, OutputFolderThatCannotBeCreated)
{
    escolhas.caminho = saida.path() + QStringLiteral("/nao/existe/");
    EXPECT_EQ(Executa().desfecho, Desfecho::Recusada);
    EXPECT_TRUE(Textos().last().startsWith(QStringLiteral("Operação Cancelada Diretório (")));
}

// With 103 writing no lines, consolidating as responsible 0 lists the entities the reference
// allows. January lists 1 and 3, March lists all four, and in both "AA" comes first among the
// saved codes. Entity "77", absent from TABEMPRESA, still runs with code "00". Entity "01", entity
// "2" as responsible 0, and entity "1" as responsible 2 are all refused with the "não é do Tipo"
// message.
TEST_F(GeracaoTest, EntityListsByResponsibility)
{
    struct Caso {
        int referencia, responsavel;
        bool consolidar;
        const char *empresa;
        Desfecho desfecho;
        const char *lista;
        const char *codigos;
    };
    const Caso casos[] = {
        {0, 0, true, "1", Desfecho::SemArquivos, "1,3", "AA,01,03"},
        {3, 0, true, "1", Desfecho::Sucesso, "1,2,3,4", "AA,01,02,03,04"},
        {3, 1, false, "2", Desfecho::Sucesso, "2", "02"},
        {3, 2, false, "3", Desfecho::Sucesso, "3", "03"},
        {3, 2, false, "77", Desfecho::Sucesso, "77", "00"},
        {3, 0, false, "01", Desfecho::Recusada, "", ""},
        {3, 0, false, "2", Desfecho::Recusada, "", ""},
        {3, 2, false, "1", Desfecho::Recusada, "", ""},
    };
    for (const Caso &c : casos) {
        SetUp();
        escolhas.referencia = c.referencia;
        escolhas.responsavel = c.responsavel;
        escolhas.consolidar = c.consolidar;
        escolhas.empresa = QLatin1String(c.empresa);
        escolhas.grupos = {Grupo::BAS};
        g_planos[103].linhas = 0;
        const std::string nome = std::to_string(c.responsavel) + "/" + c.empresa;
        EXPECT_EQ(Executa().desfecho, c.desfecho) << nome;
        if (c.desfecho == Desfecho::Recusada) {
            EXPECT_TRUE(Textos().last().startsWith(QStringLiteral("A Entidade Selecionada não é do Tipo")))
                << nome;
            continue;
        }
        EXPECT_EQ(geracao.ctx.ListaEmpresas, QLatin1String(c.lista)) << nome;
        QStringList codigos;
        for (int i = 0; i < geracao.tabelas.CdsEnt.quantidade(); ++i)
            codigos << geracao.tabelas.CdsEnt.valor(i, QStringLiteral("CODIGO")).toString();
        EXPECT_EQ(codigos.join(u','), QLatin1String(c.codigos)) << nome;
    }
    // The last case is refused, and CdsEnt is left empty rather than holding the previous case's
    // entities.
    EXPECT_EQ(geracao.tabelas.CdsEnt.quantidade(), 0);
}
