// What the analysis window recomputes after an edit, for the window's defaults.
#include <benchmark/benchmark.h>

#include "analysis/analisi_progetto.h"
#include "analysis/banda.h"
#include "analysis/dispersione.h"
#include "analysis/rete.h"
#include "predefinita.h"

namespace {

// The return loss plot's points, f·0.75 to f·1.25.
void SpazzataPuntiRete(benchmark::State& stato)
{
    const analisi::Rete rete = Predefinita();
    const double fMin = rete.f * 0.75;
    const double fMax = rete.f * 1.25;
    constexpr int Ultimo = analisi::PuntiSpazzata - 1;
    for (auto _ : stato) {
        for (int i = 0; i <= Ultimo; ++i) {
            benchmark::DoNotOptimize(analisi::PuntiRete(rete, fMin + (fMax - fMin) * i / Ultimo));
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
