/*
 * Finds where a trimmer resonates with its series inductance and which plain capacitor would show
 * the same reactance at f.
 */
#include "analysis/trimmer.h"

#include <cmath>
#include <optional>

#include "matching/finiti.h"
#include "matching/reattanze.h"

namespace analisi {

Trimmer AnalisiTrimmer(double Cx, double Lpar, double f)
{
    Trimmer trimmer;
    if (!matching::TuttiFiniti({Cx, Lpar, f})) {
        return trimmer;
    }
    if (Lpar > 0 && Cx > 0) {
        // The 1E9 reconciles nH and pF with MHz: 10 nH and 10 pF give √(1E7)/2π, about 503.3 MHz.
        const double autorisonanza = std::sqrt(1E9 / (Lpar * Cx)) / (matching::PiGreco * 2);
        if (std::isfinite(autorisonanza)) {
            trimmer.Autorisonanza = autorisonanza;
        }
    }
    // The branch's reactance, as the match sees it; at or above resonance it
    // is no capacitance at all.
    const double X = matching::ReattanzaCapacita(Cx, f) + matching::ReattanzaInduttanza(Lpar, f);
    if (std::isfinite(X) && X < 0) {
        // The inductance cancels part of the capacitor's reactance, so the equivalent exceeds Cx:
        // −100 + 10 = −90 ohm turns 10 pF into about 11.1 pF.
        const double equivalente = -1000000 / (matching::Pulsazione(f) * X);
        if (std::isfinite(equivalente)) {
            trimmer.CapacitaEquivalente = equivalente;
        }
    }
    return trimmer;
}

bool TaraturaCritica(const Trimmer& trimmer, double f)
{
    return trimmer.Autorisonanza && f > SogliaTaraturaCritica * *trimmer.Autorisonanza;
}

}  // namespace analisi
