// The labels for the original disk and its backup, on one page, to be cut out.

#include "reports/banda.h"
#include "reports/comum.h"

namespace tcmce {

namespace {

using namespace bandas;

// The label is 130 mm wide and centred in the 175 mm usable width, so its frame starts at 22.5 mm.
constexpr double kLarguraEtiqueta = 130.0;
constexpr double kMargemInterna = 5.0;

Banda Instrucoes()
{
    Banda b;
    // The first y is the height of the title, so the instructions start right under it.
    double y =
        b.texto(0, 0, kLarguraUtil, QStringLiteral("ETIQUETAS A SEREM COLADAS NOS DISCOS"), {12.0, true});
    y += 2;
    for (const QString &instrucao : {QStringLiteral(" - responsável deve assinar nos locais indicados "),
                                     QStringLiteral(" - recortar as etiquetas abaixo, nas bordas das linhas"),
                                     QStringLiteral(" - colar nos discos gerados, se for o caso")})
        y += b.texto(0, y, kLarguraUtil, instrucao, {10.0});
    // 8 mm of blank space separate the instructions from the first label.
    b.alturaMinima(y + 8);
    return b;
}

// One framed label; `disco` says which disk it is for (original or backup).
Banda Etiqueta(const TabelaLocal &etiqueta, const QString &disco)
{
    // The frame's left edge is (175 - 130) / 2 = 22.5 mm. The texts start 5 mm inside it, at x =
    // 27.5 mm, in a box 120 mm wide.
    const double esquerda = (kLarguraUtil - kLarguraEtiqueta) / 2;
    const double x = esquerda + kMargemInterna;
    const double w = kLarguraEtiqueta - 2 * kMargemInterna;
    Banda b;
    double y = kMargemInterna;
    y += b.texto(x, y, w, Campo(etiqueta, 0, "MUNICIPIO"), {11.0, true}, Alinha::Centro);
    y += b.texto(x, y, w, Campo(etiqueta, 0, "ENTIDADE"), {10.0}, Alinha::Centro);
    y += 3;
    y += b.texto(x, y, w, QStringLiteral("arquivos contidos no disco"), {8.5, false, true});
    y += 1;
    // The list is aligned with blanks: a fixed-pitch font keeps its columns.
    y += b.texto(x, y, w, Campo(etiqueta, 0, "LISTA"), {9.0, false, false, true});
    // 16 mm of blank space above the line leave room to sign.
    y += 16;
    const double larguraAssinatura = 90;
    // The 90 mm signature line is centred in the 120 mm text box: it starts 15 mm to the right of
    // x.
    b.linha(x + (w - larguraAssinatura) / 2, y, larguraAssinatura);
    y += 1;
    y += b.texto(x, y, w, Campo(etiqueta, 0, "PREFEITO"), {9.0}, Alinha::Centro);
    y += 4;
    y += b.texto(x, y, w, disco, {10.0, true}, Alinha::Centro);
    // The frame starts at the band's top and ends one inner margin under the disk name.
    b.moldura(QRectF(esquerda, 0, kLarguraEtiqueta, y + kMargemInterna), 0.4);
    // The 12 mm left under the frame separate the two labels for cutting.
    b.alturaMinima(y + kMargemInterna + 12);
    return b;
}

} // namespace

std::unique_ptr<Relatorio> RelEtiqueta(const TabelaLocal &etiqueta)
{
    Documento doc;
    // With no rows, only a centred message is printed. No header or footer is set for this report.
    if (etiqueta.quantidade() == 0) {
        Banda vazio;
        vazio.texto(0, 0, kLarguraUtil, QStringLiteral("Nenhuma informação para impressão."), {10.0},
                    Alinha::Centro);
        doc.adiciona(vazio);
        return std::make_unique<RelatorioEmBandas>(doc);
    }
    doc.adiciona(Instrucoes());
    // Both labels are built from row 0; only the disk name at the bottom differs between them.
    doc.adiciona(Etiqueta(etiqueta, Campo(etiqueta, 0, "DISCO")));
    doc.adiciona(Etiqueta(etiqueta, Campo(etiqueta, 0, "BACKUP")));
    return std::make_unique<RelatorioEmBandas>(doc);
}

} // namespace tcmce
