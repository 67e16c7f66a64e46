#include "plotting/asse_perdita.h"

#include <algorithm>
#include <cmath>

#include "analysis/lettura.h"
#include "plotting/tacche.h"

namespace grafica {

double CimaAssePerdita(double picco, double soglia)
{
    constexpr double Tetto = analisi::PerditaRitornoMassimaMostrata;
    // fmax takes the number where the other is a NaN.
    const double altezza = std::fmax(std::fmax(picco, soglia), 0.0);
    if (altezza == 0 || altezza >= Tetto) {
        return Tetto;
    }
    // A finite range from 0 up always has its ticks.
    const double passo = TaccheTonde(0, altezza, 5)->Passo;
    double cima = std::ceil(altezza / passo) * passo;
    if (cima <= soglia) {
        cima += passo;
    }
    return std::min(cima, Tetto);
}

}  // namespace grafica
