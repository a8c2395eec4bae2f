// The error report: the run's log grouped by file (TIPO) and, inside, by field or
// check (ID), in the log's own order, so a log sorted in the window prints that way.

#include "reports/banda.h"
#include "reports/comum.h"

namespace tcmce {

namespace {

using namespace bandas;

// Labels are bold and values plain, both at 9 points; a label and its value share a line in
// Entrada.
const Fonte kRotulo{9.0, true};
const Fonte kValor{9.0};
// Labels sit in the box from 2 mm to this column, and values take the rest of the usable width:
// 175 - 34 = 141 mm.
constexpr double kColunaValor = 34.0;

// Only the page counter changes from page to page. It has its own box in the right quarter, and
// the texts below start at the fixed y = 7.5, so the band's height does not depend on the page.
Banda Cabecalho(const DadosCliente &cliente, const QString &exercicio, int pagina, int total)
{
    const double w = kLarguraUtil;
    Banda b;
    b.texto(0, 0, w * 0.75, QStringLiteral("RELATORIO DE ERROS - EXPORTAÇÃO SIM"), {13.0, true});
    b.texto(w * 0.75, 0.8, w * 0.25, QStringLiteral("Página %1 de %2").arg(pagina).arg(total), {8.0},
            Alinha::Direita);
    // Each texto() returns the height it took, so a client name or address that wraps pushes the
    // lines under it down.
    double y = 7.5;
    y += b.texto(0, y, w, QStringLiteral("Exercício: ") + exercicio, {10.0});
    y += 2;
    y += b.texto(0, y, w, cliente.CLNT1, {10.0, true});
    y += b.texto(0, y, w, cliente.ENDERE, kValor);
    y += b.texto(0, y, w, cliente.CGC, kValor);
    // The rule lies 1.5 mm under the last text, and the band ends 4 mm under it, leaving 2.5 mm
    // clear below the rule.
    b.linha(0, y + 1.5, w, 0.5);
    b.alturaMinima(y + 4);
    return b;
}

// The footer is the same rule on every page; it ignores the page number and count it is given.
Banda Rodape()
{
    Banda b;
    b.linha(0, 3, kLarguraUtil, 0.5);
    return b;
}

// The ID group's header: a frame with the file and the field.
Banda CabecalhoDoId(const TabelaLocal &log, int linha)
{
    const double w = kLarguraUtil;
    const double y = 3.5;
    Banda b;
    // The label and its value share a line, and the taller of the two counts. A TIPO that wraps in
    // its 80 mm box therefore moves the bottom of the frame.
    const double hTipo = std::max(b.texto(2, y, 11, QStringLiteral("Tipo:"), kRotulo),
                                  b.texto(13, y, 80, Campo(log, linha, "TIPO"), kValor));
    const double hId = std::max(b.texto(96, y, 8, QStringLiteral("ID:"), kRotulo),
                                b.texto(103, y, w - 105, Campo(log, linha, "ID"), kValor));
    // The frame runs from 2.5 mm down to 1.2 mm under the tallest text. The band is 1 mm taller
    // than that, so the next band does not touch the frame.
    const double fundo = y + std::max(hTipo, hId) + 1.2;
    b.moldura(QRectF(0, 2.5, w, fundo - 2.5), 0.3);
    b.alturaMinima(fundo + 1);
    return b;
}

Banda Entrada(const TabelaLocal &log, int linha)
{
    const double w = kLarguraUtil - kColunaValor;
    const QString seq = log.valor(linha, QStringLiteral("SEQ")).toString();
    const struct {
        const char *rotulo;
        QString valor;
    } campos[] = {
        {"Erro:", Campo(log, linha, "ERRO")},
        {"Solução:", Campo(log, linha, "SOLUCAO")},
        {"Campo:", seq},
        {"Valor do Campo:", Campo(log, linha, "CORRIGIR")},
    };
    Banda b;
    double y = 1.2;
    // Only the value's height advances y. A message that wraps over several lines pushes the next
    // label down.
    for (const auto &c : campos) {
        b.texto(2, y, kColunaValor - 2, QString::fromUtf8(c.rotulo), kRotulo);
        y += b.texto(kColunaValor, y, w, c.valor, kValor);
    }
    // A thin separator runs under the values only, starting at the value column.
    b.linha(kColunaValor, y + 1.2, w, 0.1);
    b.alturaMinima(y + 1.5);
    return b;
}

} // namespace

std::unique_ptr<Relatorio> RelErros(const TabelaLocal &log, const DadosCliente &cliente,
                                    const QString &exercicio)
{
    Documento doc;
    doc.cabecalho = [cliente, exercicio](int pagina, int total) {
        return Cabecalho(cliente, exercicio, pagina, total);
    };
    doc.rodape = [](int, int) { return Rodape(); };

    // At most two groups are open at once: the TIPO group and, inside it, the ID group.
    int grupos = 0; // open groups: TIPO, then ID
    // fecha(ate) closes groups until `ate` remain: fecha(0) closes both, fecha(1) closes only the
    // ID group.
    auto fecha = [&](int ate) {
        for (; grupos > ate; --grupos)
            doc.fechaGrupo();
    };
    QString tipoAnterior, idAnterior;
    for (int i = 0; i < log.quantidade(); ++i) {
        const QString tipo = Campo(log, i, "TIPO");
        const QString id = Campo(log, i, "ID");
        // The first row always opens a group. Without i == 0, a first row with an empty TIPO would
        // equal the empty tipoAnterior and open none.
        const bool novoTipo = i == 0 || tipo != tipoAnterior;
        if (novoTipo) {
            fecha(0);
            doc.abreGrupo();
            ++grupos;
        }
        // A new TIPO also forces a new ID group, so rows (A, 1) then (B, 1) print two ID headers.
        if (novoTipo || id != idAnterior) {
            fecha(1);
            doc.abreGrupo();
            ++grupos;
            // The header is kept with the next band, so it is never left alone at the foot of a
            // page.
            doc.adiciona(CabecalhoDoId(log, i), true);
        }
        doc.adiciona(Entrada(log, i));
        tipoAnterior = tipo;
        idAnterior = id;
    }
    // With an empty log nothing was opened and no band was added. The printout is still one page,
    // with its header and footer.
    fecha(0);
    return std::make_unique<RelatorioEmBandas>(doc);
}

} // namespace tcmce
