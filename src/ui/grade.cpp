/*
 * Implements the list grid and its model. ModeloTabela holds a copy of a TabelaLocal plus m_ordem,
 * a permutation of its row numbers, so a sort only reorders that vector and data() reads every row
 * through it. A click on a horizontal title goes from TVESKDBGrid::tituloClicado to
 * OrdenaPorColuna, which picks the direction, has the model sort, widens the column for the arrow
 * and moves to the first row. The model records the active sort only as an index name, and the
 * title painter recovers the sorted column and direction from that name to draw the highlighted
 * title and arrow. Cell colours come from the grid through a delegate, and the vertical header
 * marks the current row.
 */
#include "ui/grade.h"

#include "ui/edicao.h"

#include <QDate>
#include <QHeaderView>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <algorithm>
#include <numeric>

namespace tcmce {

namespace {

const QColor kCorTitulo(64, 128, 128);
const QColor kGradienteInicio(0, 128, 128);
const QColor kGradienteFim(100, 179, 179);
const QColor kCorTituloOrdenado(192, 220, 192);
constexpr int kEspacoSeta = 16;
constexpr int kMargemTexto = 4;
constexpr int kTamanhoSeta = 8;

// Builds the sort names kept by the model, e.g. field "Valor" gives "idxValorAsc" ascending and
// "idxValorDec" descending.
QString NomeIndice(const QString &campo, bool descendente)
{
    return QStringLiteral("idx") + campo + (descendente ? QStringLiteral("Dec") : QStringLiteral("Asc"));
}

// Only these three field types are aligned right by alinhamento; every other type, including
// dates, is aligned left.
bool ENumerico(TipoCampo tipo)
{
    return tipo == TipoCampo::Inteiro || tipo == TipoCampo::Moeda || tipo == TipoCampo::Numero;
}

// Empty values first, texts in the language's order, everything else by value.
bool Menor(const QVariant &a, const QVariant &b)
{
    // A null sorts before any non-null value, and two nulls count as equal, so stable_sort keeps
    // their previous order; e.g. (null, 5) is less, (5, null) and (null, null) are not.
    if (a.isNull() || b.isNull())
        return a.isNull() && !b.isNull();
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
    // When the two values cannot be ordered, compare does not yield Less, so neither counts as
    // smaller and the stable sort leaves them where they were.
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

QFont FonteDaGrade()
{
    QFont fonte(QStringLiteral("Tahoma"));
    // The hint lets Qt fall back to a sans-serif family when the named one is not installed.
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPointSize(9);
    return fonte;
}

// One-pixel 3D frame of a fixed cell: light on top and left, shadow on bottom and right.
void Moldura3D(QPainter &p, const QRect &r)
{
    p.setPen(QColor(255, 255, 255, 110));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(0, 0, 0, 90));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void DesenhaSeta(QPainter &p, QPointF centro, bool descendente, const QColor &cor)
{
    const qreal meiaLargura = kTamanhoSeta / 2.0;
    // The sign decides the direction: descending puts the base at y-3 and the tip at y+3, pointing
    // down, e.g. centre (50, 10) gives a base from (46, 7) to (54, 7) and a tip at (50, 13);
    // ascending mirrors this so the arrow points up.
    const qreal meiaAltura = descendente ? 3.0 : -3.0; // the point's side
    QPainterPath seta;
    seta.moveTo(centro.x() - meiaLargura, centro.y() - meiaAltura);
    seta.lineTo(centro.x() + meiaLargura, centro.y() - meiaAltura);
    seta.lineTo(centro.x(), centro.y() + meiaAltura);
    seta.closeSubpath();
    // Save and restore keep antialiasing from affecting what the caller draws next, such as the 3D
    // frame.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(seta, cor);
    p.restore();
}

// Title row and row indicator of the list grid.
class TituloGrade : public QHeaderView {
public:
    TituloGrade(Qt::Orientation orientacao, TVESKDBGrid *grade)
        : QHeaderView(orientacao, grade), m_grade(grade)
    {
        // Only the column titles react to clicks; the row indicator column does not sort anything.
        setSectionsClickable(orientacao == Qt::Horizontal);
        setHighlightSections(false);
    }

protected:
    void paintSection(QPainter *p, const QRect &r, int secao) const override
    {
        p->save();
        if (orientation() == Qt::Horizontal)
            pintaTitulo(*p, r, secao);
        else
            pintaIndicador(*p, r, secao);
        // Drawn after the content so the light and shadow edges sit on top of the fill and the
        // text.
        Moldura3D(*p, r.adjusted(0, 0, -1, -1));
        p->restore();
    }

private:
    void pintaFundo(QPainter &p, const QRect &r) const
    {
        QLinearGradient gradiente(r.topLeft(), r.bottomLeft());
        gradiente.setColorAt(0, kGradienteInicio);
        gradiente.setColorAt(1, kGradienteFim);
        p.fillRect(r, kCorTitulo);
        p.fillRect(r, gradiente);
    }

    void pintaTitulo(QPainter &p, const QRect &r, int secao) const
    {
        const auto *modelo = qobject_cast<const ModeloTabela *>(model());
        // Only a ModeloTabela can report a sorted column, so grids over other models always get
        // the gradient title.
        const bool ordenada = modelo && modelo->colunaOrdenada() == secao;
        if (ordenada)
            p.fillRect(r, kCorTituloOrdenado);
        else
            pintaFundo(p, r);

        const QString titulo = model()->headerData(secao, Qt::Horizontal).toString();
        const auto alinhamento =
            Qt::Alignment(model()->headerData(secao, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        const QColor corTexto = ordenada ? Qt::black : Qt::white;
        p.setPen(corTexto);
        p.setFont(font());
        p.drawText(r.adjusted(kMargemTexto, 0, -kMargemTexto, 0), int(alinhamento | Qt::AlignVCenter),
                   titulo);
        // The arrow is drawn only for left- or right-aligned titles; this model produces nothing
        // else, because alinhamento returns AlignLeft or AlignRight.
        if (ordenada && !(alinhamento & Qt::AlignHCenter))
            pintaSeta(p, r, titulo, alinhamento, modelo->ordemDescendente(), corTexto);
    }

    void pintaSeta(QPainter &p, const QRect &r, const QString &titulo, Qt::Alignment alinhamento,
                   bool descendente, const QColor &cor) const
    {
        const int largura = fontMetrics().horizontalAdvance(titulo);
        // Right-aligned titles get the arrow to the left of the text, left-aligned ones to its
        // right. E.g. with right() 199 and a text 60 wide: 199-60-16+4 = 127, an arrow spanning
        // 123 to 131 while the text runs from 135 to 195. With left() 0: 0+4+60+5+4 = 73, spanning
        // 69 to 77 just past the text's end at 64.
        const qreal x = alinhamento & Qt::AlignRight
                            ? r.right() - largura - kEspacoSeta + kTamanhoSeta / 2.0
                            : r.left() + kMargemTexto + largura + 5 + kTamanhoSeta / 2.0;
        DesenhaSeta(p, QPointF(x, r.center().y() + 0.5), descendente, cor);
    }

    void pintaIndicador(QPainter &p, const QRect &r, int secao) const
    {
        pintaFundo(p, r);
        // Sections of the vertical header are grid rows, so only the current row gets the marker;
        // the others show the plain background.
        if (m_grade->currentIndex().row() != secao)
            return;
        // A small triangle pointing right at the current row.
        QPainterPath marca;
        const QPointF c = QRectF(r).center();
        marca.moveTo(c.x() - 2, c.y() - 4);
        marca.lineTo(c.x() + 3, c.y());
        marca.lineTo(c.x() - 2, c.y() + 4);
        marca.closeSubpath();
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(marca, Qt::white);
    }

    TVESKDBGrid *m_grade;
};

// Data cells: the grid's colours, then a raised inner edge on the bottom and right sides.
class DelegadoGrade : public QStyledItemDelegate {
public:
    explicit DelegadoGrade(TVESKDBGrid *grade) : QStyledItemDelegate(grade), m_grade(grade) {}

    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        QStyleOptionViewItem celula(opcao);
        initStyleOption(&celula, indice);
        // Clearing these states stops the style from painting its own selection, focus or hover
        // highlight, so the background comes only from CorDaCelula.
        celula.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        celula.backgroundBrush = m_grade->CorDaCelula(indice);
        celula.palette.setColor(QPalette::Text, Qt::black);
        celula.rect = opcao.rect;
        // The background is filled here before the base paint, so the whole cell gets the colour
        // whatever the style does with backgroundBrush.
        p->fillRect(opcao.rect, celula.backgroundBrush);
        QStyledItemDelegate::paint(p, celula, indice);

        p->save();
        p->setPen(QColor(0, 0, 0, 38));
        const QRect r = opcao.rect;
        // Grid lines are switched off on the view, so these faint bottom and right lines are what
        // separates the cells.
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->drawLine(r.topRight(), r.bottomRight());
        p->restore();
    }

private:
    TVESKDBGrid *m_grade;
};

} // namespace

// ---------------------------------------------------------------------------------------
// ModeloTabela

ModeloTabela::ModeloTabela(QObject *pai) : QAbstractTableModel(pai) {}

void ModeloTabela::defineColunas(const QStringList &campos, const QStringList &titulos)
{
    beginResetModel();
    m_campos = campos;
    m_titulos = titulos;
    endResetModel();
}

void ModeloTabela::defineTabela(const TabelaLocal &tabela)
{
    beginResetModel();
    m_tabela = tabela;
    // Resets the permutation to the identity, e.g. three rows give 0, 1, 2. Clearing m_indice
    // makes colunaOrdenada return -1, but m_indices keeps the names defined for earlier tables.
    m_ordem.resize(m_tabela.quantidade());
    std::iota(m_ordem.begin(), m_ordem.end(), 0);
    m_indice.clear();
    endResetModel();
}

QString ModeloTabela::campo(int coluna) const
{
    // An out-of-range column yields an empty field name, which later lookups treat as an unknown
    // field.
    return m_campos.value(coluna);
}

int ModeloTabela::colunaOrdenada() const
{
    // Each column is checked against both of its names. An empty m_indice matches none and gives
    // -1; if two columns share a field name, the first one is reported.
    for (int coluna = 0; coluna < m_campos.size(); ++coluna)
        for (bool descendente : {false, true})
            if (m_indice == NomeIndice(m_campos.at(coluna), descendente))
                return coluna;
    return -1;
}

bool ModeloTabela::ordemDescendente() const
{
    return m_indice.contains(QStringLiteral("Dec"));
}

void ModeloTabela::ordena(int coluna, bool descendente)
{
    const QString nome = campo(coluna);
    // An unknown field leaves the order, the index in use and the grid untouched, with no model
    // reset.
    const int i = m_tabela.indice(nome);
    if (i < 0)
        return;
    // The pair is added only on a field's first sort, ascending name first, so indicesDefinidos
    // never lists a field twice.
    if (!m_indices.contains(NomeIndice(nome, false)))
        m_indices << NomeIndice(nome, false) << NomeIndice(nome, true);

    beginResetModel();
    m_indice = NomeIndice(nome, descendente);
    // The sort starts from the current order rather than the identity, so rows that tie keep the
    // order of the previous sort. Descending swaps the arguments, which also moves nulls to the
    // end: values null, 3, 1 become null, 1, 3 ascending and 3, 1, null descending.
    std::stable_sort(m_ordem.begin(), m_ordem.end(), [&](int a, int b) {
        const QVariant &va = m_tabela.linha(a).at(i);
        const QVariant &vb = m_tabela.linha(b).at(i);
        return descendente ? Menor(vb, va) : Menor(va, vb);
    });
    endResetModel();
}

int ModeloTabela::rowCount(const QModelIndex &pai) const
{
    // A flat table: only the invisible root has rows, and no item has children.
    return pai.isValid() ? 0 : int(m_ordem.size());
}

int ModeloTabela::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : int(m_campos.size());
}

Qt::Alignment ModeloTabela::alinhamento(int coluna) const
{
    const int i = m_tabela.indice(campo(coluna));
    // A column whose field is not in the table is aligned left.
    const bool numerico = i >= 0 && ENumerico(m_tabela.campos().at(i).tipo);
    return (numerico ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QVariant ModeloTabela::data(const QModelIndex &indice, int papel) const
{
    // Rows past the end of m_ordem return an empty value instead of reading outside it.
    if (!indice.isValid() || indice.row() >= m_ordem.size())
        return {};
    if (papel == Qt::TextAlignmentRole)
        return int(alinhamento(indice.column()));
    if (papel != Qt::DisplayRole)
        return {};
    const int i = m_tabela.indice(campo(indice.column()));
    if (i < 0)
        return {};
    // The grid row is mapped through m_ordem, so after a sort grid row 0 shows whichever table row
    // sorted first.
    const QVariant valor = m_tabela.linha(m_ordem.at(indice.row())).at(i);
    switch (m_tabela.campos().at(i).tipo) {
    case TipoCampo::Moeda:
        // Money is shown with exactly two decimals in the default locale, e.g. 3.1 as "3.10" under
        // a locale that uses a dot for decimals; a null shows as an empty cell, not 0.00.
        return valor.isNull() ? QString() : QLocale().toString(valor.toDouble(), 'f', 2);
    case TipoCampo::Data:
        // A null or invalid date converts to an invalid QDate, whose text is empty.
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return valor;
    }
}

QVariant ModeloTabela::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Vertical)
        return papel == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    if (papel == Qt::TextAlignmentRole)
        return int(alinhamento(secao));
    // When fewer titles than fields were given, the field name is shown instead.
    if (papel == Qt::DisplayRole)
        return m_titulos.value(secao, m_campos.value(secao));
    return {};
}

// ---------------------------------------------------------------------------------------

void OrdenaPorColuna(QTableView &grade, int coluna)
{
    auto *modelo = qobject_cast<ModeloTabela *>(grade.model());
    if (!modelo || coluna < 0 || coluna >= modelo->columnCount())
        return;
    // Descending is chosen only when this column is already sorted ascending. A new column, or one
    // already descending, sorts ascending.
    const bool descendente = modelo->colunaOrdenada() == coluna && !modelo->ordemDescendente();
    modelo->ordena(coluna, descendente);

    // Room for the arrow beside a title that fills its column.
    QHeaderView *titulos = grade.horizontalHeader();
    const QString titulo = modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
    const int largura = titulos->fontMetrics().horizontalAdvance(titulo);
    // Widens the section in 16-pixel steps until the text is narrower than the section minus the
    // arrow's room. E.g. a title 70 wide in an 80-pixel section: 70 >= 64 grows it to 96, then 70
    // >= 80 is false and the loop stops.
    while (largura >= titulos->sectionSize(coluna) - kEspacoSeta)
        titulos->resizeSection(coluna, titulos->sectionSize(coluna) + kEspacoSeta);

    if (modelo->rowCount() > 0)
        grade.setCurrentIndex(modelo->index(0, std::max(grade.currentIndex().column(), 0)));
    grade.scrollToTop();
    // Repaints the titles so the highlighted title and the arrow move to the new column at once.
    titulos->viewport()->update();
}

// ---------------------------------------------------------------------------------------
// TVESKDBGrid

TVESKDBGrid::TVESKDBGrid(QWidget *pai) : QTableView(pai)
{
    setHorizontalHeader(new TituloGrade(Qt::Horizontal, this));
    setVerticalHeader(new TituloGrade(Qt::Vertical, this));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The indicator column is kept narrow and fixed, just wide enough for the marker triangle.
    verticalHeader()->setFixedWidth(14);
    setItemDelegate(new DelegadoGrade(this));
    setFont(FonteDaGrade());
    horizontalHeader()->setFont(FonteDaGrade());
    // Row height follows the grid font, with a few pixels of padding.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setMinimumHeight(fontMetrics().height() + 8);
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    // Together with single-item selection, this makes the grid a read-only browser.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setProperty(kPropriedadeTag, kTagCorPropria);
    // The corner above the row indicator belongs to the title row.
    setStyleSheet(QStringLiteral("QTableCornerButton::section { background: rgb(0, 128, 128); "
                                 "border: none; }"));
    // Every title click goes through tituloClicado, which checks cliqueNoTitulo before sorting.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TVESKDBGrid::tituloClicado);
}

void TVESKDBGrid::setModel(QAbstractItemModel *modelo)
{
    QTableView::setModel(modelo);
    // A null model leaves no selection model, so nothing is connected.
    if (!selectionModel())
        return;
    // The current row's colour spans the whole row and the indicator follows it.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        // Cell colours depend on which row is current, so the whole viewport and the indicator
        // column are repainted, not just the old and new cells.
        viewport()->update();
        verticalHeader()->viewport()->update();
    });
}

bool TVESKDBGrid::celulaComFoco(const QModelIndex &indice) const
{
    return hasFocus() && indice == currentIndex();
}

QColor TVESKDBGrid::CorDaCelula(const QModelIndex &indice) const
{
    // Priority is the focused cell first, then the rest of the current row, then the stripe colour
    // by parity.
    if (celulaComFoco(indice))
        return CorFoco;
    if (indice.row() == currentIndex().row())
        return CorLinha;
    // Uses the grid row, not the table row, so the stripes stay in place after a sort; grid row 0
    // is record 1 and gets CorImpar.
    const int registro = indice.row() + 1;
    return registro % 2 == 1 ? CorImpar : CorPar;
}

void TVESKDBGrid::tituloClicado(int coluna)
{
    if (cliqueNoTitulo)
        OrdenaPorColuna(*this, coluna);
}

} // namespace tcmce
