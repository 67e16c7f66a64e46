#pragma once

#include <vector>

#include "analysis/rete.h"
#include "matching/calcola_c1c2.h"

// Solved designs to export, with the band the analysis window would give
// them or a wider one. Shared by the tests that hand the files to ngspice
// and scikit-rf and by the core tests.
namespace reti_esempio {

struct Esempio {
    const char* Nome;
    analisi::Rete Rete;
    double FMin, FMax;  // MHz
    bool Risolta;       // the match was found; a test fails otherwise
};

inline Esempio Risolvi(const char* nome, double Rs, double Ri, double Xi, double Lpar, double f, double L1, double C,
                       double fMin, double fMax)
{
    const auto esito = matching::CalcolaC1C2(Rs, Ri, Xi, Lpar, f, L1, C);
    return {nome, {Rs, Ri, Xi, Lpar, f, L1, C, esito.C1, esito.C2}, fMin, fMax, esito.Riuscito};
}

// An inductive transistor with no C (the defaults), one with the sizing's
// L1 and C, a capacitive one, a purely resistive one with ideal trimmers,
// and one at HF over an odd band.
inline std::vector<Esempio> Esempi()
{
    return {Risolvi("defaults", 50, 2.71, 5.9, 6, 470, 4.58, 0, 352.5, 587.5),
            Risolvi("sized", 50, 2.71, 5.9, 6, 470, 4.425862, 23.69761, 352.5, 587.5),
            Risolvi("capacitive", 50, 2.71, -30, 6, 470, 20, 0, 100, 1000),
            Risolvi("resistive", 12.5, 10, 0, 0, 470, 2, 0, 1, 2000),
            Risolvi("hf", 75, 4.2, 1.3, 12, 14.2, 300, 150, 3.3, 29.7)};
}

}  // namespace reti_esempio
