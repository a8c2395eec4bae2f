/*
 * Lays out and prints band-based reports. A Banda records text, line and frame elements in
 * millimetres and grows its height to cover them, with text wrapped on a measuring image of fixed
 * resolution. A Documento lists the bands, which band must stay with the next one, and nested
 * groups. Paginacao cuts the bands into A4 pages around the header and footer callbacks, and
 * Desenha paints those pages through Escala. TextoDasPaginas rebuilds each page's text from the
 * same layout.
 */
#include "reports/banda.h"

#include "data/erros.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace tcmce::bandas {

namespace {

constexpr double kMmPorPolegada = 25.4;

// Texts are measured on a fine-grained image so that the wrap found here holds on any
// device: fonts are unhinted, so their advances scale with the resolution.
const QImage &DispositivoDeMedida()
{
    static const QImage imagem = [] {
        constexpr double kDpi = 1200.0;
        QImage i(8, 8, QImage::Format_RGB32);
        // QImage stores resolution per metre: 1200 / 25.4 * 1000 ≈ 47244 dots per metre, which
        // logicalDpiX reads back as 1200.
        const int pontosPorMetro = qRound(kDpi / kMmPorPolegada * 1000.0);
        i.setDotsPerMeterX(pontosPorMetro);
        i.setDotsPerMeterY(pontosPorMetro);
        return i;
    }();
    return imagem;
}

double PixelsParaMm(double pixels)
{
    // At 1200 dpi, 1200 pixels give 1200 * 25.4 / 1200 = 25.4 mm.
    return pixels * kMmPorPolegada / DispositivoDeMedida().logicalDpiX();
}

struct TextoQuebrado {
    QStringList linhas;
    double alturaLinha = 0;
};

TextoQuebrado Quebra(const QString &texto, const QFont &fonte, double larguraMm)
{
    const QImage &medida = DispositivoDeMedida();
    QString corrido = texto;
    // Breaks become Unicode line separators so QTextLayout breaks inside a single paragraph. CRLF
    // is folded first so it yields one break, not two.
    corrido.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QChar::LineSeparator);

    QTextLayout layout(corrido, fonte, &medida);
    QTextOption opcao;
    // A word wider than the box is split anywhere instead of overflowing it.
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opcao);
    const double larguraPx = larguraMm * medida.logicalDpiX() / kMmPorPolegada;

    TextoQuebrado resultado;
    layout.beginLayout();
    for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
        linha.setLineWidth(larguraPx);
        QString parte = corrido.mid(linha.textStart(), linha.textLength());
        // The separator that caused the break is not kept in the stored line.
        parte.remove(QChar::LineSeparator);
        // Blanks at the end of a wrapped line are not painted; leading ones are (lists
        // aligned with blanks keep their look).
        while (!parte.isEmpty() && parte.back().isSpace())
            parte.chop(1);
        resultado.linhas << parte;
    }
    layout.endLayout();
    // Every line of the element gets the same height: the font's line spacing on the measuring
    // image, converted to mm.
    resultado.alturaLinha = PixelsParaMm(QFontMetricsF(fonte, &medida).lineSpacing());
    return resultado;
}

// Visual lines of a band: texts whose first lines share the same height on paper, in
// reading order (top to bottom, then left to right).
QStringList LinhasVisuais(const Banda &banda)
{
    QVector<const Elemento *> textos;
    for (const Elemento &e : banda.elementos())
        if (e.tipo == Elemento::Tipo::Texto && !e.texto.isEmpty())
            textos << &e;
    // The sort is stable, so texts with equal tops keep the order in which they were added.
    std::stable_sort(textos.begin(), textos.end(),
                     [](const Elemento *a, const Elemento *b) { return a->area.top() < b->area.top(); });

    QStringList linhas;
    QVector<const Elemento *> atual;
    auto fecha = [&] {
        std::stable_sort(atual.begin(), atual.end(), [](const Elemento *a, const Elemento *b) {
            return a->area.left() < b->area.left();
        });
        QStringList partes;
        for (const Elemento *e : atual)
            partes << e->texto;
        // Texts on the same visual line are joined by a tab, left to right.
        linhas << partes.join(u'\t');
        atual.clear();
    };
    for (const Elemento *e : textos) {
        // A text joins the open line while its top is within half of the first element's line
        // height. With 4 mm lines and a first top of 10.0, a top of 11.9 joins and 12.1 closes the
        // line.
        if (!atual.isEmpty() && e->area.top() > atual.first()->area.top() + atual.first()->alturaLinha / 2)
            fecha();
        atual << e;
    }
    if (!atual.isEmpty())
        fecha();
    return linhas;
}

// Millimetres on the sheet to pixels of the device, whose origin is the corner of its
// printable area.
class Escala {
public:
    explicit Escala(const QPagedPaintDevice &d)
        : m_dpi(d.logicalDpiX()), m_origem(d.pageLayout().paintRectPixels(d.logicalDpiX()).topLeft())
    {
    }
    // At 300 dpi, 25.4 mm gives 300 pixels before the origin is subtracted.
    double x(double mm) const { return mm * m_dpi / kMmPorPolegada - m_origem.x(); }
    double y(double mm) const { return mm * m_dpi / kMmPorPolegada - m_origem.y(); }
    double tamanho(double mm) const { return mm * m_dpi / kMmPorPolegada; }

private:
    int m_dpi;
    QPointF m_origem;
};

Qt::Alignment AlinhamentoQt(Alinha alinha)
{
    switch (alinha) {
    case Alinha::Centro:
        return Qt::AlignHCenter;
    case Alinha::Direita:
        return Qt::AlignRight;
    case Alinha::Esquerda:
    // Justified text is aligned left here; PintaTexto spreads its lines separately.
    case Alinha::Justificado:
        break;
    }
    return Qt::AlignLeft;
}

// Spreads the words of a line over the whole width; returns false when it cannot.
bool PintaJustificada(QPainter &p, const QRectF &caixa, const QString &linha)
{
    const QStringList palavras = linha.split(u' ', Qt::SkipEmptyParts);
    if (palavras.size() < 2)
        return false;
    const QFontMetricsF metricas = p.fontMetrics();
    double ocupado = 0;
    for (const QString &palavra : palavras)
        ocupado += metricas.horizontalAdvance(palavra);
    // Width left over, divided among the gaps: a 100 px box holding three words that take 80 px
    // gives 10 px per gap.
    const double vao = (caixa.width() - ocupado) / double(palavras.size() - 1);
    // When the words don't fit, or the gaps would exceed four spaces, the caller paints the line
    // normally.
    if (vao < 0 || vao > 4 * metricas.horizontalAdvance(u' '))
        return false;
    double x = caixa.left();
    for (const QString &palavra : palavras) {
        p.drawText(QRectF(x, caixa.top(), caixa.width(), caixa.height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, palavra);
        x += metricas.horizontalAdvance(palavra) + vao;
    }
    return true;
}

void PintaTexto(QPainter &p, const Escala &escala, const Elemento &e, const QPointF &origem)
{
    p.setFont(FonteQt(e.fonte));
    const Qt::Alignment horizontal = AlinhamentoQt(e.alinha);
    for (int i = 0; i < e.linhas.size(); ++i) {
        const double topo = origem.y() + e.area.top() + i * e.alturaLinha;
        const QRectF caixa(escala.x(origem.x() + e.area.left()), escala.y(topo),
                           escala.tamanho(e.area.width()), escala.tamanho(e.alturaLinha));
        // The last line of a justified text, and any line PintaJustificada refuses, is painted
        // left aligned.
        const bool ultima = i == e.linhas.size() - 1;
        if (e.alinha == Alinha::Justificado && !ultima && PintaJustificada(p, caixa, e.linhas.at(i)))
            continue;
        p.drawText(caixa, horizontal | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, e.linhas.at(i));
    }
}

void PintaBanda(QPainter &p, const Escala &escala, const BandaPosta &posta)
{
    // Element areas are relative to the left margin and to the band's top on the page.
    const QPointF origem(kMargemEsquerda, posta.topo);
    for (const Elemento &e : posta.banda.elementos()) {
        if (e.tipo == Elemento::Tipo::Texto) {
            PintaTexto(p, escala, e, origem);
            continue;
        }
        // Stroke thickness is converted from mm to device pixels.
        p.setPen(QPen(Qt::black, escala.tamanho(e.espessura)));
        p.setBrush(Qt::NoBrush);
        const QRectF area = e.area.translated(origem);
        const QRectF pixels(QPointF(escala.x(area.left()), escala.y(area.top())),
                            QPointF(escala.x(area.right()), escala.y(area.bottom())));
        // A Linha has zero height and is drawn along the top edge of its area; every other
        // non-text element is a frame.
        if (e.tipo == Elemento::Tipo::Linha)
            p.drawLine(pixels.topLeft(), pixels.topRight());
        else
            p.drawRect(pixels);
    }
}

} // namespace

QFont FonteQt(const Fonte &fonte)
{
    QFont f(fonte.monoespacada ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    f.setStyleHint(fonte.monoespacada ? QFont::Monospace : QFont::SansSerif);
    f.setPointSizeF(fonte.pontos);
    f.setBold(fonte.negrito);
    f.setItalic(fonte.italico);
    // With no hinting, glyph advances scale with resolution, which the measuring image depends on.
    f.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: a PDF's text must read back (and search) as plain letters.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// ---- Banda ----

double Banda::texto(double x, double y, double largura, const QString &texto, const Fonte &fonte,
                    Alinha alinha)
{
    // The text is wrapped at the band's width with the same font that PintaTexto later sets.
    const TextoQuebrado quebrado = Quebra(texto, FonteQt(fonte), largura);
    // An empty text still reserves one line's height in the band, although no element is stored
    // for it.
    const double altura = quebrado.alturaLinha * double(std::max<qsizetype>(1, quebrado.linhas.size()));
    if (!texto.isEmpty()) {
        Elemento e;
        e.tipo = Elemento::Tipo::Texto;
        e.area = QRectF(x, y, largura, altura);
        e.texto = texto;
        e.linhas = quebrado.linhas;
        e.alturaLinha = quebrado.alturaLinha;
        e.fonte = fonte;
        e.alinha = alinha;
        m_elementos << e;
    }
    cobre(y + altura);
    return altura;
}

void Banda::linha(double x, double y, double largura, double espessura)
{
    Elemento e;
    e.tipo = Elemento::Tipo::Linha;
    e.area = QRectF(x, y, largura, 0);
    e.espessura = espessura;
    m_elementos << e;
    // A line covers its thickness below y.
    cobre(y + espessura);
}

void Banda::moldura(const QRectF &area, double espessura)
{
    Elemento e;
    e.tipo = Elemento::Tipo::Moldura;
    e.area = area;
    e.espessura = espessura;
    m_elementos << e;
    // A frame covers its bottom edge plus the thickness.
    cobre(area.bottom() + espessura);
}

void Banda::alturaMinima(double altura)
{
    cobre(altura);
}

void Banda::cobre(double fundo)
{
    // The height only grows: it is the lowest extent of any element, measured from the band's top
    // at 0.
    m_altura = std::max(m_altura, fundo);
}

// ---- Documento ----

void Documento::adiciona(Banda banda, bool comProxima)
{
    m_bandas << std::move(banda);
    // m_comProxima stays index-aligned with m_bandas; true keeps band i on the same page as band i
    // + 1.
    m_comProxima << comProxima;
}

void Documento::abreGrupo()
{
    // The group starts at the index of the next band to be added. Starts form a stack, so groups
    // can nest.
    m_abertos << int(m_bandas.size());
}

void Documento::fechaGrupo()
{
    // A close without a matching open is ignored. A group spans bands [start, end); one closed
    // with no band added is empty and pagination skips it.
    if (m_abertos.isEmpty())
        return;
    m_grupos << Intervalo{m_abertos.takeLast(), int(m_bandas.size())};
}

// ---- Pagination ----

namespace {

class Paginador {
public:
    Paginador(const Documento &d, double espaco) : m_doc(d), m_espaco(espaco)
    {
        // Prefix sums: m_soma[k] is the height of bands 0 to k-1, so altura(a, b) is the height of
        // bands a to b-1.
        m_soma << 0.0;
        for (const Banda &b : d.bandas())
            m_soma << m_soma.last() + b.altura();
    }

    // Band positions (index, mm from the top of the body) page by page.
    QVector<QVector<QPair<int, double>>> distribui()
    {
        QVector<QVector<QPair<int, double>>> paginas(1);
        double pos = 0;
        auto novaPaginaSe = [&](bool precisa) {
            if (precisa && pos > 0) {
                paginas.append(QVector<QPair<int, double>>());
                pos = 0;
            }
        };
        // A block that fits on an empty page never starts at the foot of another.
        auto bloco = [&](double altura) { novaPaginaSe(pos + altura > m_espaco && altura <= m_espaco); };

        for (int i = 0; i < m_doc.bandas().size(); ++i) {
            // Groups starting at band i, outermost first, and then the chain from i may each push
            // band i to a new page before it is placed.
            for (const Documento::Intervalo &g : gruposDesde(i))
                bloco(altura(g.inicio, g.fim));
            bloco(altura(i, fimDaCadeia(i)));
            const double propria = m_doc.bandas().at(i).altura();
            // A band that overflows moves to a new page. On an empty page (pos 0) it is placed
            // anyway, even when it is taller than the space.
            novaPaginaSe(pos + propria > m_espaco);
            paginas.last().append({i, pos});
            pos += propria;
        }
        return paginas;
    }

private:
    double altura(int inicio, int fim) const { return m_soma.at(fim) - m_soma.at(inicio); }

    int fimDaCadeia(int i) const
    {
        int fim = i + 1;
        // Flags true, true, false starting at band 0 take fim from 1 to 3, so the chain covers
        // bands 0 to 2.
        while (fim < m_doc.bandas().size() && m_doc.comProxima().at(fim - 1))
            ++fim;
        return fim;
    }

    // Groups starting at a band, outermost first.
    QVector<Documento::Intervalo> gruposDesde(int i) const
    {
        QVector<Documento::Intervalo> grupos;
        for (const Documento::Intervalo &g : m_doc.grupos())
            if (g.inicio == i && g.fim > g.inicio)
                grupos << g;
        // Sorted by descending end, so the largest enclosing group is tested first.
        std::sort(grupos.begin(), grupos.end(), [](const auto &a, const auto &b) { return a.fim > b.fim; });
        return grupos;
    }

    const Documento &m_doc;
    double m_espaco;
    QVector<double> m_soma;
};

} // namespace

QVector<Pagina> Paginacao(const Documento &documento)
{
    // The header and footer heights come from a call for page 1 of 1. The body space computed from
    // them is used for every page.
    const double alturaCabecalho = documento.cabecalho ? documento.cabecalho(1, 1).altura() : 0.0;
    const double alturaRodape = documento.rodape ? documento.rodape(1, 1).altura() : 0.0;
    const double espaco = kAlturaFolha - kMargemSuperior - kMargemInferior - alturaCabecalho - alturaRodape;

    const auto distribuicao = Paginador(documento, espaco).distribui();
    const int total = int(distribuicao.size());
    QVector<Pagina> paginas;
    for (int n = 0; n < total; ++n) {
        Pagina pagina;
        double topo = kMargemSuperior;
        // On the last page of a document with more than one page, the header is dropped unless
        // cabecalhoNaUltimaPagina is set, and the body then starts at the top margin. A single
        // page always gets the header.
        const bool semCabecalho = !documento.cabecalhoNaUltimaPagina && total > 1 && n == total - 1;
        if (documento.cabecalho && !semCabecalho) {
            pagina << BandaPosta{documento.cabecalho(n + 1, total), topo};
            topo += alturaCabecalho;
        }
        for (const auto &[indice, pos] : distribuicao.at(n))
            pagina << BandaPosta{documento.bandas().at(indice), topo + pos};
        if (documento.rodape)
            pagina << BandaPosta{documento.rodape(n + 1, total),
                                 kAlturaFolha - kMargemInferior - alturaRodape};
        paginas << pagina;
    }
    return paginas;
}

QStringList TextoDasPaginas(const QVector<Pagina> &paginas)
{
    QStringList textos;
    for (const Pagina &pagina : paginas) {
        QStringList linhas;
        for (const BandaPosta &posta : pagina)
            linhas << LinhasVisuais(posta.banda);
        // A page's lines are joined by newlines, and each page is one entry.
        textos << linhas.join(u'\n');
    }
    return textos;
}

void Desenha(const QVector<Pagina> &paginas, QPagedPaintDevice &destino)
{
    // A4 portrait with zero margins, so the millimetre positions are taken from the sheet's
    // corner.
    destino.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&destino))
        throw ErroExecucao(QStringLiteral("Não foi possível iniciar a impressão."), {},
                           QStringLiteral("Imprimindo o relatório"));
    p.setRenderHint(QPainter::Antialiasing);
    const Escala escala(destino);
    for (int n = 0; n < paginas.size(); ++n) {
        // A new page is started only between pages, never before the first.
        if (n > 0)
            destino.newPage();
        for (const BandaPosta &posta : paginas.at(n))
            PintaBanda(p, escala, posta);
    }
    p.end();
}

// ---- RelatorioEmBandas ----

RelatorioEmBandas::RelatorioEmBandas(const Documento &documento) : m_paginas(Paginacao(documento)) {}

// The pages were computed once in the constructor, and each call paints that same layout.
void RelatorioEmBandas::desenha(QPagedPaintDevice &destino) const
{
    Desenha(m_paginas, destino);
}

QStringList RelatorioEmBandas::textoDasPaginas() const
{
    // Built from the same pages as desenha, so the text follows what is printed.
    return TextoDasPaginas(m_paginas);
}

} // namespace tcmce::bandas
