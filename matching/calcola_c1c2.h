#pragma once

namespace matching {

struct EsitoCalcolo {
    bool Riuscito;    // a conjugate match was found; only then are the values set
    bool FuoriScala;  // a zero divisor or an overflow, not an ordinary "no match"
    double C1;        // pF, series variable capacitor
    double C2;        // pF, shunt variable capacitor
    double Rin;       // ohm, the generator's load with C1 and C2, recomputed
    double Xin;       // ohm
};

// C1 and C2 (each with its parasitic Lpar in series) that make the generator
// Rs see Rs + j0 through C1, C2 to ground, L1 in series and C across Ri + jXi.
EsitoCalcolo CalcolaC1C2(double Rs, double Ri, double Xi, double Lpar, double f, double L1, double C);

}  // namespace matching
