/*
 * Turns a measured data set into a curve of input impedance and return loss, keeping the points in
 * the order in which the measurement holds its frequencies.
 */
#include "analysis/curva_misura.h"

#include "analysis/riflessione.h"
#include "analysis/transistor_file.h"

namespace analisi {

std::vector<PuntoMisura> CurvaMisurata(const touchstone::Dati& misura, double Rs, double fMin, double fMax)
{
    std::vector<PuntoMisura> punti;
    for (const double f : misura.Frequenze) {
        // Negated so that a NaN frequency or bound skips the point.
        if (!(f >= fMin && f <= fMax)) {
            continue;
        }
        // The same reflection-to-impedance step as the retuning reads it with.
        if (const auto zin = ImpedenzaIngresso(misura, f)) {
            punti.push_back({.F = f, .Zin = *zin, .PerditaRitorno = PerditaRitorno(ModuloRiflessione(*zin, Rs))});
        }
    }
    return punti;
}

}  // namespace analisi
