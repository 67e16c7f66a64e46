/*
 * Finds the half-power band by comparing the gain at each frequency with half the gain at f, and
 * derives the loaded Q from its edges.
 */
#include "analysis/banda_mezza_potenza.h"

#include <cmath>

#include "analysis/bilancio.h"
#include "analysis/ricerca_bordo.h"

namespace analisi {

Banda BandaMezzaPotenza(const Rete& rete, const Perdite& perdite)
{
    const auto resistenze = ResistenzeDiPerdita(rete, perdite);
    if (!resistenze) {
        return {};
    }
    const auto guadagno = [&](double fx) {
        return GuadagnoTrasduttore(ScalaConPerdite(rete, *resistenze, TransistoreDaiCampi(rete, fx), fx), rete.Rs);
    };
    const double meta = guadagno(rete.f) / 2;
    // Written as a negation so that a NaN gain at f is turned away along with a zero one.
    if (!(meta > 0)) {
        return {};
    }
    return BandaAttorno(rete.f, [&](double fx) {
        const double g = guadagno(fx);
        // Would otherwise count as Dentro, as g <= meta is false for a NaN.
        if (std::isnan(g)) {
            return Confronto::Indefinito;
        }
        return g <= meta ? Confronto::Raggiunto : Confronto::Dentro;
    });
}

std::optional<double> QCaricato(const Banda& banda, double f)
{
    if (!banda.Inferiore || !banda.Superiore || !(*banda.Superiore > *banda.Inferiore) ||
        !(std::isfinite(f) && f > 0)) {
        return std::nullopt;
    }
    // Edges at 49 and 51.5 MHz around 50 MHz give 50 / 2.5 = 20.
    return f / (*banda.Superiore - *banda.Inferiore);
}

}  // namespace analisi
