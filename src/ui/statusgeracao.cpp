/*
 * Draws the five state images with QPainter and builds the status list and its legend from them.
 * PixmapDoStatus picks a drawing function by the image's number and hands it to DesenhaNaGrade;
 * ImagemDoStatus and LegendaStatus both get their pictures through it. ListaStatus keeps each
 * row's image number in the first column's user data, so imagem() reads back what pinta() stored.
 * Its resizeEvent keeps the two variable columns sharing the width that the fixed ones leave.
 */
#include "ui/statusgeracao.h"

#include "ui/iconesgeracao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <array>

namespace tcmce {

namespace {

// Fixed columns: "Arquivo Gerado", "Linhas", "Data", "Tamanho" (120 + 70 + 85 + 85).
constexpr int kColunasFixas = 360;

// One column of the list: its header text, its starting width in pixels and the alignment used for
// both the header and the cells.
struct DefColuna {
    const char16_t *titulo;
    int largura;
    Qt::Alignment alinhamento;
};

// Indexed by ListaStatus::Coluna, so this order must match that enum. The widths of the four fixed
// columns must add up to kColunasFixas.
constexpr std::array<DefColuna, ListaStatus::QuantidadeColunas> kColunas{{
    {u"Arquivo Gerado", 120, Qt::AlignLeft},
    {u"Descrição do Arquivo", 300, Qt::AlignLeft},
    {u"Linhas", 70, Qt::AlignRight},
    {u"Data", 85, Qt::AlignHCenter},
    {u"Tamanho", 85, Qt::AlignRight},
    {u"Arquivo Salvo em...", 200, Qt::AlignLeft},
}};

// The order in which the legend shows the images, from left to right.
constexpr ImagemStatus kImagens[] = {ImagemStatus::DadosIncorretos, ImagemStatus::ComSucesso,
                                     ImagemStatus::SendoPreenchido, ImagemStatus::NenhumaInformacao,
                                     ImagemStatus::Advertencia};

// Each picture is drawn on a 16 x 16 grid and scaled to the size asked for.
void Selo(QPainter &p, const QColor &cor)
{
    p.setPen(QPen(cor.darker(135), 0.8));
    p.setBrush(cor);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    // Left set for the caller: each mark drawn after Selo uses this white 2-pixel round pen with
    // no brush.
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

void DesenhaIncorreto(QPainter &p)
{
    Selo(p, QColor(0xD9, 0x30, 0x25));
    p.drawLine(QPointF(5.3, 5.3), QPointF(10.7, 10.7));
    p.drawLine(QPointF(10.7, 5.3), QPointF(5.3, 10.7));
}

void DesenhaSucesso(QPainter &p)
{
    Selo(p, QColor(0x2E, 0x9E, 0x44));
    const QPointF traco[] = {{4.4, 8.4}, {7.0, 11.0}, {11.7, 5.4}};
    p.drawPolyline(traco, 3);
}

void DesenhaNenhuma(QPainter &p)
{
    Selo(p, QColor(0x9E, 0x9E, 0x9E));
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
}

// A yellow pencil, its point down to the left.
void DesenhaLapis(QPainter &p)
{
    // The pencil is drawn along the rotated x axis, with the body, then the end band, then the
    // point. Rotating 135 degrees about the grid's centre lays it diagonally.
    p.translate(8, 8);
    p.rotate(135);
    const QPen contorno(QColor(0x6D, 0x4C, 0x00), 0.8);
    p.setPen(contorno);
    p.setBrush(QColor(0xF6, 0xC3, 0x2B));
    p.drawRect(QRectF(-4.8, -2.0, 8.6, 4.0));
    p.setBrush(QColor(0xE5, 0x73, 0x73));
    p.drawRect(QRectF(-7.2, -2.0, 2.4, 4.0));
    QPainterPath ponta;
    ponta.moveTo(3.8, -2.0);
    ponta.lineTo(7.4, 0);
    ponta.lineTo(3.8, 2.0);
    ponta.closeSubpath();
    p.setBrush(QColor(0xF3, 0xDC, 0xB0));
    p.drawPath(ponta);
    // The lead at the tip is drawn with no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawEllipse(QPointF(6.7, 0), 0.8, 0.8);
}

void DesenhaAdvertencia(QPainter &p)
{
    QPainterPath triangulo;
    triangulo.moveTo(8, 1.2);
    triangulo.lineTo(15.2, 14.6);
    triangulo.lineTo(0.8, 14.6);
    triangulo.closeSubpath();
    const QColor laranja(0xF2, 0x8C, 0x00);
    p.setPen(QPen(laranja.darker(140), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(laranja);
    p.drawPath(triangulo);
    const QColor escuro(0x3B, 0x26, 0x00);
    p.setPen(QPen(escuro, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 5.8), QPointF(8, 9.9));
    p.setPen(Qt::NoPen);
    p.setBrush(escuro);
    p.drawEllipse(QPointF(8, 12.4), 1.0, 1.0);
}

} // namespace

QPixmap PixmapDoStatus(ImagemStatus imagem, int lado)
{
    // In the order of the status images 0 to 4.
    using Desenho = void (*)(QPainter &);
    // Indexed by int(imagem), so the image's number must be 0 to 4.
    constexpr Desenho kDesenhos[] = {DesenhaIncorreto, DesenhaSucesso, DesenhaLapis, DesenhaNenhuma,
                                     DesenhaAdvertencia};
    return DesenhaNaGrade(lado, kDesenhos[int(imagem)]);
}

QIcon ImagemDoStatus(ImagemStatus imagem)
{
    QIcon icone;
    // Three sizes are added so the icon stays sharp when Qt asks for more than 16 pixels.
    for (int lado : {16, 24, 32}) {
        const QPixmap pixmap = PixmapDoStatus(imagem, lado);
        // The same picture on a selected row: no tinting that would wash the colours out.
        icone.addPixmap(pixmap, QIcon::Normal);
        icone.addPixmap(pixmap, QIcon::Selected);
    }
    return icone;
}

ListaStatus::ListaStatus(QWidget *pai) : QTreeWidget(pai)
{
    setColumnCount(QuantidadeColunas);
    QStringList titulos;
    for (const DefColuna &c : kColunas)
        titulos << QString::fromUtf16(c.titulo);
    setHeaderLabels(titulos);
    for (int i = 0; i < QuantidadeColunas; ++i) {
        setColumnWidth(i, kColunas[i].largura);
        headerItem()->setTextAlignment(i, kColunas[i].alinhamento | Qt::AlignVCenter);
    }
    // The last column keeps its own width instead of filling the rest, because resizeEvent sizes
    // the two variable columns itself.
    header()->setStretchLastSection(false);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setIconSize(QSize(16, 16));
    // A file name and its image fit the first column's 120 pixels.
    QFont fonte = font();
    // This only shrinks the font: a font already at 8.5 points or smaller is left as it is.
    if (fonte.pointSizeF() > 8.5) {
        fonte.setPointSizeF(8.5);
        setFont(fonte);
    }
}

QColor ListaStatus::CorDaLinha(int indice)
{
    // 15532031 and 13821650 as the list paints them (red in the low byte).
    return indice % 2 == 0 ? QColor(255, 255, 236) : QColor(210, 230, 210);
}

int ListaStatus::LarguraVariavel(int larguraLista)
{
    // The result is half of what the fixed 360 pixels leave, less 10. A 900-pixel list gives (900
    // − 360) / 2 − 10 = 260, and any list narrower than 360 gives a negative number.
    return qRound((larguraLista - kColunasFixas) / 2.0) - 10;
}

void ListaStatus::pinta(QTreeWidgetItem *item, const LinhaStatus &linha)
{
    const QString textos[QuantidadeColunas] = {linha.arquivo, linha.descricao, linha.linhas,
                                               linha.data,    linha.tamanho,   linha.caminho};
    // The row's own index picks its colour. In adiciona the item is already in the list, so row 0
    // gets the light yellow and row 1 the green.
    const QColor fundo = CorDaLinha(indexOfTopLevelItem(item));
    for (int i = 0; i < QuantidadeColunas; ++i) {
        item->setText(i, textos[i]);
        item->setTextAlignment(i, kColunas[i].alinhamento | Qt::AlignVCenter);
        item->setBackground(i, fundo);
        item->setForeground(i, QColor(Qt::black));
    }
    item->setToolTip(SalvoEm, linha.caminho);
    item->setIcon(ArquivoGerado, ImagemDoStatus(linha.imagem));
    // The image number is stored beside the icon so that imagem() can return it, since the icon
    // cannot be read back.
    item->setData(ArquivoGerado, Qt::UserRole, int(linha.imagem));
}

void ListaStatus::adiciona(const LinhaStatus &linha)
{
    auto *item = new QTreeWidgetItem(this);
    pinta(item, linha);
    setCurrentItem(item);
    scrollToItem(item);
}

void ListaStatus::atualiza(int indice, const LinhaStatus &linha)
{
    // topLevelItem gives null for an index out of range, and then nothing is painted.
    if (QTreeWidgetItem *item = topLevelItem(indice))
        pinta(item, linha);
}

ImagemStatus ListaStatus::imagem(int indice) const
{
    const QTreeWidgetItem *item = topLevelItem(indice);
    // A missing row reads as NenhumaInformacao instead of failing.
    return item ? ImagemStatus(item->data(ArquivoGerado, Qt::UserRole).toInt())
                : ImagemStatus::NenhumaInformacao;
}

QString ListaStatus::texto(int indice, Coluna coluna) const
{
    const QTreeWidgetItem *item = topLevelItem(indice);
    return item ? item->text(coluna) : QString();
}

void ListaStatus::resizeEvent(QResizeEvent *evento)
{
    QTreeWidget::resizeEvent(evento);
    // The event carries the viewport's size; the rule is about the whole list.
    const int variavel = qMax(40, LarguraVariavel(width()));
    setColumnWidth(Descricao, variavel);
    setColumnWidth(SalvoEm, variavel);
}

LegendaStatus::LegendaStatus(QWidget *pai) : QWidget(pai)
{
    auto *linha = new QHBoxLayout(this);
    linha->setContentsMargins(2, 0, 2, 0);
    linha->setSpacing(6);
    // Each image appears as a 16-pixel picture followed by its caption, with 14 pixels of space
    // before the next pair.
    for (ImagemStatus imagem : kImagens) {
        auto *figura = new QLabel(this);
        figura->setPixmap(PixmapDoStatus(imagem, 16));
        auto *legenda = new QLabel(LegendaDoStatus(imagem), this);
        // The object name carries the image's number, so a caption can be found with findChild.
        legenda->setObjectName(QStringLiteral("legenda%1").arg(int(imagem)));
        linha->addWidget(figura);
        linha->addWidget(legenda);
        linha->addSpacing(14);
    }
    // The stretch after the last pair keeps the legend packed to the left.
    linha->addStretch();
}

} // namespace tcmce
