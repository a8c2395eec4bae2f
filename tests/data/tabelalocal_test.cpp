/*
 * Tests TabelaLocal's round trip through an XML file. A table with one field of each TipoCampo is
 * filled with adiciona, written with salva, and read back with carrega into an empty table, which
 * takes its field list from the file. The second test checks that a missing file, truncated XML
 * and a folder that does not exist all throw ErroExecucao.
 */
#include "data/erros.h"
#include "data/tabelalocal.h"

#include "support/impressao.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tcmce;

TEST(TabelaLocal, SavesAndLoadsEveryFieldKind)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("DOC_OFICIO.XML"));
    // The third value is the field size. Only CODIGO has one, 3, so "1019" is read back as "101".
    TabelaLocal t({{QStringLiteral("CODIGO"), TipoCampo::Texto, 3},
                   {QStringLiteral("ORDEM"), TipoCampo::Inteiro, 0},
                   {QStringLiteral("VALOR"), TipoCampo::Moeda, 0},
                   {QStringLiteral("LINHA"), TipoCampo::Memo, 0},
                   {QStringLiteral("DATA"), TipoCampo::Data, 0}});
    // The memo holds quotes, accents, XML special characters and CRLF, which must all come back
    // unchanged.
    t.adiciona({QStringLiteral("1019"), 2, 1234.5678, QStringLiteral("\"101\",\"AÇÃO & <x>\"\r\n"),
                QDate(2012, 3, 31)});
    // The null memo and date must come back null, not as empty values.
    t.adiciona({QStringLiteral("200"), 1, 0.0, QVariant(), QVariant()});
    t.salva(caminho);

    TabelaLocal lida;
    lida.carrega(caminho);
    ASSERT_EQ(lida.quantidade(), 2);
    EXPECT_EQ(lida.campos().size(), 5);
    EXPECT_EQ(lida.valor(0, QStringLiteral("CODIGO")).toString(), QStringLiteral("101")); // cut to its size
    EXPECT_EQ(lida.valor(0, QStringLiteral("ORDEM")).toInt(), 2);
    EXPECT_DOUBLE_EQ(lida.valor(0, QStringLiteral("VALOR")).toDouble(), 1234.5678);
    EXPECT_EQ(lida.valor(0, QStringLiteral("LINHA")).toString(),
              QStringLiteral("\"101\",\"AÇÃO & <x>\"\r\n"));
    EXPECT_EQ(lida.valor(0, QStringLiteral("DATA")).toDate(), QDate(2012, 3, 31));
    EXPECT_TRUE(lida.valor(1, QStringLiteral("LINHA")).isNull());
}

TEST(TabelaLocal, UnreadableOrBrokenFilesThrow)
{
    QTemporaryDir pasta;
    TabelaLocal t;
    EXPECT_THROW(t.carrega(pasta.filePath(QStringLiteral("nao-existe.xml"))), ErroExecucao);
    QFile quebrado(pasta.filePath(QStringLiteral("quebrado.xml")));
    ASSERT_TRUE(quebrado.open(QIODevice::WriteOnly));
    // An unfinished attribute, so the file opens but its parse fails.
    quebrado.write("<DATAPACKET><METADATA><FIELDS><FIELD attrname=");
    quebrado.close();
    EXPECT_THROW(t.carrega(quebrado.fileName()), ErroExecucao);
    EXPECT_THROW(t.salva(pasta.filePath(QStringLiteral("sem/pasta.xml"))), ErroExecucao);
}
