#pragma once

// The lossy network solved afresh, for the tests only: SI units,
// std::complex, and the node voltages from the nodal equations of the
// circuit rather than from a ladder of impedances, so that neither the
// engine's order of stages nor its helpers are shared.

#include <cmath>
#include <complex>

#include "analysis/rete.h"
#include "oracolo.h"

namespace oracolo {

struct Q {
    double L1, C, Trimmer;
};

// Each part's series loss resistance, found at f from its Q there.
struct Resistenze {
    double L1, C, C1, C2;  // ohm
};

inline double CapacitaFissa(const analisi::Rete& r) { return r.C == 0 ? 1E-5 : r.C; }

inline Resistenze Resistenza(const analisi::Rete& r, const Q& q)
{
    const double w = Omega(r.f);
    return {w * (r.L1 * 1E-9) / q.L1, 1 / (w * (CapacitaFissa(r) * 1E-12) * q.C),
            1 / (w * (r.C1 * 1E-12) * q.Trimmer), 1 / (w * (r.C2 * 1E-12) * q.Trimmer)};
}

// Each part alone at fx, with its loss: a trimmer without its Lpar.
struct Parti {
    Z L1, C, C1, C2;
};

inline Parti PartiA(const analisi::Rete& r, const Q& q, double fx)
{
    const Resistenze R = Resistenza(r, q);
    return {R.L1 + Induttanza(r.L1, fx), R.C + Condensatore(CapacitaFissa(r), fx), R.C1 + Condensatore(r.C1, fx),
            R.C2 + Condensatore(r.C2, fx)};
}

// The circuit driven by an RMS EMF of 2·√(P·Rs) behind Rs.
struct Soluzione {
    Z Ingresso;         // ohm
    Z Correnti[4];      // A rms through L1, C, C1, C2
    Z Tensioni[4];      // V rms across each part alone, in the same order
    double Transistore;  // W into Ri
    double Assorbita;    // W into the network
};

inline Z Determinante(const Z m[3][3])
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Nodes in, a (the C2 branch), b (C and the transistor); Cramer's rule.
inline Soluzione Risolvi(const analisi::Rete& r, const Q& q, double fx, double P)
{
    const Parti p = PartiA(r, q, fx);
    const Z lpar = Induttanza(r.Lpar, fx);
    const Z y1 = 1.0 / (p.C1 + lpar), y2 = 1.0 / (p.C2 + lpar), yL = 1.0 / p.L1, yC = 1.0 / p.C;
    const Z yT = 1.0 / Transistore(r.Ri, r.Xi, r.f, fx);
    const double gS = 1 / r.Rs;
    const double E = 2 * std::sqrt(P * r.Rs);
    const Z m[3][3] = {{gS + y1, -y1, 0.0}, {-y1, y1 + y2 + yL, -yL}, {0.0, -yL, yL + yC + yT}};
    const Z noto[3] = {E * gS, 0.0, 0.0};
    const Z d = Determinante(m);
    Z v[3];
    for (int colonna = 0; colonna < 3; ++colonna) {
        Z mc[3][3];
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                mc[i][j] = j == colonna ? noto[i] : m[i][j];
            }
        }
        v[colonna] = Determinante(mc) / d;
    }
    const Z iL1 = (v[1] - v[2]) * yL, iC = v[2] * yC, iC1 = (v[0] - v[1]) * y1, iC2 = v[1] * y2;
    const Z iT = v[2] * yT;
    return {.Ingresso = v[0] / iC1,
            .Correnti = {iL1, iC, iC1, iC2},
            .Tensioni = {iL1 * p.L1, v[2], iC1 * p.C1, iC2 * p.C2},
            .Transistore = std::norm(iT) * r.Ri,
            .Assorbita = (v[0] * std::conj(iC1)).real()};
}

// The impedance at the C2 node, looking toward the transistor with the C2
// branch across, at f: what the C1 branch must bring to Rs.
inline Z VersoC2(const analisi::Rete& r, const Q& q)
{
    const Parti p = PartiA(r, q, r.f);
    const Z z2 = Parallelo(Transistore(r.Ri, r.Xi, r.f, r.f), p.C) + p.L1;
    return Parallelo(z2, p.C2 + Induttanza(r.Lpar, r.f));
}

}  // namespace oracolo
