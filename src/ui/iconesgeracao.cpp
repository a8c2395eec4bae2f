/*
 * Draws the button icons in code, without image files. Each Desenha function paints one picture on
 * a 16-by-16 coordinate grid. Desenha picks that function from a table indexed by the IconeBotao
 * value, and DesenhaNaGrade scales the painter to the requested side and paints into a transparent
 * pixmap. IconeDoBotao gathers 16, 24 and 32 pixel renderings into one QIcon, so Qt can pick the
 * closest size for each button.
 */
#include "ui/iconesgeracao.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tcmce {

namespace {

// Every picture is drawn on a 16 x 16 grid and scaled to the size asked for.
void DesenhaGerar(QPainter &p)
{
    const QColor verde(0x2E, 0x9E, 0x44);
    // Pen widths are in grid units, so this 0.8 becomes 1.2 pixels at side 24.
    p.setPen(QPen(verde.darker(135), 0.8));
    p.setBrush(verde);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QPainterPath seta;
    seta.moveTo(6.3, 4.6);
    seta.lineTo(11.6, 8);
    seta.lineTo(6.3, 11.4);
    seta.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(seta);
}

void DesenhaCancelar(QPainter &p)
{
    const QColor vermelho(0xD9, 0x30, 0x25);
    p.setPen(QPen(vermelho.darker(135), 0.8));
    p.setBrush(vermelho);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 5, 6, 6));
}

void DesenhaImprimir(QPainter &p)
{
    const QPen contorno(QColor(0x44, 0x4A, 0x50), 0.9);
    p.setPen(contorno);
    p.setBrush(Qt::white);
    // The two white rectangles are drawn before and after the grey body, so the body hides the
    // lower part of the incoming sheet and the printed page lies over the body.
    p.drawRect(QRectF(4, 1.5, 8, 5)); // paper going in
    p.setBrush(QColor(0x7A, 0x86, 0x90));
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 9.5, 8, 5)); // printed page
    p.setPen(QPen(QColor(0x7A, 0x86, 0x90), 0.8));
    p.drawLine(QPointF(5.5, 11.5), QPointF(10.5, 11.5));
    p.drawLine(QPointF(5.5, 13), QPointF(9.5, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7C, 0xD9, 0x5C));
    p.drawEllipse(QPointF(12.3, 7.5), 0.8, 0.8);
}

void DesenhaPesquisar(QPainter &p)
{
    p.setPen(QPen(QColor(0x2F, 0x4F, 0x6F), 1.8));
    p.setBrush(QColor(0xDD, 0xEE, 0xFF));
    p.drawEllipse(QPointF(6.5, 6.5), 4.3, 4.3);
    p.setPen(QPen(QColor(0x2F, 0x4F, 0x6F), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.8, 9.8), QPointF(14, 14));
}

void DesenhaPasta(QPainter &p)
{
    const QColor amarelo(0xF2, 0xC1, 0x4E);
    p.setPen(QPen(amarelo.darker(150), 0.8));
    p.setBrush(amarelo.darker(110));
    QPainterPath fundo;
    fundo.moveTo(1.5, 3);
    fundo.lineTo(6, 3);
    fundo.lineTo(7.5, 4.5);
    fundo.lineTo(14.5, 4.5);
    fundo.lineTo(14.5, 13.5);
    fundo.lineTo(1.5, 13.5);
    fundo.closeSubpath();
    p.drawPath(fundo);
    p.setBrush(amarelo);
    p.drawRect(QRectF(1.5, 6.5, 13, 7));
}

QPixmap Desenha(IconeBotao icone, int lado)
{
    using Desenho = void (*)(QPainter &);
    // The table is indexed by the enum's integer value, so its order must follow the IconeBotao
    // declaration, and only indices 0 to 4 have an entry.
    constexpr Desenho kDesenhos[] = {DesenhaGerar, DesenhaCancelar, DesenhaImprimir, DesenhaPesquisar,
                                     DesenhaPasta};
    return DesenhaNaGrade(lado, kDesenhos[int(icone)]);
}

} // namespace

QPixmap DesenhaNaGrade(int lado, void (*desenho)(QPainter &p))
{
    QPixmap pixmap(lado, lado);
    // A new QPixmap's contents are undefined, so it is cleared to transparent before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 16-unit grid onto the requested side, e.g. side 24 gives a factor of 1.5, so the
    // circle at (1, 1, 14, 14) covers 1.5 to 22.5 pixels.
    p.scale(lado / 16.0, lado / 16.0);
    desenho(p);
    return pixmap;
}

QIcon IconeDoBotao(IconeBotao icone)
{
    QIcon resultado;
    // Each size is drawn separately from the vectors rather than scaled from one bitmap, so the
    // larger icons stay sharp.
    for (int lado : {16, 24, 32})
        resultado.addPixmap(Desenha(icone, lado));
    return resultado;
}

} // namespace tcmce
