#pragma once

#include <optional>

#include "analysis/rete.h"

namespace analisi {

// The trimmer ranges that a spread of the transistor's Ri, Xi and the
// tolerances of L1 and C call for: 9 values of each, 6561 cases.
struct Dispersione {
    std::optional<double> C1Min, C1Max, C2Min, C2Max;  // pF; empty when no case matches
    int SenzaAdattamento;                              // cases with no match, of 6561
    double PerditaRitornoPeggiore;                     // dB at f, C1 and C2 left as they are
};

// Tolerances as fractions: 20 % is 0.20.
Dispersione DispersioneComponenti(const Rete& rete, double tolleranzaTransistor, double tolleranzaLC);

}  // namespace analisi
