#pragma once
// A small banded-report layer. A band holds texts, rules and frames placed in
// millimetres from its top-left corner; a document lists its bands in reading order,
// with the page header and footer and the ranges of bands to keep together; pagination
// places the bands on A4 portrait pages, which are then painted or read back as text.
// Texts are measured and word-wrapped once, when the band is built, so the lines painted
// are exactly the lines measured, and textoDasPaginas() reports what is on paper.

#include "reports/relatorios.h"

#include <QRectF>
#include <QStringList>
#include <QVector>
#include <functional>

class QFont;

namespace tcmce::bandas {

// A4 portrait sheet and its margins, in millimetres.
inline constexpr double kLarguraFolha = 210.0;
inline constexpr double kAlturaFolha = 297.0;
inline constexpr double kMargemEsquerda = 20.0;
inline constexpr double kMargemDireita = 15.0;
inline constexpr double kMargemSuperior = 12.0;
inline constexpr double kMargemInferior = 12.0;
inline constexpr double kLarguraUtil = kLarguraFolha - kMargemEsquerda - kMargemDireita;

struct Fonte {
    double pontos = 9.0;
    bool negrito = false;
    bool italico = false;
    bool monoespacada = false;
};
QFont FonteQt(const Fonte &fonte);

enum class Alinha { Esquerda, Centro, Direita, Justificado };

struct Elemento {
    enum class Tipo { Texto, Linha, Moldura };
    Tipo tipo = Tipo::Texto;
    QRectF area;            // mm from the band's top-left corner
    QString texto;          // the whole text, as textoDasPaginas() reports it
    QStringList linhas;     // the text after word wrap, one entry per painted line
    double alturaLinha = 0; // mm between painted lines
    Fonte fonte;
    Alinha alinha = Alinha::Esquerda;
    double espessura = 0.25; // pen of rules and frames, mm
};

class Banda {
public:
    // A text in a box `largura` wide whose top-left corner is (x, y); wrapped at words
    // when it does not fit on one line, the band growing to hold it. Returns the height
    // taken. An empty text takes one line and paints nothing.
    double texto(double x, double y, double largura, const QString &texto, const Fonte &fonte = {},
                 Alinha alinha = Alinha::Esquerda);
    void linha(double x, double y, double largura, double espessura = 0.25);
    void moldura(const QRectF &area, double espessura = 0.25);
    // Blank space under the contents: the band is at least this tall.
    void alturaMinima(double altura);

    double altura() const { return m_altura; }
    const QVector<Elemento> &elementos() const { return m_elementos; }

private:
    void cobre(double fundo);

    QVector<Elemento> m_elementos;
    double m_altura = 0.0;
};

class Documento {
public:
    // Builds the band for a page; its height must not depend on the page.
    using GeraBanda = std::function<Banda(int pagina, int totalPaginas)>;

    GeraBanda cabecalho;
    // False: a last page that is not also the first goes without the page header.
    bool cabecalhoNaUltimaPagina = true;
    GeraBanda rodape;

    // comProxima: never left alone at the foot of a page (a group header, a title).
    void adiciona(Banda banda, bool comProxima = false);
    // The bands added between these two start on a new page when they do not fit on the
    // current one but would fit on an empty one. Groups may nest.
    void abreGrupo();
    void fechaGrupo();

    struct Intervalo {
        int inicio = 0, fim = 0; // bands [inicio, fim)
    };
    const QVector<Banda> &bandas() const { return m_bandas; }
    const QVector<bool> &comProxima() const { return m_comProxima; }
    const QVector<Intervalo> &grupos() const { return m_grupos; }

private:
    QVector<Banda> m_bandas;
    QVector<bool> m_comProxima;
    QVector<Intervalo> m_grupos;
    QVector<int> m_abertos;
};

struct BandaPosta {
    Banda banda;
    double topo = 0.0; // mm from the top edge of the sheet
};
using Pagina = QVector<BandaPosta>;

// At least one page, also for a document without bands (header and footer only).
QVector<Pagina> Paginacao(const Documento &documento);
QStringList TextoDasPaginas(const QVector<Pagina> &paginas);
// Throws ErroExecucao when the device cannot be painted on.
void Desenha(const QVector<Pagina> &paginas, QPagedPaintDevice &destino);

// A printout whose pages were laid out once, when it was built.
class RelatorioEmBandas : public Relatorio {
public:
    explicit RelatorioEmBandas(const Documento &documento);
    void desenha(QPagedPaintDevice &destino) const override;
    QStringList textoDasPaginas() const override;

private:
    QVector<Pagina> m_paginas;
};

} // namespace tcmce::bandas
