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

}  // namespace analisi
