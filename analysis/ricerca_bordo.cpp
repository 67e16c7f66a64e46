#include "analysis/ricerca_bordo.h"

#include <cmath>
#include <optional>

namespace analisi {

namespace {

constexpr int Passi = 20000;         // grid steps on each side, over one decade
constexpr double Larghezza = 1E-12;  // relative width at which the bisection stops

std::optional<double> Lato(double f, double base, const std::function<Confronto(double)>& confronto)
{
    double dentro = f;
    for (int k = 1; k <= Passi; ++k) {
        const double fuori = f * std::pow(base, static_cast<double>(k) / Passi);
        const Confronto qui = confronto(fuori);
        if (qui == Confronto::Indefinito) {
            return std::nullopt;  // not guessed across a point that cannot be evaluated
        }
        if (qui == Confronto::Raggiunto) {
            double esterno = fuori;
            while (std::fabs(esterno - dentro) > Larghezza * std::fabs(esterno)) {
                const double medio = dentro + (esterno - dentro) / 2;
                // For a subnormal f the relative width underflows to 0 and
                // two neighbouring doubles have no midpoint between them.
                if (medio == dentro || medio == esterno) {
                    break;
                }
                if (confronto(medio) == Confronto::Raggiunto) {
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

Banda BandaAttorno(double f, const std::function<Confronto(double)>& confronto)
{
    const Confronto alCentro = confronto(f);
    if (alCentro == Confronto::Indefinito) {
        return {};
    }
    if (alCentro == Confronto::Raggiunto) {
        return {f, f};
    }
    return {Lato(f, 1 / AmpiezzaRicerca, confronto), Lato(f, AmpiezzaRicerca, confronto)};
}

}  // namespace analisi
