// The cover letter of a remittance: every file with its line count and totals, the
// entities it covers, the closing and signature blocks and the addressee.

#include "reports/banda.h"
#include "reports/comum.h"

#include <QLocale>
#include <cmath>

namespace tcmce {

namespace {

using namespace bandas;

const Fonte kCorpo{10.0};
const Fonte kCorpoNegrito{10.0, true};
const Fonte kTitulosColunas{8.5, true};
const Fonte kLinha{8.5};
const Fonte kLinhaNegrito{8.5, true};
const Fonte kObs{7.0, false, true};

struct Coluna {
    double x, largura;
};
// Each column starts 1 mm after the previous one ends. The value column takes the rest of the
// width: 175 - 146 = 29 mm.
constexpr Coluna kColGrupo{0.0, 19.0};
constexpr Coluna kColLinhas{20.0, 13.0};
constexpr Coluna kColArquivo{34.0, 25.0};
constexpr Coluna kColDescricao{60.0, 64.0};
constexpr Coluna kColObs{125.0, 20.0};
constexpr Coluna kColValor{146.0, kLarguraUtil - 146.0};

// A small caption shares the baseline of the row's texts.
constexpr double kDescidaObs = 0.55;
constexpr double kRespiro = 0.8; // space above and below a file row

QString DataPorExtenso(const QDate &data)
{
    static const QString meses[] = {
        QStringLiteral("janeiro"), QStringLiteral("fevereiro"), QStringLiteral("março"),
        QStringLiteral("abril"),   QStringLiteral("maio"),      QStringLiteral("junho"),
        QStringLiteral("julho"),   QStringLiteral("agosto"),    QStringLiteral("setembro"),
        QStringLiteral("outubro"), QStringLiteral("novembro"),  QStringLiteral("dezembro")};
    // The result starts with ", " so that Cabecalho can append it straight to the city name. The
    // month name is taken from the array at index month - 1.
    return QStringLiteral(", %1 de %2 de %3").arg(data.day()).arg(meses[data.month() - 1]).arg(data.year());
}

// "#,0.00;-#,0.00" as the Brazilian regional settings write it: 1.234,56 and -1.234,56.
QString ValorBrasileiro(double valor)
{
    // The value is rounded to cents first. For -0.004 this gives -0.0, which compares equal to 0.0
    // and is then replaced by +0.0.
    double centavos = std::round(valor * 100.0) / 100.0;
    if (centavos == 0.0)
        centavos = 0.0; // no "-0,00"
    // The Brazilian locale writes '.' between thousands and ',' before the decimals, so 1234.5
    // gives "1.234,50".
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(centavos, 'f', 2);
}

// Six digits with leading zeros; a larger count keeps all its digits.
QString Linhas(qlonglong linhas)
{
    // The count is padded to a width of 6 with '0': 42 gives "000042", and 1234567 keeps all seven
    // digits.
    return QStringLiteral("%1").arg(linhas, 6, 10, QChar(u'0'));
}

// The page total is not passed in; only the page number is printed, in a fixed box at y = 6 mm.
Banda Cabecalho(const DadosCliente &cliente, const QDate &hoje, int pagina)
{
    const double w = kLarguraUtil;
    Banda b;
    // The texts at the top sit at fixed offsets (0, 6, 14 and 25 mm). From 33 mm on, each text
    // goes under the one before it.
    b.texto(0, 0, w / 2, QStringLiteral("Ofício nº. ______/ _____"), {11.0, true});
    b.texto(w / 2, 0, w / 2, QStringLiteral("1ª. VIA"), kCorpoNegrito, Alinha::Direita);
    b.texto(w / 2, 6, w / 2, QStringLiteral("Página %1").arg(pagina), {8.0}, Alinha::Direita);
    b.texto(0, 14, w, cliente.CID + DataPorExtenso(hoje), kCorpo, Alinha::Direita);
    b.texto(0, 25, w, QStringLiteral("SENHOR PRESIDENTE,"), kCorpoNegrito);
    double y = 33;
    y += b.texto(0, y, w,
                 QStringLiteral("Envio ao T.C.M. o conteúdo da documentação do município de ") + cliente.CID +
                     QStringLiteral(" através de arquivos digitais gravados em mídia eletrônica, em "
                                    "conformidade com o artigo 42 da Constituição Estadual. As mídias "
                                    "originais e as cópias de segurança, em igual quantidade, "
                                    "identificadas, respectativamente, por ORIGINAL e BACKUP, armazenam o "
                                    "seguinte conteúdo:"),
                 kCorpo, Alinha::Justificado);
    y += 4;
    y += b.texto(
        0, y, w,
        QStringLiteral("OBS.: Envio do tipo DOCUMENTAÇÃO MENSAL ( conforme manual do SIM 2011, item 4.7)"),
        {9.0});
    y += 5;
    const struct {
        Coluna coluna;
        const char *titulo;
        Alinha alinha;
    } titulos[] = {
        {kColGrupo, "Arquivos por Grupo", Alinha::Esquerda},
        {kColLinhas, "Nº lin.", Alinha::Esquerda},
        {kColArquivo, "Nome Arquivo", Alinha::Esquerda},
        {kColDescricao, "Descrição do Arquivo", Alinha::Esquerda},
        {kColValor, "Somatório", Alinha::Direita},
    };
    // All the column titles share one y. The tallest of them decides where the rule goes, so a
    // title that wraps stays above it.
    double alturaTitulos = 0;
    for (const auto &t : titulos)
        alturaTitulos =
            std::max(alturaTitulos, b.texto(t.coluna.x, y, t.coluna.largura, QString::fromUtf8(t.titulo),
                                            kTitulosColunas, t.alinha));
    b.linha(0, y + alturaTitulos + 0.8, w, 0.4);
    // The band ends 0.7 mm under the rule. The first file row follows directly, with no group rule
    // before it.
    b.alturaMinima(y + alturaTitulos + 1.5);
    return b;
}

// VALOR and OBS of a row, in the last two columns; returns the height taken.
double TotalDaLinha(Banda &b, double y, const TabelaLocal &oficio, int linha)
{
    // The caption is painted but its height is not counted; the function returns only the height
    // of the value.
    b.texto(kColObs.x, y + kDescidaObs, kColObs.largura, Campo(oficio, linha, "OBS"), kObs, Alinha::Direita);
    return b.texto(kColValor.x, y, kColValor.largura,
                   ValorBrasileiro(oficio.valor(linha, QStringLiteral("VALOR")).toDouble()), kLinha,
                   Alinha::Direita);
}

// The file group's header, from its first row.
Banda LinhaDoArquivo(const TabelaLocal &oficio, int linha, bool mostraTipo)
{
    const double y = kRespiro;
    Banda b;
    // TIPO is shown only on the first file row of its group.
    if (mostraTipo)
        b.texto(kColGrupo.x, y, kColGrupo.largura, Campo(oficio, linha, "TIPO"), kLinhaNegrito);
    // A missing LINHAS reads as 0 and prints "000000".
    b.texto(kColLinhas.x, y, kColLinhas.largura,
            Linhas(oficio.valor(linha, QStringLiteral("LINHAS")).toLongLong()), kLinha);
    b.texto(kColArquivo.x, y, kColArquivo.largura, Campo(oficio, linha, "ARQUIVO"), kLinha);
    b.texto(kColDescricao.x, y, kColDescricao.largura, Campo(oficio, linha, "DESCRICAO"), kLinha);
    // The total is printed when VALOR is positive or ORDEM is 2. A zero value with ORDEM 2 prints
    // "0,00"; with any other ORDEM, the last two columns stay empty.
    const bool comValor = oficio.valor(linha, QStringLiteral("VALOR")).toDouble() > 0 ||
                          oficio.valor(linha, QStringLiteral("ORDEM")).toInt() == 2;
    if (comValor)
        TotalDaLinha(b, y, oficio, linha);
    // altura() is the bottom of the tallest text. kRespiro is added under it so that the row has
    // the same space below as above.
    b.alturaMinima(b.altura() + kRespiro);
    return b;
}

// A further total of the file (ORDEM above 2) on a line of its own.
Banda LinhaDeTotal(const TabelaLocal &oficio, int linha)
{
    // The total starts at y = 0, with no space above, so it sits close under its file row.
    Banda b;
    TotalDaLinha(b, 0, oficio, linha);
    b.alturaMinima(b.altura() + kRespiro);
    return b;
}

Banda RegraDoGrupo()
{
    Banda b;
    b.linha(0, 0.6, kLarguraUtil, 0.2);
    b.alturaMinima(0.8);
    return b;
}

// Groups by TIPO (a rule before each) and, inside, by ARQUIVO, in the table's order.
void Arquivos(Documento &doc, const TabelaLocal &oficio)
{
    // Only one group is open at a time here, one for each file. A TIPO has only a rule, not a
    // group of its own.
    bool grupoAberto = false;
    auto fechaArquivo = [&] {
        if (grupoAberto)
            doc.fechaGrupo();
        grupoAberto = false;
    };
    QString tipoAnterior, arquivoAnterior;
    for (int i = 0; i < oficio.quantidade(); ++i) {
        const QString tipo = Campo(oficio, i, "TIPO");
        const QString arquivo = Campo(oficio, i, "ARQUIVO");
        const bool novoTipo = i == 0 || tipo != tipoAnterior;
        if (novoTipo) {
            // The previous file's group is closed before the rule is added, so the rule is not
            // kept together with that file.
            fechaArquivo();
            // The first group sits right under the column titles' rule.
            if (i > 0)
                doc.adiciona(RegraDoGrupo(), true);
        }
        // A new TIPO always starts a new file group, even when ARQUIVO is the same as before.
        if (novoTipo || arquivo != arquivoAnterior) {
            fechaArquivo();
            doc.abreGrupo();
            grupoAberto = true;
            doc.adiciona(LinhaDoArquivo(oficio, i, novoTipo));
        } else if (oficio.valor(i, QStringLiteral("ORDEM")).toInt() > 2) {
            doc.adiciona(LinhaDeTotal(oficio, i));
        }
        tipoAnterior = tipo;
        arquivoAnterior = arquivo;
    }
    fechaArquivo();
}

void Entidades(Documento &doc, const TabelaLocal &entidades)
{
    const double w = kLarguraUtil;
    // The title, the names and the lot value form one group. When they fit on an empty page but
    // not on the current one, they all start a new page.
    doc.abreGrupo();
    Banda titulo;
    titulo.linha(0, 3, w, 0.4);
    const double h = titulo.texto(0, 5, w,
                                  QStringLiteral("Unidades Administrativas Munícipais Representadas na "
                                                 "Documentação Descriminada Anteriormente:"),
                                  kCorpoNegrito);
    titulo.linha(0, 5 + h + 0.8, w, 0.2);
    titulo.alturaMinima(5 + h + 2);
    // The title is kept with the first entity name, or with the lot value when there are no
    // entities.
    doc.adiciona(titulo, true);

    for (int i = 0; i < entidades.quantidade(); ++i) {
        Banda linha;
        linha.texto(4, 0.5, w - 4, Campo(entidades, i, "NOME"), kCorpo);
        linha.alturaMinima(linha.altura() + 0.5);
        doc.adiciona(linha);
    }

    Banda lote;
    // The lot value is taken from the last row. With no entities, the label is printed with an
    // empty value.
    const QString valorLote =
        entidades.quantidade() > 0 ? Campo(entidades, entidades.quantidade() - 1, "LOTE") : QString();
    lote.texto(0, 3, 30, QStringLiteral("Valor do Lote:"), kCorpoNegrito);
    lote.texto(30, 3, w - 30, valorLote, kCorpo);
    doc.adiciona(lote);
    doc.fechaGrupo();
}

// A signature line with its captions centred under it; returns the height taken.
double Assinatura(Banda &b, double x, double y, double largura, const QStringList &legendas)
{
    // The captions start 1 mm under the rule, and each caption adds its own height.
    b.linha(x, y, largura, 0.25);
    double altura = 1;
    for (const QString &legenda : legendas)
        altura += b.texto(x, y + altura, largura, legenda, kCorpo, Alinha::Centro);
    return altura;
}

void Encerramento(Documento &doc, const DadosCliente &cliente, const ConfiguracaoOficio &config)
{
    const double w = kLarguraUtil;
    Banda b;
    double y = 8;
    y += b.texto(0, y, w,
                 QStringLiteral("Finalmente, atesto a legitimidade, veracidade e tempestividade das "
                                "informações dos arquivos digitais, constantes nos disquetes aqui "
                                "relacionados."),
                 kCorpo, Alinha::Justificado);
    y += 4;
    y += b.texto(0, y, w, QStringLiteral("Cordialmente,"), kCorpo);

    // 18 mm of blank space are left for signing above the lines.
    y += 18;
    const double larguraAssinatura = 72;
    // The two side signatures are 72 mm wide, one at each edge. Their heights are not used; y
    // moves by a fixed 22 mm instead.
    Assinatura(b, 0, y, larguraAssinatura, {QStringLiteral("Assessoria Contábil")});
    Assinatura(b, w - larguraAssinatura, y, larguraAssinatura, {QStringLiteral("Assessoria de informática")});
    y += 22;
    // A prefeito set in the configuration takes the place of the client's PRE.
    const QString prefeito = config.prefeito.isEmpty() ? cliente.PRE : config.prefeito;
    const double larguraPrefeito = 95;
    // The mayor's line is centred: (175 - 95) / 2 = 40 mm from the left.
    y += Assinatura(b, (w - larguraPrefeito) / 2, y, larguraPrefeito, {prefeito, QStringLiteral("Prefeito")});

    y += 12;
    y += b.texto(0, y, w, QStringLiteral("Exmo. Sr."), kCorpo);
    y += b.texto(0, y, w, config.tituloPresidente, kCorpo);
    y += b.texto(0, y, w, config.presidente, kCorpoNegrito);
    y += b.texto(0, y, w, QStringLiteral("Tribunal de Contas dos Municípios do Estado do Ceará"), kCorpo);
    // The height of this last line is not added, because nothing follows it in the band.
    b.texto(0, y, w, config.enderecoTribunal, kCorpo);
    // The closing, the signatures and the addressee are one band, laid out at fixed offsets from
    // its top.
    doc.adiciona(b);
}

} // namespace

std::unique_ptr<Relatorio> RelOficio(const TabelaLocal &oficio, const TabelaLocal &entidades,
                                     const DadosCliente &cliente, const ConfiguracaoOficio &config,
                                     const QDate &hoje)
{
    Documento doc;
    // The lambda keeps its own copies of the client and the date; the page total it receives is
    // ignored.
    doc.cabecalho = [cliente, hoje](int pagina, int) { return Cabecalho(cliente, hoje, pagina); };
    // When the letter runs to more than one page, the last page is printed without the header.
    doc.cabecalhoNaUltimaPagina = false;
    // The order of these calls is the reading order: files, then entities, then the closing.
    Arquivos(doc, oficio);
    Entidades(doc, entidades);
    Encerramento(doc, cliente, config);
    return std::make_unique<RelatorioEmBandas>(doc);
}

} // namespace tcmce
