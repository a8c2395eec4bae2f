/*
 * Tests Conjunto both as a query result opened with Abre on the test database and as an in-memory
 * table built from column names and rows. It also tests TextoDeValor, which gives a value's text
 * form. The first test checks typed reads, null handling, and the ErroExecucao thrown for an
 * unknown column or a bad query. The second walks the rows with primeiro, fim and proximo after
 * sorting and filtering.
 */
#include "data/conjunto.h"
#include "data/erros.h"

#include "support/bancoteste.h"
#include "support/impressao.h"

#include <gtest/gtest.h>

using namespace tcmce;

// numero finds "saldoinicial" in lower case, so column names are matched without regard to case. A
// NULL AGENCIA reads as an empty string and as 0.0.
TEST(Conjunto, ReadsMoneyAsNumbersAndDatesAsDates)
{
    teste::InstalacaoTeste instalacao;
    instalacao.executa(
        QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, CONTAC, DTLAN, SALDOINICIAL) "
                       "VALUES ('1', 1, '001', '123', '2012-03-20', 300000.00)"));
    Conjunto c = Conjunto::Abre(instalacao.banco(),
                                QStringLiteral("SELECT SALDOINICIAL, SUM(SALDOINICIAL) AS TOTAL, DTLAN, "
                                               "BANCO, AGENCIA FROM DESCON GROUP BY 1, 3, 4, 5"));
    ASSERT_EQ(c.quantidade(), 1);
    EXPECT_DOUBLE_EQ(c.numero(QStringLiteral("saldoinicial")), 300000.0);
    EXPECT_EQ(c.texto(QStringLiteral("TOTAL")), QStringLiteral("300000"));
    EXPECT_EQ(c.data(QStringLiteral("DTLAN")), QDate(2012, 3, 20));
    EXPECT_TRUE(c.nulo(QStringLiteral("AGENCIA")));
    EXPECT_EQ(c.texto(QStringLiteral("AGENCIA")), QString());
    EXPECT_DOUBLE_EQ(c.numero(QStringLiteral("AGENCIA")), 0.0);
    EXPECT_THROW(c.valor(QStringLiteral("NAO_EXISTE")), ErroExecucao);
    EXPECT_THROW(Conjunto::Abre(instalacao.banco(), QStringLiteral("SELECT X FROM NADA")), ErroExecucao);
}

// Sorting follows the listed columns, and the null NOME comes first, so the walk gives "1", "a1",
// "a3", "b2". After the descending sort on N, the current row is the one with N 3. The filter then
// keeps the two rows with N below 2.
TEST(Conjunto, SortAndFilterInMemory)
{
    Conjunto c(
        {QStringLiteral("NOME"), QStringLiteral("N")},
        {{QStringLiteral("b"), 2}, {QStringLiteral("a"), 3}, {QVariant(), 1}, {QStringLiteral("a"), 1}});
    c.ordena({QStringLiteral("NOME"), QStringLiteral("N")});
    QStringList ordem;
    for (c.primeiro(); !c.fim(); c.proximo())
        ordem << c.texto(QStringLiteral("NOME")) + c.texto(QStringLiteral("N"));
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("1"), QStringLiteral("a1"), QStringLiteral("a3"),
                                  QStringLiteral("b2")}));
    c.ordena({QStringLiteral("N")}, true);
    EXPECT_EQ(c.texto(QStringLiteral("N")), QStringLiteral("3"));
    c.filtra([](const Conjunto &r) { return r.numero(QStringLiteral("N")) < 2; });
    EXPECT_EQ(c.quantidade(), 2);
}

// 300000.0 must come out as "300000", not "3e+05". Dates come out as yyyy-MM-dd, and a null
// QVariant as an empty string.
TEST(TextoDeValor, NumbersNeverInExponentForm)
{
    EXPECT_EQ(TextoDeValor(QVariant(300000.0)), QStringLiteral("300000"));
    EXPECT_EQ(TextoDeValor(QVariant(1234.5)), QStringLiteral("1234.5"));
    EXPECT_EQ(TextoDeValor(QVariant(-0.25)), QStringLiteral("-0.25"));
    EXPECT_EQ(TextoDeValor(QVariant(QDate(2012, 2, 29))), QStringLiteral("2012-02-29"));
    EXPECT_EQ(TextoDeValor(QVariant()), QString());
}
