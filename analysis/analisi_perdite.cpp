/*
 * Works out what an analysis of the match with lossy parts shows. AnalizzaConPerdite first takes
 * the figures of the design's own trimmers, then solves the match again and puts the pair found
 * into Riferimento; band, Q and stress all follow that network, so they must come after it.
 * SpazzataConPerdite instead takes the network exactly as passed, one independent ladder a
 * frequency. SollecitazioniAllaPotenza is both the last step of the full analysis and a cheap way
 * to refresh the stress alone.
 */
#include "analysis/analisi_perdite.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "analysis/banda_mezza_potenza.h"
#include "analysis/riflessione.h"
#include "analysis/squadra.h"

namespace analisi {

namespace {

// The losses in dB are ratios of powers: any drive gives them, and one that
// stays fixed keeps them apart from the power the user types.
constexpr double PotenzaDiRiferimento = 1;  // W

// Signed, and relative to the lossless value: 47 pF against 50 pF gives −3 pF and −6 %. The
// division needs originale other than 0, which holds for both calls here, since
// AdattamentoConPerdite returns a pair only for a design whose C1 and C2 are above 0.
std::optional<Scostamento> Scosta(std::optional<double> riadattato, double originale)
{
    if (!riadattato) {
        return std::nullopt;
    }
    const double assoluto = *riadattato - originale;
    return Scostamento{.Assoluto = assoluto, .Percentuale = assoluto / originale * 100};
}

double PerditaRitornoDi(Impedenza zin, double Rs) { return PerditaRitorno(ModuloRiflessione(zin, Rs)); }

}  // namespace

TabellaSollecitazioni SollecitazioniAllaPotenza(const Rete& rete, const Perdite& perdite, double potenza)
{
    // The balance fills a C row even for a design with C = 0, so the row is dropped below by
    // testing the design itself, not the figures.
    const Bilancio b = BilancioPotenza(rete, perdite, rete.f, potenza);
    return {.Potenza = potenza,
            .L1 = b.L1,
            .C = rete.C == 0 ? std::nullopt : std::optional<Sollecitazione>(b.C),
            .C1 = b.C1,
            .C2 = b.C2};
}

AnalisiConPerdite AnalizzaConPerdite(const Rete& rete, const Perdite& perdite, double potenza)
{
    AnalisiConPerdite a{};
    a.Progetto = rete;
    a.Parti = perdite;
    a.Ingresso = IngressoConPerdite(rete, perdite, rete.f);
    a.PerditaRitorno = PerditaRitornoDi(a.Ingresso, rete.Rs);
    const Bilancio progettata = BilancioPotenza(rete, perdite, rete.f, PotenzaDiRiferimento);
    a.PerditaInserzione = progettata.PerditaInserzione;
    a.PerditaDisadattamento = progettata.PerditaDisadattamento;
    a.PerditaDissipativa = progettata.PerditaDissipativa;

    a.Riadattamento = AdattamentoConPerdite(rete, perdite);
    // Starts as the design, so that without a new pair the band and the stress still describe a
    // complete network.
    a.Riferimento = rete;
    if (a.Riadattamento.C1 && a.Riadattamento.C2) {
        a.Riferimento.C1 = *a.Riadattamento.C1;
        a.Riferimento.C2 = *a.Riadattamento.C2;
        a.ScostamentoC1 = Scosta(a.Riadattamento.C1, rete.C1);
        a.ScostamentoC2 = Scosta(a.Riadattamento.C2, rete.C2);
        a.PerditaInserzioneRiadattata =
            BilancioPotenza(a.Riferimento, perdite, rete.f, PotenzaDiRiferimento).PerditaInserzione;
    }

    // Needs Riferimento in its final state: taken before the trimmers are replaced, the band would
    // belong to another network than the stress table.
    a.MezzaPotenza = BandaMezzaPotenza(a.Riferimento, perdite);
    a.FattoreQ = QCaricato(a.MezzaPotenza, rete.f);
    // A Q exists only where both edges do, with the upper above the lower and f above 0, so this
    // one test covers both dereferences and the division by f. Edges at 98 and 103 MHz around 100
    // MHz give a width of 5 MHz, or 5 %.
    if (a.FattoreQ) {
        a.Larghezza = *a.MezzaPotenza.Superiore - *a.MezzaPotenza.Inferiore;
        a.Percentuale = *a.Larghezza / rete.f * 100;
    }
    a.Sollecitazioni = SollecitazioniAllaPotenza(a.Riferimento, perdite, potenza);
    return a;
}

std::vector<PuntoPerdite> SpazzataConPerdite(const Rete& rete, const Perdite& perdite,
                                             const std::vector<PuntoFrequenza>& spazzata,
                                             const std::optional<TransistorDaFile>& file)
{
    // Sized before the threads start: each index writes its own element and the vector never
    // grows, so no lock is needed.
    std::vector<PuntoPerdite> punti(spazzata.size());
    // The loss resistances do not depend on the sweep frequency, so they are worked out once and
    // only read by the threads.
    const auto resistenze = ResistenzeDiPerdita(rete, perdite);
    const double nessuno = std::numeric_limits<double>::quiet_NaN();
    const auto punto = [&](const PuntoFrequenza& p) -> PuntoPerdite {
        const std::optional<Impedenza> transistore = TransistoreA(rete, file, p.F);
        if (!resistenze || !transistore) {
            // F is kept even without figures, so the result still has one point for each point of
            // the sweep, in the same order.
            return {.F = p.F, .Zin = {nessuno, nessuno}, .PerditaRitorno = nessuno, .PerditaInserzione = nessuno};
        }
        // One ladder a point, for both figures.
        const ScalaPerdite scala = ScalaConPerdite(rete, *resistenze, *transistore, p.F);
        const Impedenza zin = scala.Impedenze.Ingresso;
        return {.F = p.F,
                .Zin = zin,
                .PerditaRitorno = PerditaRitornoDi(zin, rete.Rs),
                .PerditaInserzione = BilancioScala(scala, rete.Rs, PotenzaDiRiferimento).PerditaInserzione};
    };
    // Each point stands alone: a share of them for each thread of the team,
    // which the window's every new design and edit of a Q waits for.
    Squadra::Comune().PerOgniIndice(spazzata.size(), [&](std::size_t i) { punti[i] = punto(spazzata[i]); });
    return punti;
}

}  // namespace analisi
