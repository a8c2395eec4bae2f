/*
 * Tests Tdm, which reads vesk.ini from an installation folder, resolves the year's data folder and
 * database, and opens its connection only on the first Conexao call. The tests cover a round trip
 * with accented text in local embedded mode, path resolution, and the errors raised when the
 * database or the settings file is missing, including that the password never appears in error
 * text.
 */
#include "config/tdm.h"
#include "data/erros.h"
#include "support/bancoteste.h"
#include "support/impressao.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tcmce::Tdm;
using tcmce::teste::InstalacaoTeste;

namespace {

// The exact text given when the configured database file does not exist.
const QString kBancoNaoEncontrado =
    u"Base de Dados do sistema não encontrada !!! O Sistema será finalizado."_s;

// Writes the text as UTF-8 to the path CaminhoVeskIni derives from the folder.
void EscreveVeskIni(const QString &pasta, const QString &texto)
{
    QFile arquivo(tcmce::CaminhoVeskIni(pasta));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(texto.toUtf8());
}

// conectado stays false until Conexao is first called, and AnoBase then holds the year from the
// settings.
TEST(Tdm, ModoLocalAbreOBancoEmbutidoEGuardaAcentos)
{
    InstalacaoTeste instalacao;
    instalacao.executa(u"CREATE TABLE TESTE_NOMES (NOME VARCHAR(40), VALOR NUMERIC(15,2))"_s);
    instalacao.executa(u"GRANT ALL ON TESTE_NOMES TO PUBLIC"_s);

    Tdm dm(instalacao.pasta());
    EXPECT_FALSE(dm.conectado());
    QSqlQuery insere(dm.Conexao());
    EXPECT_TRUE(dm.conectado());
    EXPECT_EQ(dm.AnoBase, u"2012"_s);
    ASSERT_TRUE(insere.prepare(u"INSERT INTO TESTE_NOMES (NOME, VALOR) VALUES (?, ?)"_s));
    insere.addBindValue(u"São João"_s);
    insere.addBindValue(300000.00);
    ASSERT_TRUE(insere.exec());

    QSqlQuery le(dm.Conexao());
    ASSERT_TRUE(le.exec(u"SELECT NOME, VALOR, OCTET_LENGTH(NOME) FROM TESTE_NOMES"_s));
    ASSERT_TRUE(le.next());
    EXPECT_EQ(le.value(0).toString(), u"São João"_s);
    // A NUMERIC(15,2) column comes back as a double, not as text or a decimal type.
    EXPECT_EQ(le.value(1).typeId(), QMetaType::Double);
    EXPECT_EQ(le.value(1).toDouble(), 300000.00);
    // Stored as one byte per letter in the WIN1252 database, not as raw UTF-8.
    EXPECT_EQ(le.value(2).toInt(), 8);
    // Each statement commits on its own: another connection sees the row.
    EXPECT_EQ(instalacao.valor(u"SELECT NOME FROM TESTE_NOMES"_s).toString(), u"São João"_s);
}

TEST(Tdm, ResolveAsPastasDoAno)
{
    InstalacaoTeste instalacao;
    Tdm dm(instalacao.pasta());
    EXPECT_EQ(dm.PastaDados(), instalacao.pastaDados());
    EXPECT_EQ(dm.CaminhoParametros(), instalacao.pastaDados() + u"TCMCEPARAM.ini"_s);
    EXPECT_EQ(dm.NomeBanco(), instalacao.caminhoBanco());
    // Only the current year's file name connects; 2011 has no database in this installation.
    EXPECT_TRUE(dm.TestaConexao(u"VESK2012.FDB"_s, u"D"_s));
    EXPECT_FALSE(dm.TestaConexao(u"VESK2011.FDB"_s, u"D"_s));
}

// The settings point to a folder with no database file, and the password must not show in the
// description, the command or what().
TEST(Tdm, BancoInexistenteDaAMensagemDoSistemaSemASenha)
{
    QTemporaryDir pasta;
    EscreveVeskIni(pasta.path(), u"[VESK]\nAno=2012\nCaminho_Base_Dados=%1/\n"
                                 u"[TCMCE_CONEXAO]\nSenha=SenhaSecreta42\n"_s.arg(pasta.path()));
    Tdm dm(pasta.path());
    try {
        dm.Conexao();
        FAIL() << "expected the database-not-found error";
    } catch (const tcmce::ErroExecucao &erro) {
        EXPECT_EQ(erro.texto(), kBancoNaoEncontrado);
        EXPECT_EQ(erro.contexto(), u"Erro na Base de Dados"_s);
        const QString tudo = erro.descricao() + erro.comando() + QString::fromUtf8(erro.what());
        EXPECT_FALSE(tudo.contains(u"SenhaSecreta42")) << tudo.toStdString();
    }
    // A failed Conexao leaves the object unconnected.
    EXPECT_FALSE(dm.conectado());
    EXPECT_FALSE(dm.TestaConexao(u"VESK2012.FDB"_s, u"D"_s));
}

// Without vesk.ini, TestaConexao returns false without throwing, while Conexao throws an error
// that names the missing file in native separators.
TEST(Tdm, SemVeskIniDizQualArquivoFalta)
{
    QTemporaryDir pasta;
    Tdm dm(pasta.path());
    EXPECT_FALSE(dm.TestaConexao(u"VESK2012.FDB"_s, u"D"_s));
    try {
        dm.Conexao();
        FAIL() << "expected the missing settings file error";
    } catch (const tcmce::ErroExecucao &erro) {
        EXPECT_TRUE(erro.texto().contains(QDir::toNativeSeparators(pasta.filePath(u"vesk.ini"_s))))
            << erro.what();
    }
}

} // namespace
