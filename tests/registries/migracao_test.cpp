/*
 * Checks MigraCodigosTce, which moves codes from the BALCO_TCE column into COD_TCE in DESDIS and
 * RECDIS and returns the names of the tables it migrated. A table is migrated only while none of
 * its rows has a code in COD_TCE, and an empty string counts as none. Each migrated row ends with
 * its code in COD_TCE and NULL in BALCO_TCE.
 */
#include "registries/migracao.h"
#include "support/bancoteste.h"
#include "support/impressao.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tcmce::MigraCodigosTce;
using tcmce::teste::InstalacaoTeste;

namespace {

// Two rows per table holding their code only in BALCO_TCE; one DESDIS row has an empty
// COD_TCE, which counts as no code.
void CodigosNaColunaAntiga(InstalacaoTeste &instalacao)
{
    for (const QString &tabela : {u"DESDIS"_s, u"RECDIS"_s}) {
        const QString insere = u"INSERT INTO %1 (FICHA, EMPRESA, BALCO_TCE) VALUES (?, 1, ?)"_s.arg(tabela);
        instalacao.executa(insere, {1, u"1111"_s});
        instalacao.executa(insere, {2, u"2222"_s});
    }
    instalacao.executa(u"UPDATE DESDIS SET COD_TCE = '' WHERE FICHA = 2"_s);
}

QString Codigos(InstalacaoTeste &instalacao, const QString &tabela)
{
    // Renders each row as COD_TCE/BALCO_TCE in FICHA order, joined by spaces, with '-' for NULL.
    // An empty string stays empty, so "9999/1111 /2222" shows row 2's empty COD_TCE.
    return instalacao
        .valor(u"SELECT LIST(COALESCE(COD_TCE, '-') || '/' || COALESCE(BALCO_TCE, '-'), ' ') "
               u"FROM (SELECT COD_TCE, BALCO_TCE FROM %1 ORDER BY FICHA)"_s.arg(tabela))
        .toString();
}

TEST(MigraCodigosTce, BancoNovoMoveOsCodigosDasDuasTabelas)
{
    InstalacaoTeste instalacao;
    CodigosNaColunaAntiga(instalacao);

    EXPECT_EQ(MigraCodigosTce(instalacao.banco()), (QStringList{u"DESDIS"_s, u"RECDIS"_s}));
    EXPECT_EQ(Codigos(instalacao, u"DESDIS"_s), u"1111/- 2222/-"_s);
    EXPECT_EQ(Codigos(instalacao, u"RECDIS"_s), u"1111/- 2222/-"_s);
}

TEST(MigraCodigosTce, TabelaQueJaTemCodigoNaoEMigrada)
{
    InstalacaoTeste instalacao;
    CodigosNaColunaAntiga(instalacao);
    // One code in COD_TCE is enough to leave all of DESDIS unmigrated, including row 2, whose code
    // is still only in BALCO_TCE.
    instalacao.executa(u"UPDATE DESDIS SET COD_TCE = '9999' WHERE FICHA = 1"_s);

    EXPECT_EQ(MigraCodigosTce(instalacao.banco()), QStringList{u"RECDIS"_s});
    EXPECT_EQ(Codigos(instalacao, u"DESDIS"_s), u"9999/1111 /2222"_s);
    EXPECT_EQ(Codigos(instalacao, u"RECDIS"_s), u"1111/- 2222/-"_s);
}

TEST(MigraCodigosTce, SegundaExecucaoNaoMigraNada)
{
    InstalacaoTeste instalacao;
    CodigosNaColunaAntiga(instalacao);
    ASSERT_EQ(MigraCodigosTce(instalacao.banco()).size(), 2);
    // A code typed later into the old column must stay where it is.
    instalacao.executa(u"UPDATE DESDIS SET BALCO_TCE = '3333' WHERE FICHA = 1"_s);

    // After the first run both tables hold codes in COD_TCE, so neither qualifies again.
    EXPECT_TRUE(MigraCodigosTce(instalacao.banco()).isEmpty());
    EXPECT_EQ(Codigos(instalacao, u"DESDIS"_s), u"1111/3333 2222/-"_s);
}

} // namespace
