// Budget files (.ORC) of the budget remittance: the budget law, the revenue estimate, the
// appropriations by economic category, by project or activity and by element, and the
// government programmes.

#include "generators/geradores.h"
#include "generators/comum.h"

#include "common/formatacao.h"
#include "engine/motor.h"

namespace tcmce {

namespace {

using namespace Qt::StringLiterals;

// Organ, unit and the functional and programme classification of an appropriation,
// as PA.ORC and EP.ORC write them (fields 4 to 11).
void AcrescentaClassificacao(LinhaSim &linha, const Conjunto &cds)
{
    // These eight fields follow the three from LinhaComAnoOrcamento, which puts them at columns 4
    // to 11. PROJTIP is the only one written with texto rather than zeros.
    linha.zeros(cds.texto(u"OR"_s), 2)
        .zeros(cds.texto(u"UO"_s), 2)
        .zeros(cds.texto(u"FUNCAO"_s), 2)
        .zeros(cds.texto(u"SUBFUNCAO"_s), 3)
        .zeros(cds.texto(u"PROGRAMA"_s), 4)
        .texto(cds.texto(u"PROJTIP"_s), 1)
        .zeros(cds.texto(u"PROJATIV"_s), 3)
        .zeros(cds.texto(u"ACAO"_s), 4);
}

// ---------------------------------------------------------------------------------------
// 200 DO.ORC: the budget law, always one line.

QString ConsultaDadosOrcamento(const ContextoGeracao &)
{
    // The whole budget, whatever entities the run covers.
    return uR"(SELECT
  (SELECT FIRST 1 PARAMORC.LEI FROM PARAMORC) AS NUM_LEI,
  SUM(DESORC.DOTAC) AS VALOR,
  (SELECT FIRST 1 PARAMORC.PERCE FROM PARAMORC) AS PERC,
  (SELECT FIRST 1 PARAMORC.DTLEI FROM PARAMORC) AS DTLEI,
  (SELECT FIRST 1 PARAMORC.DTPUBLICACAO FROM PARAMORC) AS DTPUBLIC
FROM DESORC
)"_s;
}

// The query sums DESORC with no GROUP BY, so it yields one row and this runs once per file.
void LinhaDadosOrcamento(Motor &m)
{
    const Conjunto &cds = m.cdsAux();
    const double total = cds.numero(u"VALOR"_s);
    // percentual is used only when PERC is not null; a null PERC writes "0.00" and leaves the
    // limit equal to the total.
    const bool temPercentual = !cds.nulo(u"PERC"_s);
    const double percentual = cds.numero(u"PERC"_s);

    const QString textoPercentual = temPercentual ? FormataValor(2, percentual) : u"0.00"_s;
    // The limit is the total plus PERC percent of it: a total of 1000000 with PERC 20 gives
    // 1000000 + 200000 = 1200000.
    const QString limite = FormataValor(2, temPercentual ? total + total * percentual / 100 : total);

    LinhaSim linha = LinhaComAnoOrcamento(m);
    // DTLEI fills two consecutive date fields. Counting the three leading fields, PERC is column
    // 6, DTLEI columns 8 and 9 and DTPUBLIC column 10, which match the error columns below.
    linha.texto(cds.texto(u"NUM_LEI"_s), 10)
        .valor(total)
        .bruto(textoPercentual)
        .bruto(limite)
        .data(cds.data(u"DTLEI"_s))
        .data(cds.data(u"DTLEI"_s))
        .data(cds.data(u"DTPUBLIC"_s));
    // The line is written even when the checks below log errors.
    m.GravaLinha(linha);

    // Checked after the line, so each entry shows the line it concerns.
    const QString solucao = u"INFORME NO MODULO \"ORÇAMENTO\"> PARÂMETROS> ORÇAMENTÁRIO"_s;
    // Same effect as RegistraErro, but every entry carries the parameter-screen remedy.
    const auto erro = [&](int coluna, const QString &id, const QString &texto, const QString &valorCampo) {
        m.ESCREVE_ERRO(coluna, id, texto, valorCampo, solucao);
        m.ctx.StatusArquivo = u"0"_s;
    };
    // A null PERC and a PERC that formats as 0.00 are both reported, because the trimmed text is
    // compared.
    if (textoPercentual.trimmed() == u"0.00"_s)
        erro(6, u"VALOR DO PERCENTUAL"_s, u"VALOR DO PERCENTUAL DE SUPLEMENTAÇÃO NÃO INFORMADO"_s, u"0.00"_s);
    if (cds.nulo(u"DTLEI"_s))
        erro(8, u"DATA DA LEI"_s, u"DATA DA LEI NÃO PREENCHIDA"_s, u"CAMPO VAZIO"_s);
    if (cds.nulo(u"DTPUBLIC"_s))
        erro(10, u"DATA DA PUBLICAÇÃO"_s, u"DATA DA PUBLICAÇÃO NÃO PREENCHIDA"_s, u"CAMPO VAZIO"_s);
}

// ---------------------------------------------------------------------------------------
// 201 RE.ORC: the revenue estimate, one line per revenue code.

QString ConsultaReceitas(const ContextoGeracao &ctx)
{
    // The revenue is not split by organ: organ and unit come from the client record.
    return uR"(SELECT
  RECORC.CODRE,
  RECTAB.NOMRE,
  (SELECT SUBSTRING(CADCLI.TCECE_REC FROM 1 FOR 2) FROM CADCLI) AS "OR",
  (SELECT SUBSTRING(CADCLI.TCECE_REC FROM 3 FOR 3) FROM CADCLI) AS UO,
  SUM(RECORC.TOTOR) AS TOTOR
FROM RECORC
  INNER JOIN RECTAB ON RECTAB.CODRE = RECORC.CODRE
  INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = RECORC.EMPRESA
WHERE (TABEMPRESA.EMPRESA IN (%1))
GROUP BY RECORC.CODRE, RECTAB.NOMRE
)"_s.arg(ctx.ListaEmpresas);
}

// Runs once per CODRE/NOMRE group. OR and UO repeat on every line because they come from the
// single CADCLI row.
void LinhaReceita(Motor &m)
{
    const Conjunto &cds = m.cdsAux();
    const QString descricao = cds.texto(u"NOMRE"_s);
    // Column 7 is the description: three leading fields, then OR, UO and the code.
    m.ValidaTamanhoMinimo(7, u"DESCRIÇÃO DA SUB-RUBRICA"_s, descricao);

    LinhaSim linha = LinhaComAnoOrcamento(m);
    // "00" is appended to whatever SoNumeros returns for CODRE, before the result goes into the
    // 12-wide field.
    linha.zeros(cds.texto(u"OR"_s), 2)
        .zeros(cds.texto(u"UO"_s), 2)
        .texto(SoNumeros(cds.texto(u"CODRE"_s)) + u"00"_s, 12)
        .texto(descricao, 120)
        .valor(cds.numero(u"TOTOR"_s));
    m.GravaLinha(linha);
}

// ---------------------------------------------------------------------------------------
// 202 DE.ORC: appropriations by organ, unit and economic category.

QString ConsultaDespesasPorCategoria(const ContextoGeracao &ctx)
{
    // Sums DOTAC per organ, unit, category and name. The LEFT JOINs keep appropriations whose
    // power, organ or category has no match, and those fields come back null.
    return uR"(SELECT
  P.CODTCE AS "OR",
  B.CODTCE AS UO,
  O.CATEC,
  C.NOME,
  SUM(O.DOTAC) AS DOTAC
FROM DESORC O
  LEFT JOIN TABCATEC C ON C.CATEC = O.CATEC
  LEFT JOIN TABPODER P ON P.PODER = O.PODER
  LEFT JOIN TABORGAO B ON B.PODER = O.PODER AND B.ORGAO = O.ORGAO
WHERE (O.EMPRESA IN (%1))
GROUP BY 1, 2, 3, 4 
ORDER BY 1, 2
)"_s.arg(ctx.ListaEmpresas);
}

void LinhaDespesaPorCategoria(Motor &m)
{
    const Conjunto &cds = m.cdsAux();
    const QString nome = cds.texto(u"NOME"_s);
    // Column 7: three leading fields, OR, UO and CATEC come before the name.
    m.ValidaTamanhoMinimo(7, u"DESCRIÇÃO DO ELEMENTO DE DESPESA"_s, nome);

    LinhaSim linha = LinhaComAnoOrcamento(m);
    linha.zeros(cds.texto(u"OR"_s), 2)
        .zeros(cds.texto(u"UO"_s), 2)
        .texto(SoNumeros(cds.texto(u"CATEC"_s)), 8)
        .texto(nome, 120)
        .valor(cds.numero(u"DOTAC"_s));
    m.GravaLinha(linha);
}

// ---------------------------------------------------------------------------------------
// 203 PA.ORC: appropriations by project or activity.

QString ConsultaProjetosAtividades(const ContextoGeracao &ctx)
{
    // PROJATIV is split into its first character (PROJTIP) and the next three characters. ESFERA
    // becomes 'S' for 10 or 20 and 'F' for anything else, nulls included. INDICADOR falls back to
    // the name when it is null. Grouping by all eleven plain columns sums DOTAC per distinct
    // combination.
    return uR"(SELECT
  P.CODTCE AS "OR",
  B.CODTCE AS UO,
  O.FUNCAO,
  O.SUBFUNCAO,
  O.PROGRAMA,
  SUBSTRING(O.PROJATIV FROM 1 FOR 1) AS PROJTIP,
  SUBSTRING(O.PROJATIV FROM 2 FOR 3) AS PROJATIV,
  O.ACAO,
  CASE WHEN O.ESFERA IN (10, 20) THEN 'S' ELSE 'F' END AS ESFERA,
  A.NOME,
  COALESCE(A.INDICADOR, A.NOME) AS INDICADOR,
  SUM(O.DOTAC) AS DOTAC
FROM DESORC O
  LEFT JOIN TABCATEC C ON C.CATEC = O.CATEC
  LEFT JOIN TABPODER P ON P.PODER = O.PODER
  LEFT JOIN TABORGAO B ON B.PODER = O.PODER AND B.ORGAO = O.ORGAO
  LEFT JOIN TABPROJATIV A ON A.PROJATIV = O.PROJATIV
WHERE (O.EMPRESA IN (%1))
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 
ORDER BY 1, 2
)"_s.arg(ctx.ListaEmpresas);
}

void LinhaProjetoAtividade(Motor &m)
{
    const Conjunto &cds = m.cdsAux();
    const QString nome = cds.texto(u"NOME"_s);
    const QString descricao = cds.texto(u"INDICADOR"_s);
    // Columns 13 and 14: three leading fields, the eight classification fields and ESFERA come
    // first.
    m.ValidaTamanhoMinimo(13, u"NOME DO PROJETO OU ATIVIDADE"_s, nome);
    m.ValidaTamanhoMinimo(14, u"DESCRIÇÃO DO PROJETO OU ATIVIDADE"_s, descricao);

    LinhaSim linha = LinhaComAnoOrcamento(m);
    // The classification must come right after the leading fields, since the column numbers
    // checked above count on it.
    AcrescentaClassificacao(linha, cds);
    linha.texto(cds.texto(u"ESFERA"_s), 1)
        .texto(nome, 120)
        .texto(descricao, 255)
        .valor(cds.numero(u"DOTAC"_s));
    m.GravaLinha(linha);
}

// ---------------------------------------------------------------------------------------
// 204 EP.ORC: appropriations by economic category inside each project or activity.

// This file takes the whole entity list: no extra filter, now or for the files after it.
void LimpaFiltroExtra(ContextoGeracao &ctx)
{
    // ctx is the Motor's shared context, so the cleared filter also holds for every file generated
    // after 204 in the same run.
    ctx.FiltroExtra.clear();
}

QString ConsultaElementosPorProjeto(const ContextoGeracao &ctx)
{
    // %2 places FiltroExtra after the entity clause. LimpaFiltroExtra runs first through
    // preparaContexto, so the filter is empty by the time this query is built.
    return uR"(SELECT
  P.CODTCE AS "OR",
  B.CODTCE AS UO,
  O.FUNCAO,
  O.SUBFUNCAO,
  O.PROGRAMA,
  SUBSTRING(O.PROJATIV FROM 1 FOR 1) AS PROJTIP,
  SUBSTRING(O.PROJATIV FROM 2 FOR 3) AS PROJATIV,
  O.ACAO,
  O.CATEC,
  SUM(O.DOTAC) AS DOTAC
FROM DESORC O
  LEFT JOIN TABCATEC C ON C.CATEC = O.CATEC
  LEFT JOIN TABPODER P ON P.PODER = O.PODER
  LEFT JOIN TABORGAO B ON B.PODER = O.PODER AND B.ORGAO = O.ORGAO
  LEFT JOIN TABPROJATIV A ON A.PROJATIV = O.PROJATIV
WHERE (O.EMPRESA IN (%1)) %2
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 
ORDER BY 1, 2
)"_s.arg(ctx.ListaEmpresas, ctx.FiltroExtra);
}

void LinhaElementoPorProjeto(Motor &m)
{
    const Conjunto &cds = m.cdsAux();
    LinhaSim linha = LinhaComAnoOrcamento(m);
    AcrescentaClassificacao(linha, cds);
    // CATEC closes the line as field 12 and DOTAC as field 13; this file runs no length checks.
    linha.texto(SoNumeros(cds.texto(u"CATEC"_s)), 8).valor(cds.numero(u"DOTAC"_s));
    m.GravaLinha(linha);
}

// ---------------------------------------------------------------------------------------
// 205 PG.ORC: the government programmes the run's entities use.

QString ConsultaProgramas(const ContextoGeracao &ctx)
{
    // DISTINCT lists each programme once even though DESDIS has many rows for it. Only programmes
    // that have a DESDIS row for the run's entities appear, ordered by code.
    return uR"(SELECT DISTINCT
  A.PROGRAMA,
  A.NOME
FROM TABPROGRAMA A
  INNER JOIN DESDIS D ON D.PROGRAMA = A.PROGRAMA
WHERE (D.EMPRESA IN (%1))
ORDER BY 1
)"_s.arg(ctx.ListaEmpresas);
}

void LinhaPrograma(Motor &m)
{
    const Conjunto &cds = m.cdsAux();
    const QString nome = cds.texto(u"NOME"_s);
    // Column 5 is the name: three leading fields, then the programme code.
    m.ValidaTamanhoMinimo(5, u"NOME DO PROGRAMA DE GOVERNO"_s, nome);

    LinhaSim linha = LinhaComAnoOrcamento(m);
    linha.zeros(cds.texto(u"PROGRAMA"_s), 4).texto(nome, 120);
    m.GravaLinha(linha);
}

} // namespace

void Gera200(Motor &m)
{
    // None of the ORC files passes a remedy, so an empty query sets status "3" instead of logging
    // an error.
    GeraArquivo(m, {200, ConsultaDadosOrcamento, LinhaDadosOrcamento});
}

void Gera201(Motor &m)
{
    GeraArquivo(m, {201, ConsultaReceitas, LinhaReceita});
}

void Gera202(Motor &m)
{
    GeraArquivo(m, {202, ConsultaDespesasPorCategoria, LinhaDespesaPorCategoria});
}

void Gera203(Motor &m)
{
    GeraArquivo(m, {203, ConsultaProjetosAtividades, LinhaProjetoAtividade});
}

void Gera204(Motor &m)
{
    // The remedy is left empty so the fifth member can name LimpaFiltroExtra.
    GeraArquivo(m, {204, ConsultaElementosPorProjeto, LinhaElementoPorProjeto, {}, LimpaFiltroExtra});
}

void Gera205(Motor &m)
{
    GeraArquivo(m, {205, ConsultaProgramas, LinhaPrograma});
}

} // namespace tcmce
