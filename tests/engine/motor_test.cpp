/*
 * Tests Motor, the per-file engine, through a GeracaoTeste made for reference 3 and entity "1" on
 * a database shared by the suite. Each test follows the call order the engine needs. IniciaArquivo
 * opens a file and adds its status row, and GravaLinha appends lines. ESCREVE_ERRO and
 * ValidaTamanhoMinimo log to CdsLOG, and ESCREVE_OFICIO records a cover-letter row.
 * FinalizaArquivo closes the file and completes the row in the observer. The checks read ctx, the
 * observer's records, the log tables and the bytes on disk.
 */
#include "support/bancoteste.h"
#include "support/geracaoteste.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tcmce;
using namespace tcmce::teste;

namespace {

class MotorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { instalacao = new InstalacaoTeste(); }
    static void TearDownTestSuite() { delete instalacao; }
    static InstalacaoTeste *instalacao;

    // A new GeracaoTeste is built for each test, while rows written to the database stay for the
    // rest of the suite.
    GeracaoTeste g{instalacao->banco(), 3, QStringLiteral("1")};
};
InstalacaoTeste *MotorTest::instalacao = nullptr;

// Gives an empty array when the file cannot be opened, so a missing file fails the comparison
// instead of the test crashing.
QByteArray Conteudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Opening a due file creates it at once, still empty, sets status "1" and adds a SendoPreenchido
// row labelled "code-description".
TEST_F(MotorTest, DueFileGetsStatusRowAndEmptyFile)
{
    ASSERT_TRUE(g.motor.IniciaArquivo(101));
    EXPECT_EQ(g.ctx.NomeArquivo, QStringLiteral("GE201203.BAS"));
    EXPECT_EQ(g.ctx.StatusArquivo, QStringLiteral("1"));
    EXPECT_TRUE(g.existe(QStringLiteral("GE201203.BAS")));
    ASSERT_EQ(g.observador.criados.size(), 1);
    EXPECT_EQ(g.observador.criados[0].descricao, QStringLiteral("101-GESTORES"));
    EXPECT_EQ(g.observador.criados[0].imagem, ImagemStatus::SendoPreenchido);
}

// Three ways a file is skipped: responsible 2 is not accepted for 101, the code is in
// ArquivosDesmarcados, or the kind is M. Each returns false and leaves no file and no status row.
TEST_F(MotorTest, FileNotDueOrUntickedProducesNothing)
{
    g.ctx.Responsavel = 2; // UG: GE.BAS is PR and CA only
    EXPECT_FALSE(g.motor.IniciaArquivo(101));
    g.ctx.Responsavel = 0;
    g.motor.ArquivosDesmarcados = {101};
    EXPECT_FALSE(g.motor.IniciaArquivo(101));
    g.motor.ArquivosDesmarcados.clear();
    g.motor.TipoEnvio = u'M';
    EXPECT_FALSE(g.motor.IniciaArquivo(101));
    EXPECT_FALSE(g.existe(QStringLiteral("GE201203.BAS")));
    EXPECT_TRUE(g.observador.criados.isEmpty());
}

// "ÇÃO" is written as bytes C7 C3 4F, and each line ends in CRLF. That makes 13 + 3 = 16 bytes,
// and 16/1024 is about 0.016, shown as "0,02 Kb". posicaoGeral is 1 after one finished file.
TEST_F(MotorTest, LinesAreWindows1252WithCrLfAndCompletedStatusShowsCountAndSize)
{
    ASSERT_TRUE(g.motor.IniciaArquivo(106));
    g.motor.GravaLinha(QStringLiteral("\"106\",\"ÇÃO\""));
    g.motor.GravaLinha(QStringLiteral("x"));
    EXPECT_EQ(g.ctx.UltimaLinha, QStringLiteral("x"));
    g.motor.FinalizaArquivo();
    EXPECT_EQ(Conteudo(g.caminho(QStringLiteral("CB201203.BAS"))),
              QByteArray("\"106\",\"\xC7\xC3O\"\r\nx\r\n"));
    const LinhaStatus &l = g.observador.concluidos.last();
    EXPECT_EQ(l.linhas, QStringLiteral("2"));
    EXPECT_EQ(l.tamanho, QStringLiteral("0,02 Kb"));
    EXPECT_EQ(l.imagem, ImagemStatus::ComSucesso);
    EXPECT_EQ(l.caminho, g.caminho(QStringLiteral("CB201203.BAS")));
    EXPECT_EQ(g.motor.posicaoGeral(), 1);
}

TEST_F(MotorTest, StatusCompletionByFileState)
{
    // Errors: one line shown whatever the file holds; size of 512 bytes is 0,5 Kb.
    ASSERT_TRUE(g.motor.IniciaArquivo(106));
    // Two lines of 510 characters plus CRLF make 1024 bytes, shown as "1 Kb". Status "0" then
    // shows a count of 1 and DadosIncorretos.
    g.motor.GravaLinha(QString(510, u'a'));
    g.motor.GravaLinha(QString(510, u'b'));
    g.ctx.StatusArquivo = QStringLiteral("0");
    g.motor.FinalizaArquivo();
    EXPECT_EQ(g.observador.concluidos.last().linhas, QStringLiteral("1"));
    EXPECT_EQ(g.observador.concluidos.last().tamanho, QStringLiteral("1 Kb"));
    EXPECT_EQ(g.observador.concluidos.last().imagem, ImagemStatus::DadosIncorretos);

    // No information: the file is deleted and the row shows "-".
    ASSERT_TRUE(g.motor.IniciaArquivo(107));
    // Status "3" deletes the file and shows "-" for its lines.
    g.ctx.StatusArquivo = QStringLiteral("3");
    g.motor.FinalizaArquivo();
    EXPECT_FALSE(g.existe(QStringLiteral("XC201203.BAS")));
    EXPECT_EQ(g.observador.concluidos.last().linhas, QStringLiteral("-"));
    EXPECT_EQ(g.observador.concluidos.last().imagem, ImagemStatus::NenhumaInformacao);

    // Rows walked but no line written: image 3, nothing else, empty file stays.
    ASSERT_TRUE(g.motor.IniciaArquivo(108));
    // No line was written and the status stayed "1". The empty file remains, and the count is left
    // blank.
    g.motor.FinalizaArquivo();
    EXPECT_TRUE(g.existe(QStringLiteral("UG201203.BAS")));
    EXPECT_TRUE(g.observador.concluidos.last().linhas.isEmpty());
    EXPECT_EQ(g.observador.concluidos.last().imagem, ImagemStatus::NenhumaInformacao);
}

// 510 characters plus CRLF is 512 bytes, and 512/1024 = 0.5 is shown with a decimal comma.
TEST_F(MotorTest, HalfKilobyteIsShownWithDecimalComma)
{
    ASSERT_TRUE(g.motor.IniciaArquivo(106));
    g.motor.GravaLinha(QString(510, u'a'));
    g.motor.FinalizaArquivo();
    EXPECT_EQ(g.observador.concluidos.last().tamanho, QStringLiteral("0,5 Kb"));
}

// The first error comes before any line, so its LINHA is empty. The second takes "primeira" from
// ctx.UltimaLinha. TIPO has spaces around the dash, unlike the status row's description. The
// observer gets the running total after each error.
TEST_F(MotorTest, ErrorLogEntriesCarryTheLastLineAndTheCount)
{
    ASSERT_TRUE(g.motor.IniciaArquivo(101));
    g.motor.ESCREVE_ERRO(7, QStringLiteral("ID"), QStringLiteral("E1"), QStringLiteral("V"),
                         QStringLiteral("S"));
    EXPECT_EQ(g.observador.ultimoTotalErros, 1);
    g.motor.GravaLinha(QStringLiteral("primeira"));
    g.motor.ESCREVE_ERRO(7, QStringLiteral("ID"), QStringLiteral("E1"), QStringLiteral("V"),
                         QStringLiteral("S"));
    ASSERT_EQ(g.tabelas.CdsLOG.quantidade(), 2);
    EXPECT_EQ(g.tabelas.CdsLOG.valor(0, QStringLiteral("LINHA")).toString(), QString());
    EXPECT_EQ(g.tabelas.CdsLOG.valor(1, QStringLiteral("LINHA")).toString(), QStringLiteral("primeira"));
    EXPECT_EQ(g.tabelas.CdsLOG.valor(1, QStringLiteral("TIPO")).toString(), QStringLiteral("101 - GESTORES"));
    EXPECT_EQ(g.tabelas.CdsLOG.valor(1, QStringLiteral("STATUS")).toString(), QStringLiteral("ERRO"));
    EXPECT_EQ(g.ctx.TotalErros, 2);
}

// The minimum for this field is 5 characters. A 4-character value fails with the value quoted in
// CORRIGIR, while blank and empty values fail without it. "ABCDE" and "AB CDE" pass. Each failure
// sets the status to "0".
TEST_F(MotorTest, MinimumLengthCheck)
{
    struct Caso {
        QString valor;
        const char *corrigir;
    };
    const Caso casos[] = {
        {QStringLiteral("AB C"), "CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"AB C\" "},
        {QStringLiteral("   "), "CAMPO COM TAMANHO INVÁLIDO"},
        {QString(), "CAMPO COM TAMANHO INVÁLIDO"},
        {QStringLiteral("ABCDE"), nullptr},
        {QStringLiteral("AB CDE"), nullptr},
    };
    ASSERT_TRUE(g.motor.IniciaArquivo(101));
    for (const Caso &c : casos) {
        // Clearing the log and resetting the status makes each case independent of the one before.
        g.tabelas.CdsLOG.limpa();
        g.ctx.StatusArquivo = QStringLiteral("1");
        g.motor.ValidaTamanhoMinimo(13, QStringLiteral("NOME DO GESTOR"), c.valor);
        if (!c.corrigir) {
            EXPECT_EQ(g.tabelas.CdsLOG.quantidade(), 0) << c.valor.toStdString();
            EXPECT_EQ(g.ctx.StatusArquivo, QStringLiteral("1"));
            continue;
        }
        ASSERT_EQ(g.tabelas.CdsLOG.quantidade(), 1) << c.valor.toStdString();
        EXPECT_EQ(g.tabelas.CdsLOG.valor(0, QStringLiteral("CORRIGIR")).toString(),
                  QString::fromUtf8(c.corrigir));
        EXPECT_EQ(g.tabelas.CdsLOG.valor(0, QStringLiteral("ERRO")).toString(),
                  QStringLiteral("CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."));
        EXPECT_EQ(g.ctx.StatusArquivo, QStringLiteral("0"));
    }
}

// Replaces TABEMPRESA with three rows so that walking the query gives 3 LINHAS on the 108 row.
// VALOR 1234.56789 is read back as 1234.5679. The file already holds the row for 106, which was
// never finalized, and the rows come back in code order with 106 before 108. The query log gets a
// banner naming the file.
TEST_F(MotorTest, CoverLetterRowTakesTheRowsWalkedAndKeepsCodeOrder)
{
    instalacao->executa(QStringLiteral("DELETE FROM TABEMPRESA"));
    for (int i = 1; i <= 3; ++i)
        instalacao->executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (?, ?, 3)"),
                            {i, QStringLiteral("E%1").arg(i)});
    ASSERT_TRUE(g.motor.IniciaArquivo(108));
    g.motor.AbreConsulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA"));
    g.motor.IniciaRegistros();
    // Every row is walked with ProximoRegistro, and that number of rows walked is what
    // ESCREVE_OFICIO records.
    while (!g.motor.cdsAux().fim())
        g.motor.ProximoRegistro();
    g.motor.ESCREVE_OFICIO(1, QString(), 1234.56789);
    g.motor.FinalizaArquivo();
    ASSERT_TRUE(g.motor.IniciaArquivo(106));
    g.motor.ESCREVE_OFICIO(1, QString(), 0);

    TabelaLocal salvo;
    salvo.carrega(g.tabelas.caminhoOficio());
    ASSERT_EQ(salvo.quantidade(), 2);
    EXPECT_EQ(salvo.valor(0, QStringLiteral("CODIGO")).toString(), QStringLiteral("106"));
    EXPECT_EQ(salvo.valor(1, QStringLiteral("LINHAS")).toInt(), 3);
    EXPECT_DOUBLE_EQ(salvo.valor(1, QStringLiteral("VALOR")).toDouble(), 1234.5679);
    EXPECT_EQ(salvo.valor(1, QStringLiteral("TIPO")).toString(), QStringLiteral("BAS"));
    EXPECT_TRUE(g.observador.consultas.last().contains(
        QStringLiteral("############ 108 - UNIDADES GESTORAS (UG201203.BAS) ############")));
}

// Cancellation is noticed inside FinalizaArquivo, after the file's row has been completed, and it
// throws GeracaoAbandonada. The unknown code 102 also throws, sets Cancelado and shows the
// parameter error.
TEST_F(MotorTest, CancelStopsAtTheEndOfTheFileAndUnknownCodeAbandons)
{
    ASSERT_TRUE(g.motor.IniciaArquivo(101));
    g.observador.aoProcessarPendentes = [&] { g.ctx.Cancelado = true; };
    EXPECT_THROW(g.motor.FinalizaArquivo(), GeracaoAbandonada);
    EXPECT_EQ(g.observador.mensagens.last().texto,
              QStringLiteral("Operação Cancelada. Verifique os Erros ocorridos."));
    EXPECT_EQ(g.observador.concluidos.size(), 1); // the file was completed first

    // Reset so that the next throw can come only from the unknown code.
    g.ctx.Cancelado = false;
    EXPECT_THROW(g.motor.IniciaArquivo(102), GeracaoAbandonada);
    EXPECT_TRUE(g.ctx.Cancelado);
    EXPECT_EQ(
        g.observador.mensagens.last().texto,
        QStringLiteral("Erro de Parametrização dos Arquivos. Contate o Suporte.\rOperação Cancelada!!"));
}

// The manager is looked up by CODLO. An unknown code clears the fields instead of keeping the
// previous manager's values.
TEST_F(MotorTest, ManagerLoadedByKindOrEmptied)
{
    instalacao->executa(QStringLiteral("DELETE FROM TCMCE_GEST"));
    instalacao->executa(
        QStringLiteral("INSERT INTO TCMCE_GEST (CODLO, NOME, CPF, INGRESSO, VINCULO, NOMEACAO, TIPO) "
                       "VALUES (7, 'JOSÉ', '123', '1', '2', 'P-1', '1')"));
    g.motor.CarregaGestor(QStringLiteral("7"));
    EXPECT_EQ(g.ctx.GestorNome, QStringLiteral("JOSÉ"));
    EXPECT_EQ(g.ctx.GestorNomeacao, QStringLiteral("P-1"));
    g.motor.CarregaGestor(QStringLiteral("8"));
    EXPECT_TRUE(g.ctx.GestorNome.isEmpty());
    EXPECT_TRUE(g.ctx.GestorCPF.isEmpty());
}
