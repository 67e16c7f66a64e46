#include "analysis/riflessione.h"

#include <cmath>
#include <limits>

namespace analisi {

double ModuloRiflessione(Impedenza z, double Rs) { return std::abs((z - Rs) / (z + Rs)); }

double PerditaRitorno(double modulo)
{
    if (modulo == 0) {
        return std::numeric_limits<double>::infinity();
    }
    // 0 − …, not −…: a total reflection reads 0 dB, never −0.
    return 0 - 20 * std::log10(modulo);
}

double RapportoOndeStazionarie(double modulo)
{
    if (modulo >= 1) {
        return std::numeric_limits<double>::infinity();
    }
    return (1 + modulo) / (1 - modulo);
}

}  // namespace analisi
