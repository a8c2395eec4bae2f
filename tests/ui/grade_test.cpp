/*
 * Tests a grid widget over a table model. Clicking a column title orders only the view through
 * indices named idx<field>Asc or idx<field>Dec, and makes the first row current. The tests also
 * check the painted colours of alternate rows, of the current row and of the focused cell, and the
 * light title with its arrow. The GradeDePessoas fixture fills the model, attaches it to the grid
 * and waits until the grid is exposed. Its helpers click at the middle of a title and sample
 * pixels from grabbed images.
 */
#include "support/impressao.h"
#include "ui/grade.h"

#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tcmce::DefCampo;
using tcmce::ModeloTabela;
using tcmce::TabelaLocal;
using tcmce::TipoCampo;
using tcmce::TVESKDBGrid;

namespace {

const QColor kImpar(218, 218, 197);
const QColor kPar(236, 236, 217);
const QColor kLinha(192, 220, 192);
const QColor kFoco(210, 230, 210);
const QColor kTituloOrdenado(192, 220, 192);

TabelaLocal Pessoas()
{
    // Loaded as Bruno 40, Ana 52, Carla 31, which is neither name order nor age order, so every
    // sort shows in the view.
    TabelaLocal t({{u"NOME"_s, TipoCampo::Texto, 40}, {u"IDADE"_s, TipoCampo::Inteiro, 0}});
    t.adiciona({u"Bruno"_s, 40});
    t.adiciona({u"Ana"_s, 52});
    t.adiciona({u"Carla"_s, 31});
    return t;
}

// A shown grid over the three people, wide columns, nothing current.
struct GradeDePessoas {
    GradeDePessoas()
    {
        // Columns are defined before the table, and the model is filled before the grid takes it.
        modelo.defineColunas({u"NOME"_s, u"IDADE"_s}, {u"Nome"_s, u"Idade"_s});
        modelo.defineTabela(Pessoas());
        grade.setModel(&modelo);
        grade.resize(400, 200);
        // Wide columns leave room for the sort arrow; TituloSemEspacoParaASetaAlargaAColuna
        // narrows one on purpose.
        grade.setColumnWidth(0, 150);
        grade.setColumnWidth(1, 150);
        grade.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grade));
    }

    QStringList nomes() const
    {
        QStringList lista;
        for (int linha = 0; linha < modelo.rowCount(); ++linha)
            lista << modelo.index(linha, 0).data().toString();
        return lista;
    }

    void clicaTitulo(int coluna)
    {
        QHeaderView *titulos = grade.horizontalHeader();
        // sectionViewportPosition already allows for scrolling, so x is the middle of the section
        // in the header viewport's coordinates.
        const int x = titulos->sectionViewportPosition(coluna) + titulos->sectionSize(coluna) / 2;
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, QPoint(x, titulos->height() / 2));
    }

    // The painted background of a cell, read along its top (clear of the text and of the
    // edge drawn at the bottom and right).
    QColor corPintada(int linha, int coluna)
    {
        const QImage imagem = grade.grab().toImage();
        const QRect r = grade.visualRect(modelo.index(linha, coluna));
        // visualRect is in viewport coordinates, while the grab covers the whole grid with its
        // header and frame, hence the mapTo before reading the pixel.
        const QPoint ponto = grade.viewport()->mapTo(&grade, QPoint(r.center().x(), r.top() + 1));
        return imagem.pixelColor(ponto);
    }

    ModeloTabela modelo;
    TVESKDBGrid grade;
};

TEST(OrdenaPorColuna, AscendenteNaNovaColunaAlternaNaMesmaEPrimeiraLinhaViraAtual)
{
    GradeDePessoas g;
    g.grade.setCurrentIndex(g.modelo.index(2, 1));

    // Row 2 was current, and sorting makes row 0 current.
    g.clicaTitulo(0);
    EXPECT_EQ(g.nomes(), (QStringList{u"Ana"_s, u"Bruno"_s, u"Carla"_s}));
    EXPECT_EQ(g.modelo.indiceAtual(), u"idxNOMEAsc"_s);
    EXPECT_EQ(g.grade.currentIndex().row(), 0);

    g.clicaTitulo(0);
    EXPECT_EQ(g.nomes(), (QStringList{u"Carla"_s, u"Bruno"_s, u"Ana"_s}));
    EXPECT_EQ(g.modelo.indiceAtual(), u"idxNOMEDec"_s);

    g.clicaTitulo(0);
    EXPECT_EQ(g.modelo.indiceAtual(), u"idxNOMEAsc"_s);

    g.grade.setCurrentIndex(g.modelo.index(1, 0));
    // A new column starts ascending, and row 1 being current makes no difference.
    g.clicaTitulo(1);
    EXPECT_EQ(g.nomes(), (QStringList{u"Carla"_s, u"Bruno"_s, u"Ana"_s})); // 31, 40, 52
    EXPECT_EQ(g.modelo.indiceAtual(), u"idxIDADEAsc"_s);
    EXPECT_EQ(g.grade.currentIndex().row(), 0);
    EXPECT_EQ(g.modelo.indicesDefinidos(),
              (QStringList{u"idxNOMEAsc"_s, u"idxNOMEDec"_s, u"idxIDADEAsc"_s, u"idxIDADEDec"_s}));
    // The rows of the table stay as loaded; only the view is ordered.
    EXPECT_EQ(g.modelo.tabela().valor(0, u"NOME"_s).toString(), u"Bruno"_s);
    // View row 0 is now Carla, the third row loaded, so it maps to table row 2.
    EXPECT_EQ(g.modelo.linhaDaTabela(0), 2);
}

TEST(OrdenaPorColuna, TituloSemEspacoParaASetaAlargaAColuna)
{
    GradeDePessoas g;
    g.grade.setColumnWidth(0, 20);
    g.clicaTitulo(0);
    const int titulo = g.grade.horizontalHeader()->fontMetrics().horizontalAdvance(u"Nome"_s);
    // The click widened the 20-pixel column until it exceeds the caption's width by more than 16
    // pixels.
    EXPECT_GT(g.grade.columnWidth(0) - 16, titulo);
}

TEST(TVESKDBGrid, LinhasAlternadasLinhaAtualECelulaComFoco)
{
    GradeDePessoas g;
    // Without focus no cell gets the focus colour, so the whole current row shows kLinha. Rows 0
    // and 2 show kImpar and row 1 shows kPar.
    g.grade.clearFocus();
    g.grade.setCurrentIndex(g.modelo.index(1, 0));
    EXPECT_EQ(g.corPintada(0, 1), kImpar);
    EXPECT_EQ(g.corPintada(1, 0), kLinha);
    EXPECT_EQ(g.corPintada(1, 1), kLinha);
    EXPECT_EQ(g.corPintada(2, 1), kImpar);

    g.grade.setCurrentIndex(g.modelo.index(0, 0));
    EXPECT_EQ(g.corPintada(1, 1), kPar);

    g.grade.activateWindow();
    g.grade.setFocus();
    // qWaitFor runs the event loop until the focus arrives, because window activation is handled
    // through events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.grade.hasFocus(); }));
    // With focus, the current cell takes kFoco while the rest of its row keeps kLinha.
    EXPECT_EQ(g.corPintada(0, 0), kFoco);
    EXPECT_EQ(g.corPintada(0, 1), kLinha);
}

// Pixels of the arrow beside a left-aligned title: dark pixels in the upper and lower
// halves of a box just right of the caption.
struct Seta {
    int superior = 0;
    int inferior = 0;
};

// Scans a 12 by 13 pixel box that starts 3 pixels past the caption (itself 4 pixels into the
// section) and is centred on the header's height. It counts a pixel as dark when each of its
// channels is below 70. A pixel on the middle row counts toward inferior.
Seta SetaDoTitulo(TVESKDBGrid &grade, int coluna, const QString &titulo)
{
    QHeaderView *titulos = grade.horizontalHeader();
    const QImage imagem = titulos->grab().toImage();
    const int inicio =
        titulos->sectionViewportPosition(coluna) + 4 + titulos->fontMetrics().horizontalAdvance(titulo) + 3;
    const int meio = titulos->height() / 2;
    Seta seta;
    for (int x = inicio; x < inicio + 12; ++x)
        for (int y = meio - 6; y <= meio + 6; ++y)
            if (const QColor c = imagem.pixelColor(x, y); qMax(c.red(), qMax(c.green(), c.blue())) < 70)
                (y < meio ? seta.superior : seta.inferior) += 1;
    return seta;
}

QColor CorDoTitulo(TVESKDBGrid &grade, int coluna)
{
    QHeaderView *titulos = grade.horizontalHeader();
    const QImage imagem = titulos->grab().toImage();
    // Just inside the 3D frame, clear of the caption.
    return imagem.pixelColor(titulos->sectionViewportPosition(coluna) + 2, 2);
}

TEST(TVESKDBGrid, TituloOrdenadoClaroComSetaQueAcompanhaOClique)
{
    GradeDePessoas g;
    // Before any click no title is ordered.
    EXPECT_NE(CorDoTitulo(g.grade, 0), kTituloOrdenado);

    g.clicaTitulo(0);
    EXPECT_EQ(CorDoTitulo(g.grade, 0), kTituloOrdenado);
    EXPECT_NE(CorDoTitulo(g.grade, 1), kTituloOrdenado);
    const Seta ascendente = SetaDoTitulo(g.grade, 0, u"Nome"_s);
    EXPECT_GT(ascendente.inferior, ascendente.superior) << "points up: wide at the bottom";

    g.clicaTitulo(0);
    const Seta descendente = SetaDoTitulo(g.grade, 0, u"Nome"_s);
    EXPECT_GT(descendente.superior, descendente.inferior) << "points down: wide at the top";

    g.clicaTitulo(1); // a right-aligned number column: its title turns light, the first goes back
    EXPECT_EQ(CorDoTitulo(g.grade, 1).rgb(), QColor(kTituloOrdenado).rgb());
    EXPECT_NE(CorDoTitulo(g.grade, 0), kTituloOrdenado);
    const Seta semSeta = SetaDoTitulo(g.grade, 0, u"Nome"_s);
    // When another column takes the order, column 0's box has no dark pixel left.
    EXPECT_EQ(semSeta.superior + semSeta.inferior, 0);
}

TEST(TVESKDBGrid, OutroModeloPintaCoresMasNaoOrdena)
{
    QStandardItemModel modelo(3, 1);
    for (int linha = 0; linha < 3; ++linha)
        modelo.setItem(linha, 0, new QStandardItem(QString::number(3 - linha)));
    TVESKDBGrid grade;
    grade.setModel(&modelo);
    grade.resize(300, 150);
    grade.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));

    // The grid does not reorder a plain QStandardItemModel, so "3" stays first, yet row 1 is still
    // painted kPar.
    tcmce::OrdenaPorColuna(grade, 0);
    EXPECT_EQ(modelo.item(0, 0)->text(), u"3"_s);
    EXPECT_EQ(grade.CorDaCelula(modelo.index(1, 0)), kPar);
}

TEST(TVESKDBGrid, CliqueNoTituloDesligadoNaoOrdena)
{
    GradeDePessoas g;
    // With the flag off, a title click neither reorders the rows nor sets a current index.
    g.grade.cliqueNoTitulo = false;
    g.clicaTitulo(0);
    EXPECT_EQ(g.nomes(), (QStringList{u"Bruno"_s, u"Ana"_s, u"Carla"_s}));
    EXPECT_TRUE(g.modelo.indiceAtual().isEmpty());
}

} // namespace
