#include "analysis/lettura.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "analysis/riflessione.h"
#include "matching/reattanze.h"

namespace analisi {

bool PerditaRitornoInCifre(double perdita) { return perdita <= PerditaRitornoMassimaMostrata; }

Lettura LetturaImpedenza(Impedenza zin, double Rs, double f)
{
    const double modulo = ModuloRiflessione(zin, Rs);
    Lettura lettura{
        .Z = zin,
        .Y = 1000.0 / zin,
        .ModuloGamma = modulo,
        // std::arg measures in radians of the true pi, so the degrees must too.
        .AngoloGamma = std::arg(CoefficienteRiflessione(zin, Rs)) * 180 / std::numbers::pi,
        .PerditaRitorno = PerditaRitorno(modulo),
        .Vswr = RapportoOndeStazionarie(modulo),
        .LSerie = std::nullopt,
        .CSerie = std::nullopt,
    };
    // The inverses of ReattanzaInduttanza and ReattanzaCapacita, with the
    // same angular factor, so that the equivalent gives back X at f.
    const double X = zin.imag();
    const double w = matching::Pulsazione(f);
    if (X > 0) {
        const double L = 1000 * X / w;
        if (std::isfinite(L)) {
            lettura.LSerie = L;
        }
    } else if (X < 0) {
        const double C = -1000000 / (w * X);
        if (std::isfinite(C)) {
            lettura.CSerie = C;
        }
    }
    return lettura;
}

}  // namespace analisi
