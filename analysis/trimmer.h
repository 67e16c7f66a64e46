#pragma once

#include <optional>

namespace analisi {

// A trimmer Cx (pF) with its series Lpar (nH), at f (MHz).
struct Trimmer {
    std::optional<double> Autorisonanza;        // MHz
    std::optional<double> CapacitaEquivalente;  // pF, the capacitor alone with the branch's reactance at f
};

Trimmer AnalisiTrimmer(double Cx, double Lpar, double f);

}  // namespace analisi
