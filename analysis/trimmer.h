#pragma once

#include <optional>

namespace analisi {

// A trimmer Cx (pF) with its series Lpar (nH), at f (MHz). Any input that is
// not finite leaves both empty.
struct Trimmer {
    std::optional<double> Autorisonanza;        // MHz; empty for Lpar <= 0 or Cx <= 0
    std::optional<double> CapacitaEquivalente;  // pF, the capacitor alone with the branch's reactance at f;
                                                // empty at or above resonance
};

Trimmer AnalisiTrimmer(double Cx, double Lpar, double f);

// Above this share of a trimmer's self-resonance its tuning turns critical.
inline constexpr double SogliaTaraturaCritica = 0.7;

// Whether f lies above that share of the trimmer's self-resonance; never
// for a trimmer without one.
bool TaraturaCritica(const Trimmer& trimmer, double f);

}  // namespace analisi
