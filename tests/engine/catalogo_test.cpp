#include "engine/catalogo.h"
#include "engine/escolhas.h"
#include "engine/periodo.h"

#include <gtest/gtest.h>

using namespace tcmce;

namespace {

// Keeps a code only when the catalogue has it and it is accepted for both the responsible party
// and the kind. Unknown codes are dropped without error.
QVector<int> Devidos(const QString &responsavel, QChar tipo, const QVector<int> &codigos)
{
    QVector<int> devidos;
    for (int c : codigos) {
        const ItemCatalogo *item = ItemDoCatalogo(c);
        if (item && ResponsavelAceito(*item, responsavel) && TipoAceito(*item, tipo))
            devidos << c;
    }
    return devidos;
}

QVector<int> Todos()
{
    QVector<int> codigos;
    for (const ItemCatalogo &i : Catalogo())
        codigos << i.codigo;
    return codigos;
}

} // namespace

// The catalogue has 66 entries, ending at 999, and 102 is not among them. The Grupos sizes must
// add up to the same 66.
TEST(Catalogo, HasTheSixtySixFilesInOrderAndTheirItemTexts)
{
    ASSERT_EQ(Catalogo().size(), 66);
    EXPECT_EQ(Catalogo().first().ItemLista(), QStringLiteral("GE.BAS 101-GESTORES"));
    EXPECT_EQ(ItemDoCatalogo(103)->ItemLista(), QStringLiteral("OR.BAS 103-ÓRGÃOS"));
    EXPECT_EQ(ItemDoCatalogo(404)->Descricao(),
              QStringLiteral("ANULAÇÕES DE TALÕES DE RECEITAS  EXTRA-ORÇAMENTÁRIAS"));
    EXPECT_EQ(Catalogo().last().codigo, 999);
    EXPECT_EQ(ItemDoCatalogo(102), nullptr);
    int tamanhos = 0;
    for (const DefGrupo &g : Grupos())
        tamanhos += g.tamanho;
    EXPECT_EQ(tamanhos, 66);
}

// For the budget codes, CA with kind X and PR with kind M give nothing. PR with X gets every code,
// and an empty responsible party gets none.
TEST(Catalogo, DueRuleByResponsibilityAndKind)
{
    // Kind E at a monthly reference for UG.
    const QVector<int> e_ug = Devidos(QStringLiteral("UG"), u'E', Todos());
    for (int c : {106, 402, 404, 501, 502, 503, 504, 505, 506, 507, 511, 513, 606,
                  607, 610, 611, 615, 805, 901, 956, 957, 980, 981, 982, 983})
        EXPECT_TRUE(e_ug.contains(c)) << c;
    for (int c : {101, 107, 108, 109, 701, 702, 703, 704, 807, 951, 952, 953, 954, 955})
        EXPECT_FALSE(e_ug.contains(c)) << c;

    const QVector<int> orcamento{103, 104, 200, 201, 202, 203, 204, 205};
    EXPECT_TRUE(Devidos(QStringLiteral("CA"), u'X', orcamento).isEmpty());
    EXPECT_TRUE(Devidos(QStringLiteral("PR"), u'M', orcamento).isEmpty());
    EXPECT_EQ(Devidos(QStringLiteral("PR"), u'X', orcamento), orcamento);
    EXPECT_TRUE(Devidos(QString(), u'X', orcamento).isEmpty());
}

// The name is a two-letter prefix, then the year-month, then the group as extension: 101 with
// "201203" gives "GE201203.BAS".
TEST(Catalogo, FileNames)
{
    EXPECT_EQ(NomeArquivoSim(*ItemDoCatalogo(101), QStringLiteral("201203")), QStringLiteral("GE201203.BAS"));
    EXPECT_EQ(NomeArquivoSim(*ItemDoCatalogo(200), QStringLiteral("201201")), QStringLiteral("DO201201.ORC"));
}

// Reference 0 gives January. Month ends follow the real calendar, so February ends on the 29th in
// 2012 and on the 28th in 2013. The dates are dd.MM.yyyy inside single quotes.
TEST(Periodo, ReferenceGivesMonthLiterals)
{
    struct Caso {
        int referencia, ano;
        const char *inicial, *final_, *anoMes;
    };
    const Caso casos[] = {
        {0, 2012, "'01.01.2012'", "'31.01.2012'", "201201"},
        {2, 2012, "'01.02.2012'", "'29.02.2012'", "201202"},
        {2, 2013, "'01.02.2013'", "'28.02.2013'", "201302"},
        {12, 2012, "'01.12.2012'", "'31.12.2012'", "201212"},
    };
    for (const Caso &c : casos) {
        const Periodo p = PeriodoDaReferencia(c.referencia, c.ano);
        EXPECT_EQ(p.dataInicial, QLatin1String(c.inicial));
        EXPECT_EQ(p.dataFinal, QLatin1String(c.final_));
        EXPECT_EQ(p.anoMesReferencia, QLatin1String(c.anoMes));
    }
}

// Reference 0 ticks only ORC, CPF and BAS, and BAL is not enabled. Reference 5 ticks 11 groups,
// without ORC. AplicaMarcarTodos(false) empties the set, and AplicaMarcarTodos(true) ticks only
// what the current reference allows.
TEST(Escolhas, ReferenceRuleTicksTheGroups)
{
    EscolhasGeracao e;
    e.referencia = 0;
    AplicaReferencia(e);
    EXPECT_EQ(e.grupos, (QSet<Grupo>{Grupo::ORC, Grupo::CPF, Grupo::BAS}));
    EXPECT_FALSE(GrupoHabilitado(Grupo::BAL, 0));

    e.referencia = 5;
    AplicaReferencia(e);
    EXPECT_EQ(e.grupos.size(), 11);
    EXPECT_FALSE(e.grupos.contains(Grupo::ORC));
    EXPECT_FALSE(GrupoHabilitado(Grupo::ORC, 5));

    AplicaMarcarTodos(e, false);
    EXPECT_TRUE(e.grupos.isEmpty());
    e.referencia = 0;
    AplicaMarcarTodos(e, true);
    EXPECT_EQ(e.grupos, (QSet<Grupo>{Grupo::ORC, Grupo::CPF, Grupo::BAS}));
}
