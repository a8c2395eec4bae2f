#include "reports/banda.h"

#include "textos.h"

#include <gtest/gtest.h>

using namespace tcmce;
using namespace tcmce::bandas;
using namespace tcmce::teste;

namespace {

// A band of a known height whose only text is its name.
Banda Bloco(const char *nome, double altura)
{
    Banda b;
    b.texto(0, 0, 50, QString::fromUtf8(nome));
    b.alturaMinima(altura);
    return b;
}

// Header 20 mm and footer 5 mm: 297 - 12 - 12 - 20 - 5 = 248 mm for the bands.
Documento ComCabecalhoERodape()
{
    Documento d;
    d.cabecalho = [](int pagina, int total) {
        Banda b;
        b.texto(0, 0, 100, QStringLiteral("cab %1/%2").arg(pagina).arg(total));
        b.alturaMinima(20);
        return b;
    };
    d.rodape = [](int, int) {
        Banda b;
        b.linha(0, 2, kLarguraUtil);
        b.alturaMinima(5);
        return b;
    };
    return d;
}

QStringList NomesDoCorpo(const Pagina &pagina)
{
    QStringList nomes;
    for (const BandaPosta &posta : pagina)
        for (const Elemento &e : posta.banda.elementos())
            if (e.tipo == Elemento::Tipo::Texto && !e.texto.startsWith(QStringLiteral("cab")))
                nomes << e.texto;
    return nomes;
}

} // namespace

TEST(BandaTest, GroupsAndTitlesMoveToTheNextPageOnlyWhenThatHelps)
{
    Documento d = ComCabecalhoERodape();
    d.adiciona(Bloco("A", 200));
    d.abreGrupo(); // 60 mm do not fit under A: the group starts page 2
    d.adiciona(Bloco("B", 30));
    d.adiciona(Bloco("C", 30));
    d.fechaGrupo();
    d.adiciona(Bloco("E", 170));
    d.adiciona(Bloco("T", 10), true); // a title is not left alone at the foot of page 2
    d.adiciona(Bloco("D", 10));
    d.abreGrupo(); // taller than any page: flows, but its inner group stays whole
    d.adiciona(Bloco("F", 150));
    d.abreGrupo();
    d.adiciona(Bloco("G", 150));
    d.adiciona(Bloco("H", 10));
    d.fechaGrupo();
    d.fechaGrupo();

    const QVector<Pagina> paginas = Paginacao(d);
    ASSERT_EQ(paginas.size(), 4);
    const QStringList esperado[] = {{QStringLiteral("A")},
                                    {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("E")},
                                    {QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("F")},
                                    {QStringLiteral("G"), QStringLiteral("H")}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(NomesDoCorpo(paginas.at(i)), esperado[i]) << "page " << i + 1;
        EXPECT_TRUE(paginas.at(i).first().banda.elementos().first().texto ==
                    QStringLiteral("cab %1/4").arg(i + 1));
        for (const BandaPosta &posta : paginas.at(i))
            EXPECT_LE(posta.topo + posta.banda.altura(), kAlturaFolha - kMargemInferior + 1e-6);
    }
    // The body starts under the header; the footer sits on the bottom margin.
    EXPECT_DOUBLE_EQ(paginas.at(1).at(1).topo, kMargemSuperior + 20);
    EXPECT_DOUBLE_EQ(paginas.at(1).last().topo, kAlturaFolha - kMargemInferior - 5);
}

TEST(BandaTest, HeaderLeftOffTheLastPageButNotOffASinglePage)
{
    Documento d = ComCabecalhoERodape();
    d.cabecalhoNaUltimaPagina = false;
    d.adiciona(Bloco("A", 200));
    EXPECT_EQ(TextoDasPaginas(Paginacao(d)), QStringList{QStringLiteral("cab 1/1\nA")});

    d.adiciona(Bloco("B", 100));
    const QVector<Pagina> paginas = Paginacao(d);
    EXPECT_EQ(TextoDasPaginas(paginas), (QStringList{QStringLiteral("cab 1/2\nA"), QStringLiteral("B")}));
    // Without the header the last page's bands start at the top margin.
    EXPECT_DOUBLE_EQ(paginas.at(1).first().topo, kMargemSuperior);
}

TEST(BandaTest, EmptyDocumentIsOnePageWithHeaderAndFooter)
{
    const QVector<Pagina> paginas = Paginacao(ComCabecalhoERodape());
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_EQ(paginas.first().size(), 2);
    EXPECT_EQ(TextoDasPaginas(paginas), QStringList{QStringLiteral("cab 1/1")});
}

TEST(BandaTest, LongTextWrapsAtWordsAndGrowsTheBand)
{
    const QString frase =
        QStringLiteral("Solução: corrigir o cadastro do gestor na tabela própria. ").repeated(4).trimmed();
    Banda b;
    const double umaLinha = b.texto(0, 0, 40, QStringLiteral("curta"));
    const double alta = b.texto(0, 10, 40, frase);
    const Elemento &e = b.elementos().last();
    EXPECT_GT(e.linhas.size(), 4);
    EXPECT_DOUBLE_EQ(alta, umaLinha * double(e.linhas.size()));
    EXPECT_DOUBLE_EQ(b.altura(), 10 + alta);
    EXPECT_EQ(e.linhas.join(u' '), frase); // nothing lost or repeated at the breaks
    for (const QString &linha : e.linhas)
        EXPECT_FALSE(linha.startsWith(u' ') || linha.endsWith(u' ')) << linha.toStdString();

    Banda quebrada;
    quebrada.texto(0, 0, 100, QStringLiteral("primeira\nsegunda"));
    EXPECT_EQ(quebrada.elementos().first().linhas,
              (QStringList{QStringLiteral("primeira"), QStringLiteral("segunda")}));
}

TEST(BandaTest, TextOfABandReadsLineByLineLeftToRight)
{
    Banda b;
    b.texto(100, 0, 50, QStringLiteral("direita"), {}, Alinha::Direita);
    b.texto(0, 0.5, 50, QStringLiteral("esquerda"), {7.0}); // small type on the same line
    b.texto(0, 6, 50, QStringLiteral("abaixo"));
    b.texto(60, 6, 20, QString()); // empty: takes room, prints nothing
    b.linha(0, 12, 100);
    Documento d;
    d.adiciona(b);
    EXPECT_EQ(TextoDasPaginas(Paginacao(d)), QStringList{QStringLiteral("esquerda\tdireita\nabaixo")});
}
