// Basic-register files: managers (101), organs (103), budget units (104), bank
// accounts (106), extra-budget accounts (107), managing units (108) and expense
// authorisers (109). One query and one line layout per file.

#include "generators/geradores.h"
#include "generators/comum.h"

#include "common/formatacao.h"
#include "engine/motor.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace tcmce {

namespace {

// ---------------------------------------------------------------------------
// Shared pieces

const QString kCampoVazio = u"CAMPO VAZIO"_s;

// A court code that must have been mapped in the code tables.
struct CodigoParametrizado {
    // coluna is the column number given to RegistraErro, and campo names the query column that is
    // read. The other three texts are logged when that column is blank.
    int coluna;
    QStringView campo;
    QStringView identificacao;
    QStringView erro;
    QStringView solucao;
};

// Returns the row's code, or the empty text (after logging) when it is blank, so the
// line still gets written with an empty or "00" field.
QString codigoVerificado(Motor &m, const CodigoParametrizado &c, bool cancelaGeracao)
{
    const QString codigo = m.cdsAux().texto(c.campo.toString());
    if (!EstaEmBranco(codigo))
        return codigo;
    RegistraErro(m, c.coluna, c.identificacao.toString(), c.erro.toString(), kCampoVazio,
                 c.solucao.toString());
    // Only raises the flag. The remaining rows are still written, and FinalizaArquivo turns the
    // flag into the abandonment when the file ends.
    if (cancelaGeracao)
        m.ctx.Cancelado = true;
    return {};
}

// Managing-unit code as a whole number in decimal ("007" -> "7"). A code that is not
// one is written as read and logged, so the person can fix the mapping.
QString unidadeGestoraInteira(Motor &m)
{
    const QString codigo = m.cdsAux().texto(u"UG"_s);
    const QString aparado = codigo.trimmed();
    // A code counts as whole when it is non-empty and SoNumeros removes nothing from it. "12A" and
    // a blank code both fall through to the error below.
    const bool inteiro = !aparado.isEmpty() && SoNumeros(aparado) == aparado;
    if (inteiro) {
        // Done on the text, so no code is too long to be read.
        const auto primeiroSignificativo =
            std::find_if(aparado.cbegin(), aparado.cend(), [](QChar c) { return c != u'0'; });
        // Leading zeros are dropped on the text. "007" gives "7", "100" stays "100", and "000" has
        // no significant digit, so it gives "0".
        return primeiroSignificativo == aparado.cend()
                   ? u"0"_s
                   : QString(primeiroSignificativo, aparado.cend() - primeiroSignificativo);
    }
    // Logged at column 4 with the code itself, or with "CAMPO VAZIO" when it is blank. The
    // untrimmed code is returned and written as read.
    RegistraErro(
        m, 4, u"CÓDIGO DA UNIDADE GESTORA"_s, u"O CÓDIGO DA UNIDADE GESTORA PRECISA SER PARAMETRIZADO"_s,
        EstaEmBranco(codigo) ? kCampoVazio : codigo, u"INFORME NO MENU TABELAS > CÓDIGO UNIDADE GESTORA "_s);
    return codigo;
}

// yyyymm of the start of a manager's term.
QString anoMesInicio(const Conjunto &q)
{
    return q.texto(u"ANO"_s) + ZeroEsquerda(2, q.texto(u"MES"_s));
}

// ---------------------------------------------------------------------------
// 101 GE.BAS

QString consultaGestores(const ContextoGeracao &ctx)
{
    // ListaEmpresas is placed between the parentheses of IN exactly as stored, so it has to be a
    // ready SQL list. ORDER BY 3 sorts by the managing-unit code, and ANO and MES come from
    // DT_INICIO for anoMesInicio.
    return uR"SQL(SELECT DISTINCT
  P.CODTCE AS "OR", R.CODTCE AS UO, T.CODTCE AS UG,
  G.CPF, G.INGRESSO, G.VINCULO, G.NOMEACAO, G.DT_INICIO, G.DT_FIM, G.NOME, G.CARGO, G.TIPO,
  EXTRACT(YEAR FROM G.DT_INICIO) AS ANO, EXTRACT(MONTH FROM G.DT_INICIO) AS MES
FROM TABUNIDADE T
  INNER JOIN DESDIS D ON (D.PODER = T.PODER AND D.ORGAO = T.ORGAO AND D.UNIDADE = T.UNIDADE)
  INNER JOIN TABPODER P ON (P.PODER = D.PODER)
  INNER JOIN TABORGAO R ON (R.PODER = D.PODER AND R.ORGAO = D.ORGAO)
  INNER JOIN TCMCE_GEST G ON (G.CODLO = T.CODLO)
WHERE (D.EXTRA = 'N')
  AND (D.EMPRESA IN ()SQL"_s +
           ctx.ListaEmpresas + uR"SQL())
ORDER BY 3)SQL"_s;
}

// A missing code here stops the run once the file is complete.
constexpr CodigoParametrizado kCodigosGestor[] = {
    {4, u"UG", u"CÓDIGO DA UNIDADE GESTORA", u"O CÓDIGO DA UNIDADE GESTORA PRECISA SER PARAMETRIZADO",
     u"INFORME NO MENU TABELAS > CÓDIGO UNIDADE GESTORA "},
    {5, u"OR", u"CÓDIGO DO ORGÃO", u"O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO",
     u"INFORME NO MENU TABELAS > CÓDIGO ORGÃOS "},
    {6, u"UO", u"CÓDIGO DA UNIDADE ORÇAMENTÁRIA",
     u"O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO",
     u"INFORME NO MENU TABELAS > CÓDIGO UNIDADE ORÇAMENTÁRIA "},
};

void linhaGestor(Motor &m)
{
    const Conjunto &q = m.cdsAux();
    // All three codes are checked before anything is written, and each missing one logs its own
    // entry and raises the cancel flag. Blank codes are still written: the unit as an empty raw
    // field, the other two through zeros.
    const QString unidadeGestora = codigoVerificado(m, kCodigosGestor[0], true);
    const QString orgao = codigoVerificado(m, kCodigosGestor[1], true);
    const QString unidadeOrcamentaria = codigoVerificado(m, kCodigosGestor[2], true);

    // A missing appointment number is logged, but it does not raise the cancel flag.
    if (EstaEmBranco(q.texto(u"NOMEACAO"_s))) {
        RegistraErro(m, 10, u"NOMEAÇÃO OU POSSE"_s,
                     u"O NUMERO DO EXPEDIENTE DE NOMEAÇÃO OU POSSE DO CPF "_s + q.texto(u"CPF"_s) +
                         u" NÃO FOI INFORMADO"_s,
                     kCampoVazio, u"INFORME NO MENU CADASTRO > GESTORES E ORDENADORES"_s);
    }
    m.ValidaTamanhoMinimo(13, u"NOME DO GESTOR"_s, q.texto(u"NOME"_s));

    // The last field is "1" only when TIPO is "1" after trimming; any other value writes "0".
    const bool ordenador = q.texto(u"TIPO"_s).trimmed() == u"1"_s;
    LinhaSim linha = LinhaComAnoOrcamento(m);
    linha.bruto(unidadeGestora)
        .zeros(orgao, 2)
        .zeros(unidadeOrcamentaria, 2)
        .texto(SoNumeros(q.texto(u"CPF"_s)), 11)
        .texto(q.texto(u"INGRESSO"_s), 1)
        .texto(q.texto(u"VINCULO"_s), 1)
        .texto(q.texto(u"NOMEACAO"_s), 10)
        .data(q.data(u"DT_INICIO"_s))
        .bruto(anoMesInicio(q))
        .texto(q.texto(u"NOME"_s), 40)
        .data(q.data(u"DT_FIM"_s))
        .zeros(q.texto(u"CARGO"_s), 2)
        .bruto(ordenador ? u"1"_s : u"0"_s);
    m.GravaLinha(linha);
}

// ---------------------------------------------------------------------------
// 103 OR.BAS

QString consultaOrgaos(const ContextoGeracao &ctx)
{
    // The UNION adds one row per CADCLI row. That row has organ "AA", kind "00" and CLNT1 as name,
    // and takes its address, CEP, phone, fax and e-mail from the first company with TIPO_TCE 1.
    // UNION also drops rows that repeat exactly.
    return uR"SQL(SELECT DISTINCT
  P.CODTCE AS "OR", E.TIPO_TCE, E.CODMUNTCE, E.CGC, E.NOME,
  CAST(E.ENDERECO||COALESCE((', '||E.BAIRRO),E.BAIRRO) AS VARCHAR(255)) AS ENDERECO,
  E.CEP, E.FONE, E.FAX, E.EMAIL_EMPRESA
FROM TABEMPRESA E
  INNER JOIN DESDIS D ON (D.EMPRESA = E.EMPRESA)
  INNER JOIN TABPODER P ON (P.PODER = D.PODER)
WHERE (D.EXTRA = 'N')
  AND (E.EMPRESA IN ()SQL"_s +
           ctx.ListaEmpresas + uR"SQL())
UNION
SELECT
  'AA', '00',
  (SELECT FIRST 1 E.CODMUNTCE FROM TABEMPRESA E WHERE E.TIPO_TCE = 1),
  C.CGC, C.CLNT1,
  (SELECT FIRST 1 CAST(E.ENDERECO||COALESCE((', '||E.BAIRRO),E.BAIRRO) AS VARCHAR(255))
     FROM TABEMPRESA E WHERE E.TIPO_TCE = 1),
  (SELECT FIRST 1 E.CEP FROM TABEMPRESA E WHERE E.TIPO_TCE = 1),
  (SELECT FIRST 1 E.FONE FROM TABEMPRESA E WHERE E.TIPO_TCE = 1),
  (SELECT FIRST 1 E.FAX FROM TABEMPRESA E WHERE E.TIPO_TCE = 1),
  (SELECT FIRST 1 E.EMAIL_EMPRESA FROM TABEMPRESA E WHERE E.TIPO_TCE = 1)
FROM CADCLI C
ORDER BY 1)SQL"_s;
}

// Registration data the organ must have; the message names the organ.
struct DadoDoOrgao {
    int coluna;
    QStringView campo;
    // With soDigitos the value is checked after SoNumeros, so a CNPJ or CEP made only of
    // punctuation counts as blank.
    bool soDigitos;
    QStringView identificacao;
    QStringView inicioErro;
};

constexpr DadoDoOrgao kDadosDoOrgao[] = {
    {7, u"CGC", true, u"NUMERO CNPJ DO ORGÃO", u"O CNPJ DO ORGÃO "},
    {8, u"ENDERECO", false, u"ENDEREÇO DO ORGÃO", u"O ENDEREÇO DO ORGÃO "},
    {9, u"CEP", true, u"CEP DO ORGÃO", u"O CEP DO ORGÃO "},
};

void linhaOrgao(Motor &m)
{
    const Conjunto &q = m.cdsAux();
    const QString orgao = q.texto(u"OR"_s);
    const QString nome = q.texto(u"NOME"_s);
    const QString endereco = q.texto(u"ENDERECO"_s);

    // Each missing item gets its own entry under its column from kDadosDoOrgao, naming the organ
    // as "code-name" in quotes.
    for (const DadoDoOrgao &dado : kDadosDoOrgao) {
        const QString valor = q.texto(dado.campo.toString());
        if (!EstaEmBranco(dado.soDigitos ? SoNumeros(valor) : valor))
            continue;
        RegistraErro(m, dado.coluna, dado.identificacao.toString(),
                     dado.inicioErro.toString() + u'"' + orgao + u'-' + nome + u'"' +
                         u" PRECISA SER INFORMADO"_s,
                     kCampoVazio, u"INFORME NO MENU CADASTROS > DADOS DO ORGÃO (OR.BAS - 103)"_s);
    }
    // A blank address gets two entries, one from the loop above and one from this size check.
    m.ValidaTamanhoMinimo(6, u"NOME DO ORGÃO"_s, nome);
    m.ValidaTamanhoMinimo(8, u"ENDERECO DO ORGÃO"_s, endereco);

    LinhaSim linha = LinhaComAnoOrcamento(m);
    // CNPJ is written as digits only. Phone and fax keep only their digits and then go through
    // zeros with width 11.
    linha.zeros(orgao, 2)
        .zeros(q.texto(u"TIPO_TCE"_s), 2)
        .texto(nome, 80)
        .texto(SoNumeros(q.texto(u"CGC"_s)), 14)
        .texto(endereco, 255)
        .texto(q.texto(u"CEP"_s), 8)
        .zeros(SoNumeros(q.texto(u"FONE"_s)), 11)
        .zeros(SoNumeros(q.texto(u"FAX"_s)), 11)
        .texto(q.texto(u"EMAIL_EMPRESA"_s), 50);
    m.GravaLinha(linha);
}

// ---------------------------------------------------------------------------
// 104 UO.BAS

QString consultaUnidadesOrcamentarias(const ContextoGeracao &ctx)
{
    // The UNION adds a row for each CADCLI row with organ and unit "AA", kind "00", the name CLNT1
    // and ADM "D". Rows are sorted by organ, then by unit.
    return uR"SQL(SELECT DISTINCT
  P.CODTCE AS "OR", O.CODTCE AS UO, O.NOME, E.TIPO_TCE, E.ADM
FROM TABORGAO O
  INNER JOIN TABPODER P ON (P.PODER = O.PODER)
  INNER JOIN DESDIS D ON (D.PODER = O.PODER AND D.ORGAO = O.ORGAO)
  INNER JOIN TABEMPRESA E ON (E.EMPRESA = D.EMPRESA)
WHERE (D.EXTRA = 'N')
  AND (E.EMPRESA IN ()SQL"_s +
           ctx.ListaEmpresas + uR"SQL())
UNION
SELECT 'AA', 'AA', C.CLNT1, '00', 'D'
FROM CADCLI C
ORDER BY 1, 2)SQL"_s;
}

void linhaUnidadeOrcamentaria(Motor &m)
{
    const Conjunto &q = m.cdsAux();
    const QString nome = q.texto(u"NOME"_s);
    // The name's length is the only check made on this file.
    m.ValidaTamanhoMinimo(7, u"NOME DA UNIDADE ORÇAMENTÁRIA"_s, nome);

    LinhaSim linha = LinhaComAnoOrcamento(m);
    linha.zeros(q.texto(u"OR"_s), 2)
        .zeros(q.texto(u"UO"_s), 2)
        .zeros(q.texto(u"TIPO_TCE"_s), 2)
        .texto(nome, 80)
        .texto(q.texto(u"ADM"_s), 1);
    m.GravaLinha(linha);
}

// ---------------------------------------------------------------------------
// 106 CB.BAS

// January (and the budget reference) list every account with an opening balance;
// later months only the accounts opened in that month. The filter stays in the
// context after the file.
void defineFiltroPeriodoContas(ContextoGeracao &ctx)
{
    // DataInicial and DataFinal are placed in the SQL as they stand, so they must already be
    // quoted literals like the ones PeriodoDaReferencia builds.
    if (ctx.Referencia < 2)
        ctx.FiltroExtra.clear();
    else
        ctx.FiltroExtra =
            u" AND (C.DTLAN >= "_s + ctx.DataInicial + u" AND C.DTLAN <= "_s + ctx.DataFinal + u") "_s;
}

QString consultaContasBancarias(const ContextoGeracao &ctx)
{
    // Lists only accounts with a positive opening balance and a bank other than '000'. The LEFT
    // JOINs keep accounts whose organ or unit has no court code, so the line builder can log them.
    // The filter left in ctx.FiltroExtra is appended after the closing parenthesis.
    return uR"SQL(SELECT
  P.CODTCE AS "OR", B.CODTCE AS UO, C.BANCO, C.AGENCIA, C.CONTA, C.CONTAC, C.DTLAN,
  C.SALDOINICIAL, C.TIPO, C.BALCO, C.RECUR AS DESCRICAO
FROM DESCON C
  LEFT JOIN TABPODER P ON (P.PODER = C.PODER_TCE)
  LEFT JOIN TABORGAO B ON (B.PODER = C.PODER_TCE AND B.ORGAO = C.ORGAO_TCE)
  LEFT JOIN VINGRUPO G ON (G.VINGRUPO = C.VINGRUPO)
  LEFT JOIN VINCODIGO V ON (V.VINGRUPO = C.VINGRUPO AND V.VINCODIGO = C.VINCODIGO)
WHERE (C.SALDOINICIAL > 0)
  AND (C.EMPRESA IN ()SQL"_s +
           ctx.ListaEmpresas + uR"SQL())
  AND (C.BANCO <> '000') )SQL"_s +
           ctx.FiltroExtra;
}

// Checked without cancelling: a blank code here is logged and written, and the run goes on.
constexpr CodigoParametrizado kCodigosConta[] = {
    {5, u"OR", u"CÓDIGO DO ORGÃO", u"O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO",
     u"INFORME NO MENU TABELAS > UO PARA CONTAS "},
    {6, u"UO", u"CÓDIGO DA UNIDADE ORÇAMENTÁRIA",
     u"O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO",
     u"INFORME NO MENU TABELAS > UO PARA CONTAS"},
};

struct SubtipoConta {
    QStringView tipo;
    QStringView subtipo;
};

// Lists the kind codes found in TIPO and the subkind written for each. Any other code gives "00".
constexpr SubtipoConta kSubtiposConta[] = {
    {u"ED", u"12"}, {u"EA", u"12"}, {u"FU", u"12"}, {u"FA", u"12"}, {u"QE", u"12"}, {u"CE", u"12"},
    {u"DD", u"12"}, {u"TE", u"12"}, {u"SD", u"10"}, {u"SA", u"10"}, {u"PR", u"09"}, {u"AA", u"09"},
};

// Cash accounts (3121...) are kind 1 and carry a subkind; bank accounts kind 2.
bool contaDeCaixa(const QString &balco)
{
    // Only the first four characters are compared. Any BALCO beginning with "3121" is a cash
    // account, and everything else is a bank account.
    return balco.left(4) == u"3121"_s;
}

// Already quoted: the subkind of a kind-1 account, or the empty quoted field.
QString subtipoConta(bool caixa, const QString &tipo)
{
    if (!caixa)
        return u"\"\""_s;
    const QString aparado = tipo.trimmed();
    // TIPO " PR " is trimmed to "PR" and gives "\"09\"", and "XX" is not listed, so it gives
    // "\"00\"". A bank account always gets the empty "\"\"".
    const auto achado = std::find_if(std::cbegin(kSubtiposConta), std::cend(kSubtiposConta),
                                     [&](const SubtipoConta &s) { return s.tipo == aparado; });
    const QStringView subtipo = achado == std::cend(kSubtiposConta) ? u"00" : achado->subtipo;
    return u'"' + subtipo.toString() + u'"';
}

void linhaContaBancaria(Motor &m)
{
    const Conjunto &q = m.cdsAux();
    const QString orgao = codigoVerificado(m, kCodigosConta[0], false);
    const QString unidadeOrcamentaria = codigoVerificado(m, kCodigosConta[1], false);
    const bool caixa = contaDeCaixa(q.texto(u"BALCO"_s));

    LinhaSim linha = LinhaComAnoOrcamento(m);
    // Organ, unit, bank, agency and account come first, then the reference year-month written raw.
    // After that come kind 1 for cash or 2 for bank, and the quoted subkind.
    linha.zeros(orgao, 2)
        .zeros(unidadeOrcamentaria, 2)
        .zeros(q.texto(u"BANCO"_s), 4)
        .zeros(SoNumeros(q.texto(u"AGENCIA"_s)), 6)
        .zeros(SoNumeros(q.texto(u"CONTAC"_s)), 10)
        .bruto(m.ctx.AnoMesReferencia)
        .data(q.data(u"DTLAN"_s))
        .valor(q.numero(u"SALDOINICIAL"_s))
        .bruto(caixa ? u"1"_s : u"2"_s)
        .bruto(subtipoConta(caixa, q.texto(u"TIPO"_s)))
        .texto(q.texto(u"DESCRICAO"_s), 255);
    m.GravaLinha(linha);
}

// ---------------------------------------------------------------------------
// 107 XC.BAS

QString consultaContasExtra(const ContextoGeracao &)
{
    // Has no company filter and a constant zero balance, so each distinct account in EXTRA is
    // listed and SALDO always writes as zero.
    return u" SELECT DISTINCT BALCO, BALCO_TCE, DESCRICAO, 0 AS SALDO FROM EXTRA "_s;
}

void linhaContaExtra(Motor &m)
{
    const Conjunto &q = m.cdsAux();
    const QString codigoTribunal = q.texto(u"BALCO_TCE"_s);
    const QString descricao = q.texto(u"DESCRICAO"_s);
    // The identification names the account, so each unmapped one gets its own entry.
    if (EstaEmBranco(codigoTribunal)) {
        RegistraErro(m, 8, u"BALCO: "_s + q.texto(u"BALCO"_s) + u'-' + descricao,
                     u"A CONTA NÃO FOI PARAMETRIZADA."_s, kCampoVazio,
                     u"PARAMETRIZE PELO MENU TABELAS > CÓD. EXTRA. ORÇAM."_s);
    }

    LinhaSim linha = LinhaComAnoOrcamento(m);
    // The court code goes through ZeroEsquerda with width 9 and no quotes, even when it is blank
    // and already logged. With DataInicial in the form "'01.mm.yyyy'", mid(4, 2) is the month, so
    // reference 3 writes Exercicio followed by "03".
    linha.zerosSemAspas(codigoTribunal, 9)
        .bruto(m.ctx.Exercicio + m.ctx.DataInicial.mid(4, 2))
        .texto(descricao, 80)
        .valor(q.numero(u"SALDO"_s));
    m.GravaLinha(linha);
}

// ---------------------------------------------------------------------------
// 108 UG.BAS

QString consultaUnidadesGestoras(const ContextoGeracao &ctx)
{
    // DT_LEI here is only the year of the creation law, which becomes the part after "/" in the
    // law field.
    return uR"SQL(SELECT DISTINCT
  P.CODTCE AS "OR", B.CODTCE AS UO, T.CODTCE AS UG, T.NOME, T.LEI_NUMERO,
  EXTRACT(YEAR FROM T.DT_LEI) AS DT_LEI
FROM TABUNIDADE T
  INNER JOIN DESDIS D ON (D.PODER = T.PODER AND D.ORGAO = T.ORGAO AND D.UNIDADE = T.UNIDADE)
  INNER JOIN TABPODER P ON (P.PODER = D.PODER)
  INNER JOIN TABORGAO B ON (B.PODER = D.PODER AND B.ORGAO = D.ORGAO)
WHERE (D.EXTRA = 'N')
  AND (D.EMPRESA IN ()SQL"_s +
           ctx.ListaEmpresas + uR"SQL())
ORDER BY 3)SQL"_s;
}

// This is the value of ctx.Responsavel that writes "99". For it unidadeGestoraInteira is never
// called, so a missing or non-numeric unit code logs nothing on this file.
constexpr int kResponsavelCamara = 1;

void linhaUnidadeGestora(Motor &m)
{
    const Conjunto &q = m.cdsAux();
    // The municipal chamber always reports itself as managing unit 99.
    const QString unidadeGestora =
        m.ctx.Responsavel == kResponsavelCamara ? u"99"_s : unidadeGestoraInteira(m);
    const QString nome = q.texto(u"NOME"_s);
    m.ValidaTamanhoMinimo(9, u"NOME DA UNIDADE GESTORA"_s, nome);

    // The law number and year are joined by "/" into one field, written with width 10.
    const QString leiCriacao =
        CompletaZeros(q.texto(u"LEI_NUMERO"_s), 3) + u'/' + CompletaZeros(q.texto(u"DT_LEI"_s), 4);
    LinhaSim linha = LinhaComAnoOrcamento(m);
    // DataInicioExercicio fills two fields, with AnoMesInicial between them.
    linha.bruto(unidadeGestora)
        .zeros(q.texto(u"OR"_s), 2)
        .zeros(q.texto(u"UO"_s), 2)
        .bruto(m.ctx.DataInicioExercicio)
        .bruto(m.ctx.AnoMesInicial)
        .texto(nome, 80)
        .bruto(m.ctx.DataInicioExercicio)
        .texto(leiCriacao, 10);
    m.GravaLinha(linha);
}

// ---------------------------------------------------------------------------
// 109 OD.BAS

QString consultaOrdenadores(const ContextoGeracao &ctx)
{
    // Returns only rows with TIPO '1', whereas 101 lists every manager and marks these with "1" in
    // its last field.
    return uR"SQL(SELECT DISTINCT
  P.CODTCE AS "OR", B.CODTCE AS UO, T.CODTCE AS UG,
  G.CPF, G.INGRESSO, G.VINCULO, G.NOMEACAO, G.DT_INICIO, G.DT_FIM, G.NOME, G.CARGO, G.TIPO,
  EXTRACT(YEAR FROM G.DT_INICIO) AS ANO, EXTRACT(MONTH FROM G.DT_INICIO) AS MES
FROM TABUNIDADE T
  INNER JOIN DESDIS D ON (D.PODER = T.PODER AND D.ORGAO = T.ORGAO AND D.UNIDADE = T.UNIDADE)
  INNER JOIN TABORGAO B ON (B.PODER = D.PODER AND B.ORGAO = D.ORGAO)
  INNER JOIN TABPODER P ON (P.PODER = D.PODER)
  INNER JOIN TCMCE_GEST G ON (G.CODLO = T.CODLO)
WHERE (D.EXTRA = 'N')
  AND (G.TIPO = '1')
  AND (D.EMPRESA IN ()SQL"_s +
           ctx.ListaEmpresas + uR"SQL())
ORDER BY 3)SQL"_s;
}

void linhaOrdenador(Motor &m)
{
    const Conjunto &q = m.cdsAux();
    // Unlike 108, the unit code is checked and converted whatever the responsible is.
    const QString unidadeGestora = unidadeGestoraInteira(m);
    const QString nome = q.texto(u"NOME"_s);
    m.ValidaTamanhoMinimo(14, u"NOME DO ORDENADOR"_s, nome);

    LinhaSim linha = LinhaComAnoOrcamento(m);
    // DT_INICIO is written twice, once before the CPF and again after the appointment number.
    linha.bruto(unidadeGestora)
        .zeros(q.texto(u"OR"_s), 2)
        .zeros(q.texto(u"UO"_s), 2)
        .data(q.data(u"DT_INICIO"_s))
        .texto(SoNumeros(q.texto(u"CPF"_s)), 11)
        .texto(q.texto(u"INGRESSO"_s), 1)
        .texto(q.texto(u"VINCULO"_s), 1)
        .texto(q.texto(u"NOMEACAO"_s), 10)
        .data(q.data(u"DT_INICIO"_s))
        .bruto(anoMesInicio(q))
        .texto(nome, 40)
        .data(q.data(u"DT_FIM"_s))
        .zeros(q.texto(u"CARGO"_s), 2);
    m.GravaLinha(linha);
}

} // namespace

void Gera101(Motor &m)
{
    // Each Gera function hands GeraArquivo its code, query builder and line builder. 101 and 109
    // also pass a text that points to the manager register.
    GeraArquivo(m, {101, consultaGestores, linhaGestor,
                    u"VERIFIQUE O CADASTRO DOS GESTORES PARA ESTA ENTIDADE NO MENU "
                    u"\"CADASTRO > GESTORES E ORDENADORES\" DESTE SISTEMA."});
}

void Gera103(Motor &m)
{
    GeraArquivo(m, {103, consultaOrgaos, linhaOrgao});
}

void Gera104(Motor &m)
{
    GeraArquivo(m, {104, consultaUnidadesOrcamentarias, linhaUnidadeOrcamentaria});
}

void Gera106(Motor &m)
{
    // 106 passes no text and adds defineFiltroPeriodoContas, which sets the filter its query
    // reads.
    GeraArquivo(m, {106, consultaContasBancarias, linhaContaBancaria, {}, defineFiltroPeriodoContas});
}

void Gera107(Motor &m)
{
    GeraArquivo(m, {107, consultaContasExtra, linhaContaExtra});
}

void Gera108(Motor &m)
{
    GeraArquivo(m, {108, consultaUnidadesGestoras, linhaUnidadeGestora});
}

void Gera109(Motor &m)
{
    GeraArquivo(m, {109, consultaOrdenadores, linhaOrdenador,
                    u"VERIFIQUE O CADASTRO DOS ORDENADORES PARA ESTA ENTIDADE NO MENU "
                    u"\"CADASTRO > GESTORES E ORDENADORES\" DESTE SISTEMA."});
}

} // namespace tcmce
