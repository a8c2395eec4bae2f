/*
 * Builds GeracaoTeste, a generation engine fixed to the year 2012, municipality 057 and batch
 * 4242. It writes into a temporary folder and keeps its work tables in that same folder. linhas
 * reads back a generated file, and erros flattens the log table into one string per entry.
 */
#include "support/geracaoteste.h"

#include "common/cp1252.h"
#include "engine/periodo.h"

namespace tcmce::teste {

namespace {
ContextoGeracao Contexto(const QString &pasta, int referencia, const QString &lista, int responsavel)
{
    ContextoGeracao ctx;
    ctx.Exercicio = QStringLiteral("2012");
    ctx.Municipio = QStringLiteral("057");
    ctx.Referencia = referencia;
    ctx.Responsavel = responsavel;
    // Start date, end date and year-month all come from the reference number within 2012.
    const Periodo p = PeriodoDaReferencia(referencia, 2012);
    ctx.DataInicial = p.dataInicial;
    ctx.DataFinal = p.dataFinal;
    ctx.AnoMesReferencia = p.anoMesReferencia;
    ctx.AnoMesInicial = QStringLiteral("201201");
    ctx.DataInicioExercicio = QStringLiteral("20120101");
    // The destination is used as a path prefix, so it ends with a slash.
    ctx.PastaDestino = pasta + u'/';
    ctx.ListaEmpresas = lista;
    ctx.NumeroLote = QStringLiteral("4242");
    return ctx;
}
} // namespace

// The constructor uses pasta.path() for both the context and the tables, so pasta must already be
// built when these members are initialised.
GeracaoTeste::GeracaoTeste(QSqlDatabase banco, int referencia, const QString &lista, int responsavel)
    : ctx(Contexto(pasta.path(), referencia, lista, responsavel)), tabelas(pasta.path()),
      motor(ctx, totais, tabelas, observador, std::move(banco))
{
}

QStringList GeracaoTeste::linhas(const QString &nomeArquivo) const
{
    QFile arquivo(caminho(nomeArquivo));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    // Generated files are CP1252 with CRLF line ends. A final CRLF leaves an empty last element,
    // which is dropped. A missing file gives an empty list.
    QStringList linhas = DeCp1252(arquivo.readAll()).split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

QStringList GeracaoTeste::erros() const
{
    QStringList erros;
    const TabelaLocal &log = tabelas.CdsLOG;
    for (int i = 0; i < log.quantidade(); ++i) {
        QStringList partes;
        // Each log entry becomes these five fields joined with '|', in this order.
        for (const char *campo : {"SEQ", "ID", "ERRO", "CORRIGIR", "SOLUCAO"})
            partes << log.valor(i, QLatin1String(campo)).toString();
        erros << partes.join(u'|');
    }
    return erros;
}

} // namespace tcmce::teste
