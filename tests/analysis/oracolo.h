#pragma once

// The network evaluated afresh, for the tests only: SI units, std::complex,
// admittances where branches meet in parallel. It shares none of the
// engine's helpers, so a slip in either shows up as a disagreement.

#include <array>
#include <cmath>
#include <complex>
#include <optional>

#include "analysis/rete.h"

namespace oracolo {

using Z = std::complex<double>;

// The program's own 15-digit literal: with the true pi the figures would
// move in the 15th digit only, but the match itself is solved with this one.
inline constexpr double Pi = 3.14159265358979;

inline double Omega(double fMHz) { return 2 * Pi * (fMHz * 1E6); }
inline Z Condensatore(double pF, double fMHz) { return 1.0 / Z(0, Omega(fMHz) * (pF * 1E-12)); }
inline Z Induttanza(double nH, double fMHz) { return Z(0, Omega(fMHz) * (nH * 1E-9)); }
inline Z Parallelo(Z a, Z b) { return 1.0 / (1.0 / a + 1.0 / b); }

// Xi as the inductor or capacitor that has that reactance at f.
inline Z Transistore(double Ri, double Xi, double f, double fx)
{
    if (Xi > 0) {
        return Ri + Induttanza(Xi / Omega(f) * 1E9, fx);
    }
    if (Xi < 0) {
        return Ri + Condensatore(-1 / (Omega(f) * Xi) * 1E12, fx);
    }
    return Ri;
}

inline analisi::Stadi Stadi(const analisi::Rete& r, double fx)
{
    const double C = r.C == 0 ? 1E-5 : r.C;
    const Z z0 = Transistore(r.Ri, r.Xi, r.f, fx);
    const Z z1 = Parallelo(z0, Condensatore(C, fx));
    const Z z2 = z1 + Induttanza(r.L1, fx);
    const Z z3 = Parallelo(z2, Condensatore(r.C2, fx) + Induttanza(r.Lpar, fx));
    const Z z4 = z3 + Condensatore(r.C1, fx) + Induttanza(r.Lpar, fx);
    return {.Transistore = z0, .ConC = z1, .ConL1 = z2, .ConC2 = z3, .Ingresso = z4};
}

inline double Gamma(Z z, double Rs) { return std::abs(z - Rs) / std::abs(z + Rs); }
inline double Vswr(Z z, double Rs)
{
    return (std::abs(z + Rs) + std::abs(z - Rs)) / (std::abs(z + Rs) - std::abs(z - Rs));
}
inline double PerditaRitorno(Z z, double Rs) { return 20 * std::log10(std::abs(z + Rs) / std::abs(z - Rs)); }

struct Trimmer {
    double C1, C2;  // pF
};

// The conjugate match by admittances: the shunt branch brings the real part
// of the impedance to Rs, the series branch cancels what reactance is left
// (it must be capacitive: Xs < 0). Each trimmer is its branch less Lpar.
inline std::optional<Trimmer> Adattamento(double Rs, double Ri, double Xi, double Lpar, double f, double L1, double C)
{
    const Z zA = Parallelo(Z(Ri, Xi), Condensatore(C == 0 ? 1E-5 : C, f)) + Induttanza(L1, f);
    const Z yA = 1.0 / zA;
    const double G = yA.real();
    const double q = G / Rs - G * G;  // (B + Bp)^2
    if (!(q > 0)) {
        return std::nullopt;
    }
    const double Btotale = -std::sqrt(q);
    const double Bp = Btotale - yA.imag();
    const double Xp = -1 / Bp;
    const double Xs = -(1.0 / Z(G, Btotale)).imag();
    const double w = Omega(f);
    const double C1 = -1 / (w * (Xs - w * Lpar * 1E-9)) * 1E12;
    const double C2 = -1 / (w * (Xp - w * Lpar * 1E-9)) * 1E12;
    if (!(C1 > 0 && C2 > 0)) {
        return std::nullopt;
    }
    return Trimmer{C1, C2};
}

}  // namespace oracolo
