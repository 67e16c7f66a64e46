#include "analysis/riflessione.h"

#include <cmath>
#include <limits>

namespace analisi {

Impedenza CoefficienteRiflessione(Impedenza z, double Rs) { return (z - Rs) / (z + Rs); }

double ModuloRiflessione(Impedenza z, double Rs) { return std::abs((z - Rs) / (z + Rs)); }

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
