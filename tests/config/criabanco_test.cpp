/*
 * Tests the database setup helpers: DivideScript, which splits an SQL script into statements;
 * CriaBancoFirebird, which creates a database file; and ExecutaScript, which runs a script
 * statement by statement with commits. The splitting cases are table-driven through CasoScript.
 * The other tests use real Firebird files in temporary folders, or the InstalacaoTeste helper, and
 * read the results back through connections prepared as the program prepares them.
 */
#include "config/criabanco.h"
#include "config/tdm.h"
#include "data/erros.h"
#include "support/bancoteste.h"
#include "support/impressao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tcmce::teste::InstalacaoTeste;

namespace {

// One splitting case: nome becomes the generated test name, and comandos lists the expected
// statements after trimming and comment removal, with empty statements dropped.
struct CasoScript {
    const char *nome;
    QString script;
    QStringList comandos;
};

// Makes GoogleTest show a failing case by its name instead of dumping its bytes.
void PrintTo(const CasoScript &caso, std::ostream *os)
{
    *os << caso.nome;
}

class DivideScriptTest : public testing::TestWithParam<CasoScript> {};

TEST_P(DivideScriptTest, SeparaOsComandos)
{
    EXPECT_EQ(tcmce::DivideScript(GetParam().script), GetParam().comandos);
}

// The last argument names each instance after nome, so names must be unique identifiers; in
// "comentarios" the block comment turns into one blank between two existing blanks, giving "SELECT
// 1   FROM A", and the ';' inside "-- end;" is ignored.
INSTANTIATE_TEST_SUITE_P(
    Casos, DivideScriptTest,
    testing::Values(CasoScript{"simples",
                               u"SELECT 1 FROM A;\n  SELECT 2 FROM B ;"_s,
                               {u"SELECT 1 FROM A"_s, u"SELECT 2 FROM B"_s}},
                    CasoScript{"ultimo_sem_ponto_e_virgula",
                               u"DELETE FROM A; DELETE FROM B"_s,
                               {u"DELETE FROM A"_s, u"DELETE FROM B"_s}},
                    CasoScript{"texto_com_ponto_e_virgula_e_aspas",
                               u"INSERT INTO A VALUES ('a;b', 'it''s; -- /* ok');"_s,
                               {u"INSERT INTO A VALUES ('a;b', 'it''s; -- /* ok')"_s}},
                    CasoScript{"identificador_entre_aspas",
                               u"CREATE TABLE \"A;B\" (X INTEGER);"_s,
                               {u"CREATE TABLE \"A;B\" (X INTEGER)"_s}},
                    CasoScript{"comentarios",
                               u"-- first; line\nSELECT 1 /* a; b */ FROM A -- end;\n;"_s,
                               {u"SELECT 1   FROM A"_s}},
                    CasoScript{"vazios", u";;  ;\n/* only ; a comment */ ;"_s, {}}),
    [](const testing::TestParamInfo<CasoScript> &caso) { return std::string(caso.param.nome); });

// Returns the connection unopened; the caller opens it and must drop its own copy before
// removeDatabase is called with the same name.
QSqlDatabase AbreComoOPrograma(const QString &nomeConexao, const QString &caminho)
{
    tcmce::ConfiguracaoVesk cfg;
    cfg.Usuario = u"QRTVESK8"_s;
    cfg.Senha = u"tolm"_s;
    cfg.Charset = u"UTF8"_s;
    return tcmce::PreparaConexao(cfg, nomeConexao, caminho);
}

// The apostrophe in the folder name checks that the path is quoted correctly in the creation
// statement, and the unchanged size shows that a second creation over an existing file throws
// before writing anything.
TEST(CriaBancoFirebird, CriaEmPastaComApostrofoERecusaArquivoExistente)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(QDir(pasta.path()).mkdir(u"olho d'agua"_s));
    const QString caminho = pasta.filePath(u"olho d'agua/VESK2012.FDB"_s);

    tcmce::CriaBancoFirebird(caminho, u"QRTVESK8"_s);
    ASSERT_TRUE(QFile::exists(caminho));
    const qint64 tamanho = QFileInfo(caminho).size();
    {
        QSqlDatabase banco = AbreComoOPrograma(u"cria_apostrofo"_s, caminho);
        EXPECT_TRUE(banco.open());
    }
    QSqlDatabase::removeDatabase(u"cria_apostrofo"_s);

    EXPECT_THROW(tcmce::CriaBancoFirebird(caminho), tcmce::ErroExecucao);
    EXPECT_EQ(QFileInfo(caminho).size(), tamanho);
}

// FAIL is reached only if no exception is thrown; the error must carry the engine's text and the
// failing CREATE DATABASE command.
TEST(CriaBancoFirebird, PastaInexistenteDaErroDoBanco)
{
    QTemporaryDir pasta;
    try {
        tcmce::CriaBancoFirebird(pasta.filePath(u"nao/existe/X.FDB"_s));
        FAIL() << "expected an error";
    } catch (const tcmce::ErroExecucao &erro) {
        EXPECT_FALSE(erro.texto().isEmpty());
        EXPECT_TRUE(erro.comando().startsWith(u"CREATE DATABASE"));
    }
}

// Row 2 comes after the last COMMIT and is still kept, so a script that succeeds commits its tail;
// the failing script then reports the exact statement, without its ';', and the count of 2 shows
// that its row 3 was undone.
TEST(ExecutaScript, ConfirmaEstruturaAntesDosDadosEDesfazOQueFalhou)
{
    InstalacaoTeste instalacao;
    tcmce::ExecutaScript(instalacao.banco(), uR"(
        SET NAMES UTF8;
        CREATE TABLE TESTE_SCRIPT (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20));
        GRANT ALL ON TESTE_SCRIPT TO PUBLIC;
        INSERT INTO TESTE_SCRIPT VALUES (1, 'a;b');
        COMMIT;
        INSERT INTO TESTE_SCRIPT VALUES (2, 'Ação');
    )"_s);
    EXPECT_EQ(instalacao.valor(u"SELECT NOME FROM TESTE_SCRIPT WHERE ID = 2"_s).toString(), u"Ação"_s);

    const QString repetido = u"INSERT INTO TESTE_SCRIPT VALUES (1, 'dup')"_s;
    try {
        tcmce::ExecutaScript(instalacao.banco(),
                             u"INSERT INTO TESTE_SCRIPT VALUES (3, 'c');\n"_s + repetido + u';');
        FAIL() << "expected a primary key violation";
    } catch (const tcmce::ErroExecucao &erro) {
        EXPECT_EQ(erro.comando(), repetido);
        EXPECT_TRUE(erro.texto().contains(u"PRIMARY", Qt::CaseInsensitive)) << erro.what();
    }
    EXPECT_EQ(instalacao.valor(u"SELECT COUNT(*) FROM TESTE_SCRIPT"_s).toInt(), 2);
}

} // namespace
