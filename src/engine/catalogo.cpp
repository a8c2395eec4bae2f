/*
 * Holds the fixed tables the generation works from: the 66 SIM file types, the twelve document
 * groups that bundle them, and the texts of the reference, responsibility and sending-kind boxes.
 * Each table is a function-local static, built on the first call and returned by reference, so the
 * references stay valid for the whole process. Group entries list catalog codes that
 * ItemDoCatalogo resolves back to items. The due rules compare an item's letter strings with the
 * codes chosen in the boxes, which are derived from the box indexes.
 */
#include "engine/catalogo.h"

#include <algorithm>
#include <string_view>

namespace tcmce {

// Prefix and extension are plain ASCII literals, so QLatin1String reads them directly; the
// description goes through Descricao so its accented letters survive.
QString ItemCatalogo::ItemLista() const
{
    return QLatin1String(prefixo) + u'.' + QLatin1String(extensao) + u' ' + QString::number(codigo) + u'-' +
           Descricao();
}

// Entries are sorted by code and each code appears once, so ItemDoCatalogo finds at most one
// match. ResponsavelAceito and TipoAceito search the responsibility and kind strings letter by
// letter, so the order of the letters carries no meaning.
const QVector<ItemCatalogo> &Catalogo()
{
    // code, prefix, extension, responsibilities (P = PR, C = CA, U = UG),
    // kinds of sending (O, M, E, A), description as shown everywhere.
    // clang-format off
    static const QVector<ItemCatalogo> itens{
    {101, "GE", "BAS", "PC", "OEA", u"GESTORES"},
    {103, "OR", "BAS", "P", "OA", u"ÓRGÃOS"},
    {104, "UO", "BAS", "P", "OA", u"UNIDADES ORÇAMENTÁRIAS"},
    {106, "CB", "BAS", "PCU", "OEA", u"CONTAS BANCÁRIAS DO MUNICÍPIO"},
    {107, "XC", "BAS", "PC", "OE", u"CONTAS EXTRA-ORÇAMENTÁRIAS"},
    {108, "UG", "BAS", "PC", "OEA", u"UNIDADES GESTORAS"},
    {109, "OD", "BAS", "PC", "OEA", u"ORDENADORES DE DESPESAS"},
    {200, "DO", "ORC", "P", "O", u"DADOS DO ORÇAMENTO"},
    {201, "RE", "ORC", "P", "O", u"ORÇAMENTO DE RECEITAS POR CATEG. ECONÔMICA"},
    {202, "DE", "ORC", "P", "O", u"ORÇAMENTO DE DESPESAS POR CATEG. ECONÔMICA"},
    {203, "PA", "ORC", "P", "O", u"ORÇAMENTO DE DESPESAS POR PROJETOS E ATIVIDADES"},
    {204, "EP", "ORC", "P", "O", u"ELEMENTOS DE DESPESAS POR PROJETOS E ATIVIDADES"},
    {205, "PG", "ORC", "P", "O", u"PROGRAMAS DE GOVERNO"},
    {301, "BR", "BAL", "PU", "M", u"BALANCETES DE RECEITAS ORÇAMENTÁRIAS"},
    {302, "BD", "BAL", "PCU", "M", u"BALANCETES DE DESPESAS ORÇAMENTÁRIAS"},
    {303, "RX", "BAL", "PCU", "M", u"BALANCETES DE RECEITAS EXTRA-ORÇAMENTÁRIAS"},
    {304, "DX", "BAL", "PCU", "M", u"BALANCETES DE DESPESAS EXTRA-ORÇAMENTÁRIAS"},
    {401, "TR", "DCR", "PU", "MA", u"TALÕES DE RECEITAS ORÇAMENTÁRIAS"},
    {402, "AT", "DCR", "PU", "E", u"ANULAÇÕES DE TALÕES DE RECEITAS ORÇAMENTÁRIAS"},
    {403, "TX", "DCR", "PCU", "MA", u"TALÕES DE RECEITAS EXTRA-ORÇAMENTÁRIAS"},
    {404, "AX", "DCR", "PCU", "E", u"ANULAÇÕES DE TALÕES DE RECEITAS  EXTRA-ORÇAMENTÁRIAS"},
    {501, "LI", "LCO", "PCU", "EA", u"PROCESSOS ADMINISTRATIVOS PARA AQUISIÇÕES DE BENS E SERVIÇOS"},
    {502, "PE", "LCO", "PCU", "EA", u"PUBLICAÇÕES DE PROCS. ADMIN. PARA AQUISIÇÕES DE BENS E SERVIÇOS"},
    {503, "CL", "LCO", "PCU", "EA", u"COMISSÕES DE LICITAÇÃO"},
    {504, "MC", "LCO", "PCU", "EA", u"MEMBROS DAS COMISSÕES DE LICITAÇÃO"},
    {505, "LT", "LCO", "PCU", "EA", u"LICITANTES E FORNECEDORES DE BENS E SERVIÇOS"},
    {506, "TL", "LCO", "PCU", "EA", u"ITENS QUE COMPÕEM OS BENS E SERVIÇOS"},
    {507, "DL", "LCO", "PCU", "E", u"DOTAÇÕES UTILIZADAS PARA AQUISIÇÃO DE BENS E SERVIÇOS"},
    {511, "CO", "LCO", "PCU", "EA", u"CONTRATOS"},
    {513, "CT", "LCO", "PCU", "EA", u"CONTRATADOS"},
    {601, "NE", "DCD", "PCU", "MA", u"NOTAS DE EMPENHOS"},
    {602, "NF", "DCD", "PCU", "M", u"NOTAS FISCAIS"},
    {603, "IF", "DCD", "PCU", "M", u"ITENS DAS NOTAS FISCAIS"},
    {604, "NP", "DCD", "PCU", "M", u"NOTAS DE PAGAMENTOS"},
    {605, "CP", "DCD", "PCU", "M", u"CHEQUES DAS NOTAS DE PAGAMENTOS"},
    {606, "AE", "DCD", "PCU", "E", u"NOTAS DE ANULAÇÕES DE EMPENHOS"},
    {607, "EF", "DCD", "PCU", "E", u"ESTORNOS E TRANSFERÊNCIAS FINANCEIRAS"},
    {608, "RP", "DCD", "PCU", "M", u"ORIGENS DE RECURSOS PARA EMPENHOS"},
    {609, "DP", "DCD", "PCU", "M", u"DEDUÇÕES DE NOTAS DE PAGAMENTOS"},
    {610, "EL", "DCD", "PCU", "E", u"ESTORNOS DE LIQUIDAÇÃO"},
    {611, "EG", "DCD", "PCU", "E", u"ESTORNOS DE PAGAMENTOS"},
    {612, "LQ", "DCD", "PCU", "M", u"LIQUIDAÇÕES"},
    {613, "PF", "DCD", "PCU", "M", u"NOTAS DE PAGAMENTOS DAS FOLHAS"},
    {614, "XD", "DCD", "PCU", "M", u"DESPESAS EXTRA-ORÇAMENTÁRIAS"},
    {615, "XE", "DCD", "PCU", "E", u"ESTORNOS DE DESPESAS EXTRA-ORÇAMENTÁRIAS"},
    {701, "CA", "CRD", "PC", "E", u"ABERTURA DE CRÉDITOS ADICIONAIS"},
    {702, "FA", "CRD", "PC", "E", u"FONTES PARA ABERT. DE CRÉDITO POR ANULAÇÃO DE DOTAÇÃO"},
    {703, "RT", "CRD", "P", "E", u"REMANEJAMENTOS, TRANSPOSIÇÕES E TRANSFERÊNCIAS DE DOTAÇÕES"},
    {704, "DT", "CRD", "P", "E", u"DESTINAÇÃO DE REMANEJAM., TRANSPOSIÇÕES E TRANSF. DE DOTAÇÃO"},
    {805, "DA", "OUT", "PCU", "EA", u"DIÁRIAS"},
    {807, "TF", "OUT", "P", "EA", u"TRANSFERÊNCIAS FEDERAIS E ESTADUAIS"},
    {901, "OS", "OSE", "PCU", "EA", u"OBRAS MUNICIPAIS OU SERVIÇOS DE ENGENHARIA"},
    {951, "AP", "CPF", "PC", "OEA", u"AGENTES PÚBLICOS MUNICIPAIS"},
    {952, "DS", "CPF", "PC", "EA", u"DESLIGAMENTOS DE AGENTES PÚBLICOS"},
    {953, "RA", "CPF", "PC", "EA", u"REINGRESSOS DE AGENTES PÚBLICOS"},
    {954, "IR", "CPF", "PC", "EA", u"ITENS REMUNERATÓRIOS"},
    {955, "ER", "CPF", "PC", "EA", u"EXTINÇÃO DE ITENS REMUNERATÓRIOS"},
    {956, "CR", "CPF", "PCU", "OEA", u"CONCESSÃO DE ITENS REMUNERATÓRIOS A AGENTES. PÚBLICOS"},
    {957, "SR", "CPF", "PCU", "EA", u"SUSPENSÃO DE ITENS REMUNERATÓRIOS A AGENTES. PÚBLICOS"},
    {958, "FP", "CPF", "PCU", "M", u"FOLHAS DE PAGAMENTOS"},
    {959, "AF", "CPF", "PCU", "M", u"AGENTES PÚBLICOS DA FOLHA"},
    {980, "BP", "PAT", "PCU", "E", u"BENS INCORPORADOS AO PATRIMÔNIO DO MUNICÍPIO"},
    {981, "BO", "PAT", "PCU", "E", u"CONTROLE DE BENS POR UNIDADES ORÇAMENTÁRIAS"},
    {982, "RB", "PAT", "PCU", "E", u"REAVALIAÇÕES E BAIXAS DE BENS DO MUNICÍPIO"},
    {983, "BN", "PAT", "PCU", "E", u"CONTROLE DE BENS POR NOTAS DE EMPENHOS"},
    {999, "RC", "CTR", "PCU", "M", u"RESPONSÁVEIS PELA GERAÇÃO E ENVIO DE CONTAS MENSAIS"},
    };
    // clang-format on
    return itens;
}

// Linear search over the entries. An unknown code such as 102 gives nullptr. A found pointer stays
// valid because the catalog is a static that is never changed.
const ItemCatalogo *ItemDoCatalogo(int codigo)
{
    const auto &itens = Catalogo();
    const auto it = std::find_if(itens.begin(), itens.end(),
                                 [codigo](const ItemCatalogo &i) { return i.codigo == codigo; });
    return it == itens.end() ? nullptr : &*it;
}

// ChamaGeradores runs the groups in this order. Each tamanho equals the number of codes in both
// lists together (BAS: 2 + 5 = 7), and the twelve sizes add up to 66, the catalog size. Groups
// with an empty orcamento list produce nothing at reference 00.
const QVector<DefGrupo> &Grupos()
{
    static const QVector<DefGrupo> grupos{
        {Grupo::BAS, "CheckBAS", u"Inf. Básicas (.BAS)", 7, {103, 104}, {101, 106, 107, 108, 109}},
        {Grupo::ORC, "CheckORC", u"Orçamento (.ORC)", 6, {200, 201, 202, 203, 204, 205}, {}},
        {Grupo::BAL, "CheckBAL", u"Balancetes (.BAL)", 4, {}, {301, 302, 303, 304}},
        {Grupo::DCR, "CheckDCR", u"Compr. Receita (.DCR)", 4, {}, {401, 402, 403, 404}},
        {Grupo::LCO,
         "CheckLCO",
         u"Proc. Aquis. Contr. (.LCO)",
         9,
         {},
         {501, 502, 503, 504, 505, 506, 507, 511, 513}},
        {Grupo::DCD,
         "CheckDCD",
         u"Compr. Despesa (.DCD)",
         15,
         {},
         {601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 614, 615}},
        {Grupo::CRD, "CheckCRD", u"Abert. Cred. Adic. (.CRD)", 4, {}, {701, 702, 703, 704}},
        {Grupo::OUT, "CheckOUT", u"Outros Tipos Docs. (.OUT)", 2, {}, {805, 807}},
        {Grupo::OSE, "CheckOSE", u"Obras Serv. Engenh. (.OSE)", 1, {}, {901}},
        {Grupo::CPF,
         "CheckCPF",
         u"Cad. Pessoal Folha (.CPF)",
         9,
         {},
         {951, 952, 953, 954, 955, 956, 957, 958, 959}},
        {Grupo::PAT, "CheckPAT", u"Contr. Patrimonio (.PAT)", 4, {}, {980, 981, 982, 983}},
        {Grupo::CTR, "CheckCTR", u"Controle (.CTR)", 1, {}, {999}},
    };
    return grupos;
}

// Each of the twelve Grupo values has an entry in Grupos, so the search always finds one.
const DefGrupo &DefinicaoGrupo(Grupo grupo)
{
    const auto &grupos = Grupos();
    return *std::find_if(grupos.begin(), grupos.end(),
                         [grupo](const DefGrupo &g) { return g.grupo == grupo; });
}

namespace {
// Converts the UTF-16 literals into a QStringList in the same order, because that order gives the
// box indexes used elsewhere.
QStringList Lista(std::initializer_list<const char16_t *> textos)
{
    QStringList lista;
    for (const char16_t *t : textos)
        lista << QString::fromUtf16(t);
    return lista;
}
} // namespace

// Index 0 is the budget reference and 1..12 are the months. Callers take left(2) for the
// "00".."12" folder name and mid(5, 8) for the word on the disk label, e.g. "Setembro".
const QStringList &ItensReferencia()
{
    static const QStringList itens =
        Lista({u"00 - Gerar Orçamento", u"01 - Janeiro", u"02 - Fevereiro", u"03 - Março", u"04 - Abril",
               u"05 - Maio", u"06 - Junho", u"07 - Julho", u"08 - Agosto", u"09 - Setembro", u"10 - Outubro",
               u"11 - Novembro", u"12 - Dezembro"});
    return itens;
}

// The order gives the indexes 0 PR, 1 CA, 2 UG that SiglaResponsavel and the entity checks rely
// on.
const QStringList &ItensResponsavel()
{
    static const QStringList itens =
        Lista({u"PR - Prefeitura", u"CA - Câmara Municipal", u"UG - Unidades Gestoras"});
    return itens;
}

// Each text starts with its kind letter, which letraTipoEnvio reads as the first character; index
// 0, "X", is the default.
const QStringList &ItensTipoEnvio()
{
    static const QStringList itens =
        Lista({u"X - Padrão", u"O - Envio por Alterações Estruturais do Orçamento", u"M - Mensal",
               u"E - Motivos Especificos", u"A - Reenvios Devido a Atualizações de Dados"});
    return itens;
}

// Maps the two-letter code to its letter and looks for that letter in responsaveis. For item 103
// ("P"), "PR" passes and "CA" fails; any other code maps to '\0' and is refused before the search.
bool ResponsavelAceito(const ItemCatalogo &item, const QString &responsavel)
{
    const char letra = responsavel == QLatin1String("PR")   ? 'P'
                       : responsavel == QLatin1String("CA") ? 'C'
                       : responsavel == QLatin1String("UG") ? 'U'
                                                            : '\0';
    return letra != '\0' && std::string_view(item.responsaveis).find(letra) != std::string_view::npos;
}

// 'X' is due for every item whatever its kinds. Other letters are tested only when they are ASCII,
// so narrowing to char cannot turn a wider character into a matching byte. For item 200 ("O"), 'O'
// passes and 'M' fails.
bool TipoAceito(const ItemCatalogo &item, QChar tipo)
{
    if (tipo == u'X')
        return true;
    return tipo.unicode() < 128 &&
           std::string_view(item.tipos).find(char(tipo.unicode())) != std::string_view::npos;
}

// The yyyymm text goes in as given, between prefix and extension, so for item 302 the name is BD +
// yyyymm + .BAL.
QString NomeArquivoSim(const ItemCatalogo &item, const QString &anoMesReferencia)
{
    return QLatin1String(item.prefixo) + anoMesReferencia + u'.' + QLatin1String(item.extensao);
}

} // namespace tcmce
