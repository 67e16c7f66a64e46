#include "analysis/ricerca_bordo.h"

#include <cmath>
#include <optional>

#include "analysis/squadra.h"

namespace analisi {

namespace {

constexpr int Passi = 20000;         // grid steps on each side, over one decade
constexpr double Larghezza = 1E-12;  // relative width at which the bisection stops

struct EsitoLato {
    std::optional<double> Bordo;
    bool OltreDati = false;
};

EsitoLato Lato(double f, double base, const std::function<Confronto(double)>& confronto)
{
    double dentro = f;
    for (int k = 1; k <= Passi; ++k) {
        const double fuori = f * std::pow(base, static_cast<double>(k) / Passi);
        const Confronto qui = confronto(fuori);
        if (qui == Confronto::Indefinito || qui == Confronto::OltreDati) {
            // Not guessed across a point that cannot be evaluated.
            return {.Bordo = std::nullopt, .OltreDati = qui == Confronto::OltreDati};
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
            return {.Bordo = dentro + (esterno - dentro) / 2};
        }
        dentro = fuori;
    }
    return {};
}

}  // namespace

Banda BandaAttorno(double f, const std::function<Confronto(double)>& confronto)
{
    const Confronto alCentro = confronto(f);
    if (alCentro == Confronto::Indefinito || alCentro == Confronto::OltreDati) {
        return {.Inferiore = std::nullopt, .Superiore = std::nullopt,
                .InferioreOltreDati = alCentro == Confronto::OltreDati,
                .SuperioreOltreDati = alCentro == Confronto::OltreDati};
    }
    if (alCentro == Confronto::Raggiunto) {
        return {.Inferiore = f, .Superiore = f};
    }
    // The two sides apart from each other, each on a thread of the team.
    EsitoLato sotto, sopra;
    Squadra::Comune().Esegui(2, [&](int lato) {
        (lato == 0 ? sotto : sopra) = Lato(f, lato == 0 ? 1 / AmpiezzaRicerca : AmpiezzaRicerca, confronto);
    });
    return {.Inferiore = sotto.Bordo, .Superiore = sopra.Bordo, .InferioreOltreDati = sotto.OltreDati,
            .SuperioreOltreDati = sopra.OltreDati};
}

}  // namespace analisi
