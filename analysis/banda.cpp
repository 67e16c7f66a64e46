#include "analysis/banda.h"

#include <cmath>
#include <optional>

#include "analysis/riflessione.h"
#include "matching/finiti.h"

namespace analisi {

namespace {

constexpr int Passi = 20000;         // grid steps on each side, over one decade
constexpr double Larghezza = 1E-12;  // relative width at which the bisection stops

double Vswr(const Rete& rete, double fx)
{
    return RapportoOndeStazionarie(ModuloRiflessione(PuntiRete(rete, fx).Ingresso, rete.Rs));
}

// Walks from f toward f·base (base 1/10 or 10) and bisects the first grid
// interval whose outer point reaches the limit. A NaN on the way means the
// network cannot be evaluated there: the side is left empty, not guessed.
std::optional<double> Lato(const Rete& rete, double limite, double base)
{
    double dentro = rete.f;
    for (int k = 1; k <= Passi; ++k) {
        const double fuori = rete.f * std::pow(base, static_cast<double>(k) / Passi);
        const double vswr = Vswr(rete, fuori);
        if (std::isnan(vswr)) {
            return std::nullopt;
        }
        if (vswr >= limite) {
            double esterno = fuori;
            while (std::fabs(esterno - dentro) > Larghezza * std::fabs(esterno)) {
                const double medio = dentro + (esterno - dentro) / 2;
                if (Vswr(rete, medio) >= limite) {
                    esterno = medio;
                } else {
                    dentro = medio;
                }
            }
            return dentro + (esterno - dentro) / 2;
        }
        dentro = fuori;
    }
    return std::nullopt;
}

}  // namespace

Banda BandaEntro(const Rete& rete, double vswrLimite)
{
    if (!matching::TuttiFiniti({rete.Rs, rete.Ri, rete.Xi, rete.Lpar, rete.f, rete.L1, rete.C, rete.C1, rete.C2,
                                vswrLimite}) ||
        rete.f <= 0) {
        return {};
    }
    const double alCentro = Vswr(rete, rete.f);
    if (std::isnan(alCentro)) {
        return {};
    }
    if (alCentro >= vswrLimite) {
        return {rete.f, rete.f};
    }
    return {Lato(rete, vswrLimite, 1.0 / 10), Lato(rete, vswrLimite, 10)};
}

}  // namespace analisi
