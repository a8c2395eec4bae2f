/*
 * Checks that generation choices saved to an INI file by SalvaParametros are read back unchanged
 * by LeParametros, and that reading falls back to fixed values when the file is missing or holds
 * garbage. Each test works in its own QTemporaryDir, so runs never share a file.
 */
#include "engine/parametros.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tcmce;

namespace {
// Writes raw bytes so a test can plant contents SalvaParametros would never write. ASSERT_TRUE in
// a void helper only returns from the helper: a failed open records a fatal failure, but the
// caller keeps running.
void Grava(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}
} // namespace

TEST(Parametros, MissingFileGivesTheDefaults)
{
    QTemporaryDir pasta;
    // The path is inside a fresh empty directory, so the file does not exist and every field must
    // come from the defaults.
    const EscolhasGeracao e = LeParametros(pasta.filePath(QStringLiteral("TCMCEPARAM.ini")));
    EXPECT_EQ(e.referencia, -1);
    EXPECT_EQ(e.responsavel, -1);
    EXPECT_EQ(e.tipoEnvio, 0);
    EXPECT_TRUE(e.caminho.isEmpty());
    EXPECT_TRUE(e.consolidar);
    EXPECT_EQ(e.grupos.size(), 12);
}

TEST(Parametros, SavedChoicesComeBack)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(QStringLiteral("TCMCEPARAM.ini"));
    EscolhasGeracao e;
    e.caminho = QStringLiteral("C:\\SIM\\2012\\");
    e.municipio = QStringLiteral("057");
    e.empresa = QStringLiteral("1");
    e.nomeEmpresa = QStringLiteral("1 - Prefeitura de São Bento");
    e.referencia = 3;
    e.responsavel = 2;
    e.tipoEnvio = 4;
    e.consolidar = false;
    e.grupos = {Grupo::BAS, Grupo::DCD};
    // Stops here if saving fails, since reading back would then only compare defaults.
    ASSERT_TRUE(SalvaParametros(ini, e));

    const EscolhasGeracao lido = LeParametros(ini);
    EXPECT_EQ(lido.caminho, e.caminho);
    EXPECT_EQ(lido.municipio, e.municipio);
    EXPECT_EQ(lido.nomeEmpresa, e.nomeEmpresa);
    EXPECT_EQ(lido.referencia, 3);
    EXPECT_EQ(lido.responsavel, 2);
    EXPECT_EQ(lido.tipoEnvio, 4);
    EXPECT_FALSE(lido.consolidar);
    EXPECT_EQ(lido.grupos, e.grupos);
}

TEST(Parametros, GarbageAndOutOfRangeValuesFallBack)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(QStringLiteral("TCMCEPARAM.ini"));
    // One file mixes leading control bytes, a line outside any section, a reference of 13, text
    // for a number, a negative send kind, a non-boolean group flag, an empty key and a broken
    // header.
    Grava(ini, "\x01\x02 lixo sem secao\n[TCMCE]\nREFERENCIA=13\nRESPONSAVELENVIO=abc\n"
               "TIPOENVIO=-7\nCheckBAS=talvez\n=\n[[[\n");
    const EscolhasGeracao e = LeParametros(ini);
    EXPECT_EQ(e.referencia, -1);
    EXPECT_EQ(e.responsavel, -1);
    EXPECT_EQ(e.tipoEnvio, 0);
    // A flag that is neither true nor false leaves the group at its default, which is marked.
    EXPECT_TRUE(e.grupoMarcado(Grupo::BAS));
}
