// Cost of the helpers every SIM field passes through.
#include "common/cp1252.h"
#include "common/formatacao.h"

#include <benchmark/benchmark.h>

using namespace tcmce;

// Feeds FormataCampo a text with leading and trailing spaces, accented letters, an apostrophe and
// "nº", with 80 as its second argument.
static void BM_FormataCampo(benchmark::State &estado)
{
    const QString texto =
        QStringLiteral("  Secretaria Municipal de Educação - Açúcar-Mascavo, 'ltda' nº 12 ");
    for (auto _ : estado)
        benchmark::DoNotOptimize(FormataCampo(texto, 80));
}
BENCHMARK(BM_FormataCampo);

static void BM_ZeroEsquerda(benchmark::State &estado)
{
    const QString texto = QStringLiteral(" 4-5 ");
    // ZeroEsquerda's result goes straight into FormataCampo with the same 4, so the timing covers
    // both calls as a field passes through them.
    for (auto _ : estado)
        benchmark::DoNotOptimize(FormataCampo(ZeroEsquerda(4, texto), 4));
}
BENCHMARK(BM_ZeroEsquerda);

static void BM_FormataValor(benchmark::State &estado)
{
    double valor = 1234567.891;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(FormataValor(2, valor));
        // Changing the value on each pass means every call formats a different number instead of
        // the same one.
        valor += 0.01;
    }
}
BENCHMARK(BM_FormataValor);

static void BM_ParaCp1252(benchmark::State &estado)
{
    // A line of quoted and bare comma-separated fields, all ASCII, so every character takes the
    // direct branch of paraByte and never searches the 0x80 table.
    const QString linha =
        QStringLiteral("\"106\",\"057\",201200,\"03\",\"01\",\"0237\",\"005678\","
                       "\"0000112234\",201203,20120312,50000.00,1,\"00\",\"BRADESCO CONVENIO\"");
    for (auto _ : estado)
        benchmark::DoNotOptimize(ParaCp1252(linha));
}
BENCHMARK(BM_ParaCp1252);
