// What the analysis window recomputes after an edit, for the window's defaults.
#include <benchmark/benchmark.h>

#include "analysis/banda.h"
#include "analysis/dispersione.h"
#include "analysis/rete.h"
#include "matching/calcola_c1c2.h"

namespace {

analisi::Rete Predefinita()
{
    const auto esito = matching::CalcolaC1C2(50, 2.71, 5.9, 6, 470, 4.58, 0);
    return {.Rs = 50, .Ri = 2.71, .Xi = 5.9, .Lpar = 6, .f = 470, .L1 = 4.58, .C = 0, .C1 = esito.C1, .C2 = esito.C2};
}

// The return loss plot's 1001 points, f·0.75 to f·1.25.
void SpazzataPuntiRete(benchmark::State& stato)
{
    const analisi::Rete rete = Predefinita();
    const double fMin = rete.f * 0.75;
    const double fMax = rete.f * 1.25;
    for (auto _ : stato) {
        for (int i = 0; i <= 1000; ++i) {
            benchmark::DoNotOptimize(analisi::PuntiRete(rete, fMin + (fMax - fMin) * i / 1000));
        }
    }
}
BENCHMARK(SpazzataPuntiRete)->Unit(benchmark::kMicrosecond);

void BandaVswr2(benchmark::State& stato)
{
    const analisi::Rete rete = Predefinita();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(analisi::BandaEntro(rete, 2));
    }
}
BENCHMARK(BandaVswr2)->Unit(benchmark::kMicrosecond);

// ±20 % on Ri and Xi, ±5 % on L1 and C.
void Dispersione20e5(benchmark::State& stato)
{
    const analisi::Rete rete = Predefinita();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(analisi::DispersioneComponenti(rete, 0.20, 0.05));
    }
}
BENCHMARK(Dispersione20e5)->Unit(benchmark::kMicrosecond);

}  // namespace
