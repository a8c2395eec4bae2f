#include "common/cp1252.h"

#include "support/impressao.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tcmce {
namespace {

TEST(Cp1252, Codifica)
{
    const std::pair<QString, QByteArray> casos[] = {
        {u"GE.BAS,\"X\",1.50\r\n"_s, "GE.BAS,\"X\",1.50\r\n"},
        {u"€"_s, "\x80"},
        {u"Ação Órgão ÿ"_s, "A\xE7\xE3o \xD3rg\xE3o \xFF"},
        {u"‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"_s,
         "\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98"
         "\x99\x9A\x9B\x9C\x9E\x9F"},
        {u"Ω→"_s, "??"},                           // not in the code page
        {u"a😀b"_s, "a?b"},                         // one character outside the basic plane: one '?'
        {u"\u0080\u0085"_s, "??"},                 // control characters the code page gave away
        {u"\u0081\u008D\u009D"_s, "\x81\x8D\x9D"}, // undefined bytes map to themselves
    };
    for (const auto &[texto, bytes] : casos)
        EXPECT_EQ(ParaCp1252(texto), bytes) << texto.toStdString();
}

TEST(Cp1252, Decodifica)
{
    EXPECT_EQ(DeCp1252("\x80 S\xE3o \x93x\x94 \x9F"), u"€ São “x” Ÿ"_s);
}

TEST(Cp1252, TodoByteVoltaIgual)
{
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos += char(b);
    const QString texto = DeCp1252(todos);
    EXPECT_EQ(texto.size(), 256);
    EXPECT_EQ(ParaCp1252(texto), todos);
}

} // namespace
} // namespace tcmce
