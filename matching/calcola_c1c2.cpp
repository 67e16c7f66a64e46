#include "matching/calcola_c1c2.h"

#include <cmath>

#include "matching/finiti.h"
#include "matching/parallelo_impedenze.h"
#include "matching/reattanze.h"

namespace matching {

namespace {

constexpr EsitoCalcolo NessunAdattamento{false, false, 0, 0, 0, 0};
constexpr EsitoCalcolo FuoriScala{false, true, 0, 0, 0, 0};

struct ImpedenzaIngresso {
    double Rin;
    double Xin;
};

// Works Zi out afresh from the component values alone, so that it checks the
// whole chain rather than repeating the intermediate quantities.
ImpedenzaIngresso VerificaZi(double Ri, double Xi, double Lpar, double f, double L1, double C, double C1,
                             double C2)
{
    double R, X;
    ParalleloImpedenze(Ri, 0, Xi, ReattanzaCapacita(C, f), R, X);
    X = X + ReattanzaInduttanza(L1, f);
    double Rin, Xq;
    ParalleloImpedenze(R, 0, X, ReattanzaCapacita(C2, f) + ReattanzaInduttanza(Lpar, f), Rin, Xq);
    return {Rin, Xq + ReattanzaCapacita(C1, f) + ReattanzaInduttanza(Lpar, f)};
}

}  // namespace

EsitoCalcolo CalcolaC1C2(double Rs, double Ri, double Xi, double Lpar, double f, double L1, double C)
{
    if (!TuttiFiniti({Rs, Ri, Xi, Lpar, f, L1, C})) {
        return FuoriScala;
    }
    if (C == 0) {
        C = 0.00001;  // no capacitor: a tiny one, whose reactance is very large
    }
    const double w = Pulsazione(f);
    const double XLpar = ReattanzaInduttanza(Lpar, f);
    const double XC = ReattanzaCapacita(C, f);
    const double XL1 = ReattanzaInduttanza(L1, f);

    // ZA = RA + jXA: the load at node A, looking from C2 toward the transistor.
    double RA, X;
    ParalleloImpedenze(Ri, 0, Xi, XC, RA, X);
    const double XA = X + XL1;

    const double D = (Rs * std::pow(XA, 2) + Rs * std::pow(RA, 2) - RA * std::pow(Rs, 2)) / RA;
    if (!TuttiFiniti({w, XLpar, XC, XL1, RA, XA, D})) {
        return FuoriScala;
    }
    if (D <= 0) {
        return NessunAdattamento;
    }

    // Total reactances of the series branch (C1 + Lpar) and of the shunt one (C2 + Lpar).
    const double Xs = -std::sqrt(D);
    const double Xp = -(RA * Rs + XA * Xs) / (Xs + XA);
    if (!TuttiFiniti({Xs, Xp})) {
        return FuoriScala;
    }

    // Xp is the whole shunt branch: with 0 < Xp < XLpar, C2 itself is still a
    // positive capacitor, so only the signs of C1 and C2 decide.
    const double C1 = -1000000 / ((Xs - XLpar) * w);
    const double C2 = -1000000 / ((Xp - XLpar) * w);
    if (!TuttiFiniti({C1, C2})) {
        return FuoriScala;
    }
    if (C1 <= 0 || C2 <= 0) {
        return NessunAdattamento;
    }

    const ImpedenzaIngresso zi = VerificaZi(Ri, Xi, Lpar, f, L1, C, C1, C2);
    if (!TuttiFiniti({zi.Rin, zi.Xin})) {
        return FuoriScala;
    }
    return {true, false, C1, C2, zi.Rin, zi.Xin};
}

}  // namespace matching
