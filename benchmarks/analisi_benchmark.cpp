// What the analysis window recomputes after an edit, for the window's defaults.
#include <benchmark/benchmark.h>

#include "analysis/adattamento_perdite.h"
#include "analysis/analisi_progetto.h"
#include "analysis/banda.h"
#include "analysis/banda_mezza_potenza.h"
#include "analysis/dispersione.h"
#include "analysis/perdite.h"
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

// The window's own settings for the defaults' design: f ± 25 %, VSWR 2, ±20 % and ±5 %.
const analisi::Impostazioni Scelte{.FMin = 352.5, .FMax = 587.5, .VswrLimite = 2, .DispersioneTransistor = 20,
                                   .TolleranzaLC = 5};

// Everything the window shows, worked out afresh.
void AnalisiCompleta(benchmark::State& stato)
{
    const analisi::Rete rete = Predefinita();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(analisi::AnalizzaProgetto(rete, Scelte));
    }
}
BENCHMARK(AnalisiCompleta)->Unit(benchmark::kMicrosecond);

// What an edit of the VSWR limit works out again: the band alone.
void AggiornaAnalisiLimite(benchmark::State& stato)
{
    const analisi::Rete rete = Predefinita();
    analisi::Impostazioni altre = Scelte;
    altre.VswrLimite = 2.1;
    const analisi::Impostazioni* turno[] = {&altre, &Scelte};
    auto ultima = analisi::AggiornaAnalisi(nullptr, rete, Scelte);
    int i = 0;
    for (auto _ : stato) {
        ultima = analisi::AggiornaAnalisi(ultima, rete, *turno[i++ % 2]);
        benchmark::DoNotOptimize(ultima.get());
    }
}
BENCHMARK(AggiornaAnalisiLimite)->Unit(benchmark::kMicrosecond);

// The window's default parts: coil Q 100, fixed C Q 500, trimmers Q 300.
constexpr analisi::Perdite PerditePredefinite{100, 500, 300};

// The lossy return-loss curve over the same 1001 points.
void SpazzataIngressoConPerdite(benchmark::State& stato)
{
    const analisi::Rete rete = Predefinita();
    const double fMin = rete.f * 0.75;
    const double fMax = rete.f * 1.25;
    constexpr int Ultimo = analisi::PuntiSpazzata - 1;
    for (auto _ : stato) {
        for (int i = 0; i <= Ultimo; ++i) {
            benchmark::DoNotOptimize(
                analisi::IngressoConPerdite(rete, PerditePredefinite, fMin + (fMax - fMin) * i / Ultimo));
        }
    }
}
BENCHMARK(SpazzataIngressoConPerdite)->Unit(benchmark::kMicrosecond);

void AdattamentoConPerditePredefinito(benchmark::State& stato)
{
    const analisi::Rete rete = Predefinita();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(analisi::AdattamentoConPerdite(rete, PerditePredefinite));
    }
}
BENCHMARK(AdattamentoConPerditePredefinito)->Unit(benchmark::kMicrosecond);

// With the re-solved C1', C2', as the window shows it.
void BandaMezzaPotenzaPredefinita(benchmark::State& stato)
{
    analisi::Rete rete = Predefinita();
    const auto adattamento = analisi::AdattamentoConPerdite(rete, PerditePredefinite);
    rete.C1 = adattamento.C1.value_or(rete.C1);
    rete.C2 = adattamento.C2.value_or(rete.C2);
    for (auto _ : stato) {
        benchmark::DoNotOptimize(analisi::BandaMezzaPotenza(rete, PerditePredefinite));
    }
}
BENCHMARK(BandaMezzaPotenzaPredefinita)->Unit(benchmark::kMicrosecond);

}  // namespace
