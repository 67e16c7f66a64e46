#include "matching/dimensiona_lc.h"

#include <cmath>

#include "matching/finiti.h"
#include "matching/reattanze.h"

namespace matching {

namespace {
constexpr double QCaricato = 7;
constexpr double Minimo = 0.0001;
constexpr EsitoDimensionamento FuoriScala{0, 0, false, true};
}  // namespace

EsitoDimensionamento DimensionaLC(double Ri, double Xi, double f)
{
    if (!TuttiFiniti({Ri, Xi, f})) {
        return FuoriScala;
    }
    if (Xi == 0) {
        Xi = 0.00001;  // keeps the parallel equivalent finite
    }
    const double w = Pulsazione(f);

    // The series reactance of L1 brings Xi up to Q * Ri.
    double L1 = (QCaricato * Ri - Xi) / (0.001 * w);

    // Reactance of the parallel equivalent of Ri + jXi; C's reactance is -2 Xp.
    const double Xp = (std::pow(Ri, 2) + std::pow(Xi, 2)) / Xi;
    double C = 500000 / (Xp * w);

    if (!TuttiFiniti({w, L1, Xp, C})) {
        return FuoriScala;
    }
    if (L1 < 0) {
        L1 = Minimo;
    }
    if (Xi < 0) {
        C = Minimo;
    }
    return {L1, C, C > Minimo, false};
}

}  // namespace matching
