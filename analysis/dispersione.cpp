#include "analysis/dispersione.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "analysis/riflessione.h"
#include "matching/calcola_c1c2.h"
#include "matching/finiti.h"

namespace analisi {

namespace {

constexpr int Valori = ValoriDispersione;
constexpr int Casi = CasiDispersione;

// The i-th of the equally spaced values from da to a; std::lerp gives both
// ends exactly, so a zero tolerance leaves the value untouched.
double Passo(double da, double a, int i) { return std::lerp(da, a, static_cast<double>(i) / (Valori - 1)); }

void Allarga(std::optional<double>& minimo, std::optional<double>& massimo, double valore)
{
    minimo = minimo ? std::min(*minimo, valore) : valore;
    massimo = massimo ? std::max(*massimo, valore) : valore;
}

}  // namespace

Dispersione DispersioneComponenti(const Rete& rete, double tolleranzaTransistor, double tolleranzaLC)
{
    // No case can be judged: none matches, and the worst is total reflection.
    Dispersione esito{{}, {}, {}, {}, Casi, 0};
    const auto accettata = [](double tolleranza) { return tolleranza >= 0 && tolleranza < 1; };
    if (!matching::TuttiFiniti({rete.Rs, rete.Ri, rete.Xi, rete.Lpar, rete.f, rete.L1, rete.C, rete.C1, rete.C2}) ||
        !accettata(tolleranzaTransistor) || !accettata(tolleranzaLC)) {
        return esito;
    }
    const double t = tolleranzaTransistor;
    const double tLC = tolleranzaLC;
    const double scartoXi = t * std::fabs(rete.Xi);

    esito.SenzaAdattamento = 0;
    double peggiore = std::numeric_limits<double>::infinity();
    bool valutato = false;
    for (int iR = 0; iR < Valori; ++iR) {
        const double Ri = Passo(rete.Ri * (1 - t), rete.Ri * (1 + t), iR);
        for (int iX = 0; iX < Valori; ++iX) {
            const double Xi = Passo(rete.Xi - scartoXi, rete.Xi + scartoXi, iX);
            for (int iL = 0; iL < Valori; ++iL) {
                const double L1 = Passo(rete.L1 * (1 - tLC), rete.L1 * (1 + tLC), iL);
                for (int iC = 0; iC < Valori; ++iC) {
                    const double C = Passo(rete.C * (1 - tLC), rete.C * (1 + tLC), iC);

                    const auto adattamento = matching::CalcolaC1C2(rete.Rs, Ri, Xi, rete.Lpar, rete.f, L1, C);
                    if (adattamento.Riuscito) {
                        Allarga(esito.C1Min, esito.C1Max, adattamento.C1);
                        Allarga(esito.C2Min, esito.C2Max, adattamento.C2);
                    } else {
                        ++esito.SenzaAdattamento;
                    }

                    // The trimmers stay where the design put them.
                    const Rete variata{.Rs = rete.Rs, .Ri = Ri, .Xi = Xi, .Lpar = rete.Lpar, .f = rete.f,
                                       .L1 = L1, .C = C, .C1 = rete.C1, .C2 = rete.C2};
                    const double perdita = PerditaRitorno(ModuloRiflessione(PuntiRete(variata, rete.f).Ingresso, rete.Rs));
                    if (!std::isnan(perdita)) {
                        peggiore = std::min(peggiore, perdita);
                        valutato = true;
                    }
                }
            }
        }
    }
    if (valutato) {
        esito.PerditaRitornoPeggiore = peggiore;
    }
    return esito;
}

}  // namespace analisi
