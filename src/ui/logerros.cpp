/*
 * Shows a run's error log in a grid and opens a whole log line on request. The constructor builds
 * an eight-column model from kColunas and installs DelegadoLog. The delegate takes each cell's
 * colour from the grid, draws an image instead of the STATUS text and cuts LINHA to kLimiteLinha
 * characters. mostra loads a table into the model. ajustaLarguras measures the rows present, so it
 * belongs after mostra. A double click on LINHA reads the uncut value from the model and shows it
 * in DetalheLinha.
 */
#include "ui/logerros.h"

#include "engine/observador.h"
#include "ui/statusgeracao.h"

#include <QHeaderView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace tcmce {

namespace {

// One grid column: the model field, an optional header title and the starting width in pixels.
struct ColunaLog {
    const char *campo;
    const char16_t *titulo; // nullptr: the field name
    int largura;
};

constexpr ColunaLog kColunas[] = {
    {"STATUS", nullptr, 60},
    {"TIPO", nullptr, 150},
    {"SEQ", u"CAMPO", 50},
    {"ID", nullptr, 180},
    {"ERRO", nullptr, 800},
    {"CORRIGIR", u"VALOR DO CAMPO ATUAL", 250},
    {"SOLUCAO", u"SOLUÇÃO A SER APLICADA", 800},
    {"LINHA", u"LINHA (Duplo Clique para Abrir detalhes da Linha)", 302},
};

// These must match positions in kColunas: STATUS is entry 0 and LINHA is entry 7.
constexpr int kColunaStatus = 0;
constexpr int kColunaLinha = 7;
// Pixels from the cell's left edge to the status image.
constexpr int kMargemImagem = 22;

// The list grid's colours; the first column shows the entry's image instead of its text
// and LINHA is cut short.
class DelegadoLog : public QStyledItemDelegate {
public:
    explicit DelegadoLog(TVESKDBGrid *grade) : QStyledItemDelegate(grade), m_grade(grade) {}

    // Paints the grid's own colour under the text, then the status image, then faint lines on the
    // bottom and right edges.
    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        QStyleOptionViewItem celula(opcao);
        // Without these states the style would paint its own highlight over the colour that
        // CorDaCelula chose.
        celula.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        celula.palette.setColor(QPalette::Text, Qt::black);
        p->fillRect(opcao.rect, m_grade->CorDaCelula(indice));
        QStyledItemDelegate::paint(p, celula, indice);
        if (indice.column() == kColunaStatus)
            desenhaImagem(*p, opcao.rect, indice);

        p->save();
        p->setPen(QColor(0, 0, 0, 38));
        p->drawLine(opcao.rect.bottomLeft(), opcao.rect.bottomRight());
        p->drawLine(opcao.rect.topRight(), opcao.rect.bottomRight());
        p->restore();
    }

protected:
    // This runs before the base paint, so the text drawn and the text measured come from here.
    void initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        if (indice.column() == kColunaStatus)
            opcao->text.clear();
        else if (indice.column() == kColunaLinha)
            opcao->text = opcao->text.left(GradeLogErros::kLimiteLinha);
    }

private:
    static void desenhaImagem(QPainter &p, const QRect &celula, const QModelIndex &indice)
    {
        // Only "ERRO", after trimming, gets the incorrect-data image; any other value, empty
        // included, gets the warning image.
        const bool erro = indice.data().toString().trimmed() == QLatin1String("ERRO");
        const QPixmap imagem =
            PixmapDoStatus(erro ? ImagemStatus::DadosIncorretos : ImagemStatus::Advertencia, 16);
        // Centred vertically: in a 22-pixel cell the 16-pixel image starts 3 pixels down.
        p.drawPixmap(celula.left() + kMargemImagem, celula.top() + (celula.height() - imagem.height()) / 2,
                     imagem);
    }

    TVESKDBGrid *m_grade;
};

// Cuts LINHA the same way initStyleOption does, so ajustaLarguras measures the text the cell
// actually shows.
QString TextoExibido(const QModelIndex &indice)
{
    const QString texto = indice.data(Qt::DisplayRole).toString();
    return indice.column() == kColunaLinha ? texto.left(GradeLogErros::kLimiteLinha) : texto;
}

} // namespace

// Lengths are in characters. Title "CAMPO" (5) over a longest text of 3 gives 5 > 3, so 50 px;
// "ERRO" over 120 gives 960 px; equal lengths take 8 per character; an empty column under an empty
// title gets 0.
int LarguraAjustada(const QString &titulo, int maiorTexto)
{
    return int(titulo.size()) > maiorTexto ? 10 * int(titulo.size()) : 8 * maiorTexto;
}

GradeLogErros::GradeLogErros(QWidget *pai) : TVESKDBGrid(pai), m_modelo(new ModeloTabela(this))
{
    QStringList campos, titulos;
    for (const ColunaLog &c : kColunas) {
        campos << QLatin1String(c.campo);
        // A null title falls back to the field name.
        titulos << (c.titulo ? QString::fromUtf16(c.titulo) : QLatin1String(c.campo));
    }
    m_modelo->defineColunas(campos, titulos);
    setModel(m_modelo);
    setItemDelegate(new DelegadoLog(this));
    // Widths are set after setModel because the header sections exist only once the model has
    // columns.
    for (int i = 0; i < int(std::size(kColunas)); ++i)
        setColumnWidth(i, kColunas[i].largura);
    // Title clicks sort through the list grid itself.
    setTextElideMode(Qt::ElideRight);
    connect(this, &QAbstractItemView::doubleClicked, this, &GradeLogErros::mostraDetalhe);
}

void GradeLogErros::mostra(const TabelaLocal &log)
{
    m_modelo->defineTabela(log);
}

// Searches the fixed column table, not the model, ignoring case; an unknown name gives -1.
int GradeLogErros::colunaDe(const QString &campo) const
{
    for (int i = 0; i < int(std::size(kColunas)); ++i)
        if (campo.compare(QLatin1String(kColunas[i].campo), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Visits every cell once, so the cost grows with rows times columns.
void GradeLogErros::ajustaLarguras()
{
    for (int coluna = 0; coluna < m_modelo->columnCount(); ++coluna) {
        int maior = 0;
        for (int linha = 0; linha < m_modelo->rowCount(); ++linha)
            maior = qMax(maior, int(TextoExibido(m_modelo->index(linha, coluna)).size()));
        const QString titulo = m_modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
        setColumnWidth(coluna, LarguraAjustada(titulo, maior));
    }
}

QString GradeLogErros::linhaCompleta(int linha) const
{
    // Reads the model directly, so the result is never cut to kLimiteLinha.
    return m_modelo->index(linha, kColunaLinha).data(Qt::DisplayRole).toString();
}

void GradeLogErros::mostraDetalhe(const QModelIndex &indice)
{
    // Double clicks on any other column are ignored.
    if (!indice.isValid() || indice.column() != kColunaLinha)
        return;
    // The top-level window is the parent, so the dialog is centred over the whole main window;
    // exec blocks until it closes.
    DetalheLinha detalhe(linhaCompleta(indice.row()), window());
    detalhe.exec();
}

DetalheLinha::DetalheLinha(const QString &linha, QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("DetalheLinha"));
    setWindowTitle(QStringLiteral("Detalhes da Linha"));
    setModal(true);
    auto *memo = new QPlainTextEdit(linha, this);
    memo->setObjectName(QStringLiteral("MemoLinha"));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Lets a long line with no spaces break anywhere instead of running past the edge.
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(memo);
    resize(700, 300);
    // Centres on the parent's frame: a frame centre of (600, 400) puts the 700 x 300 window's
    // corner at (250, 250). With no parent the window system places it.
    if (pai) {
        const QRect janela = pai->window()->frameGeometry();
        move(janela.center() - QPoint(width() / 2, height() / 2));
    }
}

} // namespace tcmce
