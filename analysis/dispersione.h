#pragma once

#include <optional>

#include "analysis/rete.h"

namespace analisi {

// Each of the four quantities takes this many values, both ends of its range
// included, and every combination is one case.
inline constexpr int ValoriDispersione = 9;
inline constexpr int CasiDispersione = ValoriDispersione * ValoriDispersione * ValoriDispersione * ValoriDispersione;

// The trimmer ranges that a spread of the transistor's Ri, Xi and the
// tolerances of L1 and C call for: 9 values of each, 6561 cases. A case the
// match finds out of scale (a zero divisor) counts as one without a match.
struct Dispersione {
    std::optional<double> C1Min, C1Max, C2Min, C2Max;  // pF; empty when no case matches
    int SenzaAdattamento;                              // cases with no match, of 6561
    double PerditaRitornoPeggiore;                     // dB at f, C1 and C2 left as they are
};
// PerditaRitornoPeggiore is the lowest over the cases whose Zin at f can be
// worked out, so one perfect match among them (+infinity) does not hide the
// others; it is +infinity only if every case is matched to the last bit.
// When no case's Zin can be worked out (f = 0, a trimmer of 0 pF) it is 0 dB,
// a total reflection. A field that is not finite, or a tolerance outside the
// accepted ones, gives that, no ranges, and all 6561 cases without a match.

// Tolerances as fractions: 20 % is 0.20. Accepted from 0 up to, but not
// including, 1: at 100 % Ri·(1 − t) and L1·(1 − t) would reach zero.
Dispersione DispersioneComponenti(const Rete& rete, double tolleranzaTransistor, double tolleranzaLC);

}  // namespace analisi
