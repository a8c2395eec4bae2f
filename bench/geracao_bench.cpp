// A monthly BAS remittance over a large municipality: many bank accounts, extra-budget
// accounts and managers. Measures the whole run (queries, checks, lines, status, log).
#include "engine/geracao.h"
#include "generators/geradores.h"
#include "support/bancoteste.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tcmce;

namespace {

// Observer that ignores every notification, so the timing covers the run and not its reporting.
class Silencioso : public ObservadorGeracao {
public:
    void statusCriado(int, const LinhaStatus &) override {}
    void statusConcluido(int, const LinhaStatus &) override {}
    void arquivoAtual(const QString &) override {}
    void progressoArquivo(int, int) override {}
    void progressoGeral(int, int) override {}
    void errosContados(int, const QString &) override {}
    void mensagem(const CaixaMensagem &) override {}
};

// For each n below contas, inserts one DESCON bank account keyed B<n> and one EXTRA account
// numbered 100000 + n, so every row is distinct.
void Popula(teste::InstalacaoTeste &i, int contas)
{
    // BALCO_TCE is "1" followed by n zero-padded to 8 digits when n % 10 is not zero, e.g. n = 7
    // gives "100000007"; n = 0, 10, 20 and so on get NULL.
    for (int n = 0; n < contas; ++n) {
        i.executa(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, PODER_TCE, ORGAO_TCE, BANCO, AGENCIA, "
                                 "CONTAC, DTLAN, SALDOINICIAL, TIPO, BALCO, RECUR) VALUES (?, 1, '02', '01', "
                                 "'001', '1234-5', ?, '2012-01-10', 1500.25, 'ED', '31210101', ?)"),
                  {QStringLiteral("B%1").arg(n), QStringLiteral("%1-X").arg(n),
                   QStringLiteral("Conta de movimento nº %1 da Educação").arg(n)});
        // One in ten extra-budget accounts without court code: the log works too.
        i.executa(QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, BALCO_TCE, DESCRICAO) "
                                 "VALUES (?, 1, ?, ?, ?)"),
                  {100000 + n, QStringLiteral("X%1").arg(n),
                   n % 10 ? QVariant(QStringLiteral("1%1").arg(n, 8, 10, QLatin1Char('0'))) : QVariant(),
                   QStringLiteral("Retenção de ISS nº %1").arg(n)});
    }
}

void BM_RemessaMensalBas(benchmark::State &estado)
{
    // The database is set up and populated once, outside the timed loop, so every iteration reads
    // the same accounts.
    teste::InstalacaoTeste instalacao(true);
    Popula(instalacao, int(estado.range(0)));
    // programa holds the work files and P.ini, saida receives the generated files; both temporary
    // folders are removed when they go out of scope.
    QTemporaryDir programa, saida;
    for (auto _ : estado) {
        // A new observer and Geracao on every iteration, so no state carries over from one run to
        // the next.
        Silencioso observador;
        Geracao geracao(instalacao.banco(), programa.path(), programa.filePath(QStringLiteral("P.ini")),
                        GeradorDoArquivo, observador);
        EscolhasGeracao e;
        e.referencia = 1;
        e.responsavel = 0;
        e.empresa = QStringLiteral("1");
        e.municipio = QStringLiteral("057");
        // The destination path ends with a separator, the same shape PastaEscolhida gives the
        // command line's --pasta.
        e.caminho = saida.path() + u'/';
        // Only the BAS group is generated.
        e.grupos = {Grupo::BAS};
        benchmark::DoNotOptimize(geracao.Executa(e));
    }
    // Each account adds two rows, one DESCON and one EXTRA, counted as items: 3 iterations × 2000
    // × 2 = 12000.
    estado.SetItemsProcessed(estado.iterations() * estado.range(0) * 2);
}
// Three fixed iterations, since each one is a whole run; times are reported in milliseconds.
BENCHMARK(BM_RemessaMensalBas)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
