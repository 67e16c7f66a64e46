#include "analysis/dispersione.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/riflessione.h"
#include "analysis/squadra.h"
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

// What a share of the cases found.
struct Parziale {
    std::optional<double> C1Min, C1Max, C2Min, C2Max;
    int SenzaAdattamento = 0;
    double Peggiore = std::numeric_limits<double>::infinity();
    bool Valutato = false;
};

void Unisci(Parziale& in, const Parziale& parte)
{
    for (const auto& [minimo, massimo, valore] :
         {std::tuple{&in.C1Min, &in.C1Max, parte.C1Min}, std::tuple{&in.C1Min, &in.C1Max, parte.C1Max},
          std::tuple{&in.C2Min, &in.C2Max, parte.C2Min}, std::tuple{&in.C2Min, &in.C2Max, parte.C2Max}}) {
        if (valore) {
            Allarga(*minimo, *massimo, *valore);
        }
    }
    in.SenzaAdattamento += parte.SenzaAdattamento;
    in.Peggiore = std::min(in.Peggiore, parte.Peggiore);
    in.Valutato = in.Valutato || parte.Valutato;
}

// The cases whose Ri is the iR-th value, for iR in [primo, fine).
Parziale ContaCasi(const Rete& rete, double t, double tLC, int primo, int fine)
{
    const double scartoXi = t * std::fabs(rete.Xi);
    Parziale parte;
    for (int iR = primo; iR < fine; ++iR) {
        const double Ri = Passo(rete.Ri * (1 - t), rete.Ri * (1 + t), iR);
        for (int iX = 0; iX < Valori; ++iX) {
            const double Xi = Passo(rete.Xi - scartoXi, rete.Xi + scartoXi, iX);
            for (int iL = 0; iL < Valori; ++iL) {
                const double L1 = Passo(rete.L1 * (1 - tLC), rete.L1 * (1 + tLC), iL);
                for (int iC = 0; iC < Valori; ++iC) {
                    const double C = Passo(rete.C * (1 - tLC), rete.C * (1 + tLC), iC);

                    const auto adattamento = matching::CalcolaC1C2(rete.Rs, Ri, Xi, rete.Lpar, rete.f, L1, C);
                    if (adattamento.Riuscito) {
                        Allarga(parte.C1Min, parte.C1Max, adattamento.C1);
                        Allarga(parte.C2Min, parte.C2Max, adattamento.C2);
                    } else {
                        ++parte.SenzaAdattamento;
                    }

                    // The trimmers stay where the design put them.
                    const Rete variata{.Rs = rete.Rs, .Ri = Ri, .Xi = Xi, .Lpar = rete.Lpar, .f = rete.f,
                                       .L1 = L1, .C = C, .C1 = rete.C1, .C2 = rete.C2};
                    const double perdita = PerditaRitorno(ModuloRiflessione(PuntiRete(variata, rete.f).Ingresso, rete.Rs));
                    if (!std::isnan(perdita)) {
                        parte.Peggiore = std::min(parte.Peggiore, perdita);
                        parte.Valutato = true;
                    }
                }
            }
        }
    }
    return parte;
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
    // The Ri values are shared among the cores, this thread taking the first
    // share. Minima, maxima and counts do not depend on the order in which
    // the shares are merged, so every figure is the same on any machine.
    Squadra& squadra = Squadra::Comune();
    std::vector<Parziale> parziali(static_cast<std::size_t>(squadra.Tratti(Valori)));
    squadra.PerOgniTratto(Valori, [&](int k, std::size_t primo, std::size_t fine) {
        parziali[static_cast<std::size_t>(k)] = ContaCasi(rete, tolleranzaTransistor, tolleranzaLC,
                                                          static_cast<int>(primo), static_cast<int>(fine));
    });
    Parziale tutto;
    for (const Parziale& parte : parziali) {
        Unisci(tutto, parte);
    }
    esito.C1Min = tutto.C1Min;
    esito.C1Max = tutto.C1Max;
    esito.C2Min = tutto.C2Min;
    esito.C2Max = tutto.C2Max;
    esito.SenzaAdattamento = tutto.SenzaAdattamento;
    if (tutto.Valutato) {
        esito.PerditaRitornoPeggiore = tutto.Peggiore;
    }
    return esito;
}

}  // namespace analisi
