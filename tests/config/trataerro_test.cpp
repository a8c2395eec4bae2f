/*
 * Tests TrataErroBanco, which turns a database error message into the ordered message boxes to
 * show plus flags saying whether the application must finish, and LeitorBloqueioDoBanco, which
 * reads the maintenance lock consulted for the blocked-database message. The table-driven cases
 * pass a message and a fixed lock result, then compare each box's type, title and text in order.
 * The reader tests use real databases and check that no connection is left registered.
 */
#include "config/criabanco.h"
#include "config/trataerro.h"
#include "config/vesk.h"
#include "support/bancoteste.h"
#include "support/impressao.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tcmce::Bloqueio;
using tcmce::CaixaMensagem;
using tcmce::TipoMensagem;
using tcmce::teste::InstalacaoTeste;

namespace {

// The prefix of the duplicate-key box; the original message follows it in upper case.
const QString kChavePrimaria = u"Atenção!!! \r\rViolação de Chave Primária! Registro já "
                               u"Existe...\r\rA Operação será cancelada.\r"_s;
// The foreign-key box prefix; it is followed by a line with the constraint name as it stands in
// the message, ending with its closing quote.
const QString kChaveEstrangeira =
    u"Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando "
    u"alterar ou excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:"_s;
const QString kCampoDesconhecido =
    u"Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar "
    u"Atualização do TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio "
    u"Anterior\r\rErro Campo Não Encontrado:"_s;
const QString kBancoBloqueado = u"Operação não permitida, banco de dados bloqueado!"_s;

// Builds the most common expected box: error type, titled "Erro".
CaixaMensagem Erro(const QString &texto)
{
    return {TipoMensagem::Erro, u"Erro"_s, texto};
}

// bloqueio is what the lock reader returns in this case, and std::nullopt stands for a failed
// read; finaliza is expected for both finalizaAplicacao and processaPendentes.
struct CasoErro {
    const char *nome;
    QString mensagem;
    std::optional<Bloqueio> bloqueio; // what the lock reader returns
    QList<CaixaMensagem> caixas;
    bool finaliza = false;
};

void PrintTo(const CasoErro &caso, std::ostream *os)
{
    *os << caso.nome;
}

class TrataErroBancoTest : public testing::TestWithParam<CasoErro> {};

// The lambda captures the case by reference, which is valid because GetParam's value outlives the
// call.
TEST_P(TrataErroBancoTest, MostraAsCaixasDoPasso)
{
    const CasoErro &caso = GetParam();
    const tcmce::TratamentoErro tratamento =
        tcmce::TrataErroBanco(caso.mensagem, [&caso] { return caso.bloqueio; });

    // ASSERT stops the test on a size mismatch, so the indexing below stays in range.
    ASSERT_EQ(tratamento.caixas.size(), caso.caixas.size());
    for (qsizetype i = 0; i < caso.caixas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tratamento.caixas[i].tipo, caso.caixas[i].tipo);
        EXPECT_EQ(tratamento.caixas[i].titulo, caso.caixas[i].titulo);
        EXPECT_EQ(tratamento.caixas[i].texto, caso.caixas[i].texto);
    }
    EXPECT_EQ(tratamento.finalizaAplicacao, caso.finaliza);
    EXPECT_EQ(tratamento.processaPendentes, caso.finaliza);
}

// The duplicate-key box appends this message upper-cased, giving "VIOLATION OF PRIMARY OR UNIQUE
// KEY ...".
const QString kPk =
    u"violation of PRIMARY or UNIQUE KEY constraint \"PK_TCMCE_GEST\" on table \"TCMCE_GEST\""_s;
// It names a foreign key and also contains "PK_", so it matches both rules and yields two boxes,
// foreign key first.
const QString kFkEPk =
    u"violation of FOREIGN KEY constraint \"Fk_OBRA\" on table \"TCMCE_OBRA\" (PK_TCMCE_GEST)"_s;
// The box quotes the message from its newline up to and including the first quote after it, giving
// "\nvalor_menor_anulado \"".
const QString kAnulado = u"exception 3\nvalor_menor_anulado \"Valor\" menor"_s;
// The only case that finishes the application; its box is a warning titled "Atenção", with this
// message appended unchanged.
const QString kDeadlock = u"deadlock\nupdate conflicts with concurrent update"_s;
// The mixed case "UnKnown" shows that matching is done on the upper-cased message.
const QString kColuna = u"Dynamic SQL Error\nColumn UnKnown\nCODTCE"_s;
const QString kCatastrofica = u"Falha catastrófica"_s;
// A lock flag of "N" means the database is not locked, so the blocked message is shown as a plain
// error box.
const Bloqueio kLivre{u"N"_s, {}, {}};

// Messages that match no rule get the generic "Ocorreram Problemas..." box with the message as
// given; the reader is consulted only for the blocked message, and only the flag "S" adds the
// responsible user and their note.
INSTANTIATE_TEST_SUITE_P(
    Mensagens, TrataErroBancoTest,
    testing::Values(
        CasoErro{"chave_primaria", kPk, {}, {Erro(kChavePrimaria + kPk.toUpper())}},
        CasoErro{"estrangeira_e_primaria",
                 kFkEPk,
                 {},
                 {Erro(kChaveEstrangeira + u"\nFk_OBRA\""_s), Erro(kChavePrimaria + kFkEPk.toUpper())}},
        CasoErro{"indice_unico",
                 u"attempt to store duplicate value in unique index \"X\""_s,
                 {},
                 {Erro(kChavePrimaria + u"ATTEMPT TO STORE DUPLICATE VALUE IN UNIQUE INDEX \"X\""_s)}},
        CasoErro{"valor_anulado",
                 kAnulado,
                 {},
                 {Erro(u"Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar "
                       u"negativo devido já existir uma anulação! \rA Operação será "
                       u"cancelada.\r\r Checagem:\nvalor_menor_anulado \""_s)}},
        CasoErro{"campo_obrigatorio",
                 u"Field NOME must have a value"_s,
                 {},
                 {Erro(u"Atenção!!! \r\rCampo de Preencimento Obrigatório!!!\r\rFavor Informar "
                       u"um Valor"_s)}},
        CasoErro{"coluna_desconhecida",
                 kColuna,
                 {},
                 {Erro(kCampoDesconhecido + u"DYNAMIC SQL ERROR\nCOLUMN UNKNOWN\nCODTCE"_s)}},
        CasoErro{"deadlock",
                 kDeadlock,
                 {},
                 {CaixaMensagem{TipoMensagem::Aviso, u"Atenção"_s,
                                u"Ocorreram Problemas e o sistema será finalizado!\r\rTente "
                                u"novamente! Se persistir o problema entre em contato com seu "
                                u"representante ou suporte técnico, informando o problema "
                                u"abaixo.\r\rDescrição do problema: \r"_s +
                                    kDeadlock}},
                 true},
        CasoErro{"bloqueado_para_manutencao",
                 kBancoBloqueado,
                 Bloqueio{u"S"_s, u"MARIA"_s, u"Fechamento do mês"_s},
                 {Erro(u"Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para "
                       u"manutenção!\r\rA Operação será cancelada.\r\rUsuário responsável pelo "
                       u"bloqueio: MARIA\rMensagem do usuário: Fechamento do mês\r\rErro:"_s +
                       kBancoBloqueado)}},
        CasoErro{"bloqueio_desligado", kBancoBloqueado, kLivre, {Erro(kBancoBloqueado)}},
        // Only a to z are upper-cased: "ó" stays and the pattern still matches.
        CasoErro{"falha_catastrofica", kCatastrofica, kLivre, {Erro(kCatastrofica)}},
        CasoErro{"leitura_do_bloqueio_falhou",
                 kBancoBloqueado,
                 std::nullopt,
                 {Erro(u"Ocorreram Problemas...\r"_s + kBancoBloqueado)}},
        CasoErro{"desconhecida",
                 u"I/O error during \"open\""_s,
                 {},
                 {Erro(u"Ocorreram Problemas...\rI/O error during \"open\""_s)}}),
    [](const testing::TestParamInfo<CasoErro> &caso) { return std::string(caso.param.nome); });

// The reader opens its own connection from the installation folder and removes it afterwards, so
// the list of connection names is the same before and after.
TEST(LeitorBloqueioDoBanco, LeOBloqueioNumaConexaoPropria)
{
    InstalacaoTeste instalacao;
    instalacao.executa(uR"(
        INSERT INTO CADCLI (CGC, MEXER, BLOQBANCO, BLOQNOME, BLOQMSG)
        VALUES (?, ?, ?, ?, ?))"_s,
                       {u"07.000.000/0001-00"_s, u"2012"_s, u"S"_s, u"JOSÉ"_s, u"Fechamento do balanço"_s});
    const QStringList conexoesAntes = QSqlDatabase::connectionNames();

    const tcmce::TratamentoErro tratamento =
        tcmce::TrataErroBanco(kBancoBloqueado, tcmce::LeitorBloqueioDoBanco(instalacao.pasta()));

    ASSERT_EQ(tratamento.caixas.size(), 1);
    EXPECT_TRUE(tratamento.caixas[0].texto.contains(
        u"Usuário responsável pelo bloqueio: JOSÉ\rMensagem do usuário: Fechamento do balanço"))
        << tratamento.caixas[0].texto.toStdString();
    EXPECT_EQ(QSqlDatabase::connectionNames(), conexoesAntes);
}

// Both a missing vesk.ini and a failing query give std::nullopt instead of an exception.
TEST(LeitorBloqueioDoBanco, FalhaViraNullopt)
{
    QTemporaryDir semIni;
    EXPECT_FALSE(tcmce::LeitorBloqueioDoBanco(semIni.path())());

    // A database without CADCLI: the connection opens, the query fails.
    QTemporaryDir pasta;
    ASSERT_TRUE(QDir(pasta.path()).mkdir(u"ARQ2012"_s));
    // The new database has no tables, so the connection opens and only the CADCLI query fails.
    tcmce::CriaBancoFirebird(pasta.filePath(u"ARQ2012/VESK2012.FDB"_s), u"QRTVESK8"_s);
    QFile ini(tcmce::CaminhoVeskIni(pasta.path()));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(u"[VESK]\nAno=2012\nCaminho_Base_Dados=%1/\n"_s.arg(pasta.path()).toUtf8());
    ini.close();

    const QStringList conexoesAntes = QSqlDatabase::connectionNames();
    // Even on failure, the reader removes the connection it registered.
    EXPECT_FALSE(tcmce::LeitorBloqueioDoBanco(pasta.path())());
    EXPECT_EQ(QSqlDatabase::connectionNames(), conexoesAntes);
}

} // namespace
