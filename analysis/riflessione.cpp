#include "analysis/riflessione.h"

#include <cmath>
#include <limits>

namespace analisi {

Impedenza CoefficienteRiflessione(Impedenza z, double Rs) { return (z - Rs) / (z + Rs); }

Impedenza ImpedenzaDaRiflessione(Impedenza gamma, double Rs) { return Rs * (1.0 + gamma) / (1.0 - gamma); }

double ModuloRiflessione(Impedenza z, double Rs)
{
    const double somma = std::abs(z + Rs);
    // 1 − |Γ|² = 4·Re z·Rs / |z + Rs|², formed as two ratios that cannot
    // overflow. Near a total reflection this complement is the accurate side,
    // and for a passive load it is not negative, so |Γ| cannot exceed 1.
    // An infinite z keeps the direct ratio's NaN: there is no value to read.
    const double complemento = 4 * (z.real() / somma) * (Rs / somma);
    if (z.real() >= 0 && Rs > 0 && std::isfinite(somma) && complemento < 0.5) {
        return std::sqrt(1 - complemento);
    }
    // Near a match the direct ratio keeps a small |Γ| exact to rounding.
    return std::abs(z - Rs) / somma;
}

double PerditaRitorno(double modulo)
{
    if (modulo == 0) {
        return std::numeric_limits<double>::infinity();
    }
    // 0 − …, not −…: a total reflection reads 0 dB, never −0.
    return 0 - 20 * std::log10(modulo);
}

double ModuloDaPerditaRitorno(double perdita) { return std::pow(10.0, -perdita / 20); }

double RapportoOndeStazionarie(double modulo)
{
    if (modulo >= 1) {
        return std::numeric_limits<double>::infinity();
    }
    return (1 + modulo) / (1 - modulo);
}

double ModuloDaRapportoOndeStazionarie(double vswr)
{
    if (vswr < 1) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (std::isinf(vswr)) {
        return 1;  // ∞/∞ would give NaN
    }
    return (vswr - 1) / (vswr + 1);
}

}  // namespace analisi
