#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "analysis/rete.h"
#include "matching/calcola_c1c2.h"
#include "matching/dimensiona_lc.h"

namespace analisi {

inline void PrintTo(const Rete& r, std::ostream* os)
{
    *os << "Rs " << r.Rs << " Ri " << r.Ri << " Xi " << r.Xi << " Lpar " << r.Lpar << " f " << r.f << " L1 " << r.L1
        << " C " << r.C << " C1 " << r.C1 << " C2 " << r.C2;
}

}  // namespace analisi

namespace progetto {

// The seven fields, the window's defaults unless changed.
struct Campi {
    double Rs = 50, Ri = 2.71, Xi = 5.9, Lpar = 6, f = 470, L1 = 4.58, C = 0;
};

// The network with the C1 and C2 that the match finds for it; C1 = C2 = 0
// when there is none (callers check first with Risolvibile).
inline analisi::Rete Risolta(const Campi& c)
{
    const auto esito = matching::CalcolaC1C2(c.Rs, c.Ri, c.Xi, c.Lpar, c.f, c.L1, c.C);
    return {.Rs = c.Rs, .Ri = c.Ri, .Xi = c.Xi, .Lpar = c.Lpar, .f = c.f, .L1 = c.L1, .C = c.C, .C1 = esito.C1,
            .C2 = esito.C2};
}

inline bool Risolvibile(const Campi& c)
{
    return matching::CalcolaC1C2(c.Rs, c.Ri, c.Xi, c.Lpar, c.f, c.L1, c.C).Riuscito;
}

inline analisi::Rete Predefinita() { return Risolta({}); }

// The defaults with L1 and C as "Dimensiona L e C" proposes them.
inline analisi::Rete Dimensionata()
{
    Campi c;
    const auto dimensionamento = matching::DimensionaLC(c.Ri, c.Xi, c.f);
    c.L1 = dimensionamento.L1;
    c.C = dimensionamento.C;
    return Risolta(c);
}

// Designs that match across the ranges a user meets: inductive, capacitive
// and real transistors, with and without C, from HF to the GHz.
inline std::vector<analisi::Rete> Progetti()
{
    std::vector<analisi::Rete> progetti;
    for (double Rs : {12.5, 50.0, 75.0}) {
        for (double Xi : {-30.0, -5.0, 0.0, 5.9, 40.0}) {
            for (double f : {30.0, 144.0, 470.0, 1296.0}) {
                for (double L1 : {2.0, 4.58, 20.0, 80.0}) {
                    for (double C : {0.0, 1.5, 10.0}) {
                        for (double Lpar : {0.0, 6.0}) {
                            const Campi c{Rs, 2.71, Xi, Lpar, f, L1, C};
                            if (Risolvibile(c)) {
                                progetti.push_back(Risolta(c));
                            }
                        }
                    }
                }
            }
        }
    }
    return progetti;
}

}  // namespace progetto
