/*
 * Computes the lossless analysis of a design as four independent parts: sweep, band, spread and
 * the figures at f. Each part reads only the design, settings and file stored in the
 * AnalisiProgetto it fills, so those inputs must be in place first. AnalizzaProgetto runs all
 * four; AggiornaAnalisi compares the inputs bit by bit with those of the previous analysis, copies
 * it and reruns just the parts whose inputs changed. Finished analyses are handed out as const and
 * may share sweep points, so an update builds a new object and leaves the earlier one alone.
 */
#include "analysis/analisi_progetto.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "analysis/riflessione.h"
#include "analysis/squadra.h"
#include "analysis/valori_normalizzati.h"

namespace analisi {

PuntoFrequenza ValutaFrequenza(const Rete& rete, double fx) { return ValutaFrequenza(rete, std::nullopt, fx); }

PuntoFrequenza ValutaFrequenza(const Rete& rete, const std::optional<TransistorDaFile>& file, double fx)
{
    const double nessuno = std::numeric_limits<double>::quiet_NaN();
    // Stays empty both without a file and where the file has no value at fx; the choice below
    // tests file first to tell the two apart. A file that is present must have its Dati set, as it
    // is dereferenced here.
    const std::optional<Impedenza> transistore = file ? ZiDalFile(*file->Dati, file->Scelta, fx) : std::nullopt;
    const Impedenza zin = !file         ? PuntiRete(rete, fx).Ingresso
                          : transistore ? PuntiRete(rete, *transistore, fx).Ingresso
                                        : Impedenza(nessuno, nessuno);
    const double modulo = ModuloRiflessione(zin, rete.Rs);
    return {.F = fx,
            .Zin = zin,
            .Gamma = CoefficienteRiflessione(zin, rete.Rs),
            .PerditaRitorno = PerditaRitorno(modulo),
            .Vswr = RapportoOndeStazionarie(modulo)};
}

// Goes through the other constructor with an empty vector, so that punti_ points to an array even
// for a default object and the accessors need no null test.
SpazzataCondivisa::SpazzataCondivisa() : SpazzataCondivisa(std::vector<PuntoFrequenza>{}) {}

SpazzataCondivisa::SpazzataCondivisa(std::vector<PuntoFrequenza> punti)
    : punti_(std::make_shared<const std::vector<PuntoFrequenza>>(std::move(punti)))
{
}

namespace {

// Each part from the design and settings already in a.

void CalcolaSpazzata(AnalisiProgetto& a)
{
    const Impostazioni& s = a.Scelte;
    // Filled as a new vector and moved in at the end: the array a.Spazzata holds on entry may be
    // shared with an earlier analysis.
    std::vector<PuntoFrequenza> punti(PuntiSpazzata);
    // One step fewer than points: 1001 points from 100 to 200 MHz lie 0.1 MHz apart.
    const double passo = (s.FMax - s.FMin) / (PuntiSpazzata - 1);
    // Each point stands alone, a share of them for each thread of the team.
    Squadra::Comune().PerOgniIndice(punti.size(), [&](std::size_t i) {
        // The last point exactly at f max, whatever the rounding of the steps.
        const double fx = i == punti.size() - 1 ? s.FMax : s.FMin + static_cast<double>(i) * passo;
        punti[i] = ValutaFrequenza(a.Progetto, a.File, fx);
    });
    a.Spazzata = std::move(punti);
}

void CalcolaBanda(AnalisiProgetto& a)
{
    a.EsitoBanda = BandaEntro(a.Progetto, a.Scelte.VswrLimite, a.File);
    // On an update, a is a copy that still holds the edges of the old limit.
    a.BordiBanda.clear();
    // Lower edge first. An empty side adds no point, so a single entry does not tell which side it
    // is; EsitoBanda does.
    for (const std::optional<double>& bordo : {a.EsitoBanda.Inferiore, a.EsitoBanda.Superiore}) {
        if (bordo) {
            a.BordiBanda.push_back(ValutaFrequenza(a.Progetto, a.File, *bordo));
        }
    }
}

void CalcolaDispersione(AnalisiProgetto& a)
{
    // The settings are in percent and the spread takes fractions: 5 % goes in as 0.05.
    a.EsitoDispersione =
        DispersioneComponenti(a.Progetto, a.Scelte.DispersioneTransistor / 100, a.Scelte.TolleranzaLC / 100);
}

void CalcolaProgetto(AnalisiProgetto& a)
{
    // Reads neither Scelte nor File, which is why AggiornaAnalisi never has to rerun it for an
    // unchanged design. Reading either here would call for a new comparison there.
    const Rete& rete = a.Progetto;
    a.StadiF = PuntiRete(rete, rete.f);
    a.TrimmerC1 = AnalisiTrimmer(rete.C1, rete.Lpar, rete.f);
    a.TrimmerC2 = AnalisiTrimmer(rete.C2, rete.Lpar, rete.f);
    a.L1Normalizzata = ValoreNormalizzato(rete.L1, Serie::E12);
    a.CNormalizzata = ValoreNormalizzato(rete.C, Serie::E24);
    // Solves the trimmers again around the two rounded values, so both must be set before this
    // call.
    a.AdattamentoNormalizzato =
        matching::CalcolaC1C2(rete.Rs, rete.Ri, rete.Xi, rete.Lpar, rete.f, a.L1Normalizzata, a.CNormalizzata);
}

// The same bits: 0 and −0 differ (their inverses are −∞ and +∞), and a NaN
// is never the same input as anything, itself included.
bool Uguale(double a, double b)
{
    // Testing a alone is enough: if only b is a NaN, its bits already differ from those of a
    // number.
    return !std::isnan(a) && std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

static_assert(sizeof(Impostazioni) == 5 * sizeof(double), "a new setting: say in AggiornaAnalisi which parts it feeds");

}  // namespace

bool StessoProgetto(const Rete& a, const Rete& b)
{
    // All nine fields: a tenth one would not compile here until it is compared too.
    using CampiRete = std::array<double, 9>;
    const auto x = std::bit_cast<CampiRete>(a);
    const auto y = std::bit_cast<CampiRete>(b);
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!Uguale(x[i], y[i])) {
            return false;
        }
    }
    return true;
}

bool StessoFile(const std::optional<TransistorDaFile>& a, const std::optional<TransistorDaFile>& b)
{
    // Two absent files are the same. Once has_value agrees, !a means that b is empty too, so
    // neither is dereferenced unless both are present.
    return a.has_value() == b.has_value() && (!a || (a->Dati == b->Dati && a->Scelta == b->Scelta));
}

AnalisiProgetto AnalizzaProgetto(const Rete& rete, const Impostazioni& impostazioni,
                                 const std::optional<TransistorDaFile>& file)
{
    AnalisiProgetto a{};
    a.Progetto = rete;
    a.Scelte = impostazioni;
    a.File = file;
    // The four calls do not read each other's results, so their order is free; only the three
    // inputs above must come first.
    CalcolaSpazzata(a);
    CalcolaBanda(a);
    CalcolaDispersione(a);
    CalcolaProgetto(a);
    return a;
}

std::shared_ptr<const AnalisiProgetto> AggiornaAnalisi(std::shared_ptr<const AnalisiProgetto> precedente,
                                                       const Rete& rete, const Impostazioni& impostazioni,
                                                       const std::optional<TransistorDaFile>& file)
{
    // The design feeds every part, so a change in it leaves nothing to reuse. A design holding a
    // NaN also ends here each time, even if passed again unaltered.
    if (!precedente || !StessoProgetto(precedente->Progetto, rete)) {
        return std::make_shared<const AnalisiProgetto>(AnalizzaProgetto(rete, impostazioni, file));
    }
    const Impostazioni& prima = precedente->Scelte;
    // The file feeds the sweep and the band but not the spread, so a new file with the same
    // settings reruns the first two only.
    const bool stessoFile = StessoFile(precedente->File, file);
    const bool stessaSpazzata =
        stessoFile && Uguale(prima.FMin, impostazioni.FMin) && Uguale(prima.FMax, impostazioni.FMax);
    const bool stessaBanda = stessoFile && Uguale(prima.VswrLimite, impostazioni.VswrLimite);
    const bool stessaDispersione = Uguale(prima.DispersioneTransistor, impostazioni.DispersioneTransistor) &&
                                   Uguale(prima.TolleranzaLC, impostazioni.TolleranzaLC);
    if (stessaSpazzata && stessaBanda && stessaDispersione) {
        return precedente;
    }
    // The design's own part comes along with the copy; the sweep's points are shared.
    auto nuova = std::make_shared<AnalisiProgetto>(*precedente);
    // The new inputs must be stored before the calls below, which read them from the object and
    // not from the arguments.
    nuova->Scelte = impostazioni;
    nuova->File = file;
    if (!stessaSpazzata) {
        CalcolaSpazzata(*nuova);
    }
    if (!stessaBanda) {
        CalcolaBanda(*nuova);
    }
    if (!stessaDispersione) {
        CalcolaDispersione(*nuova);
    }
    return nuova;
}

}  // namespace analisi
