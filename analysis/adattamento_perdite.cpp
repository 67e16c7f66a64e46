#include "analysis/adattamento_perdite.h"

#include <cmath>
#include <optional>

#include "matching/finiti.h"
#include "matching/reattanze.h"

namespace analisi {

namespace {

constexpr double Tolleranza = 1E-10;  // of Rs
constexpr int PassiDecade = 200;      // trial C2 values per decade, on each side of the lossless one

// A trial C2 with the C1 that then clears Im Zin, and what is left of
// Re Zin − Rs with C1's own loss added.
struct Tentativo {
    double C1, C2, Residuo;
};

// Empty where that C1 would have to be an inductor, or the ladder cannot be
// worked out.
std::optional<Tentativo> Prova(const Rete& progetto, const Perdite& perdite, double C2)
{
    Rete rete = progetto;
    rete.C2 = C2;
    const auto resistenze = ResistenzeDiPerdita(rete, perdite);
    if (!resistenze) {
        return std::nullopt;
    }
    // The C1 branch is in series after this node: its own resistance does
    // not reach here, so the design's C1 can stand in.
    const ScalaPerdite scala = ScalaConPerdite(rete, *resistenze, TransistoreDaiCampi(rete, rete.f), rete.f);
    const Impedenza z3 = scala.Impedenze.ConC2;
    const double X1 = -(z3.imag() + scala.ReattanzaLpar);
    if (!matching::TuttiFiniti({z3.real(), X1}) || !(X1 < 0)) {
        return std::nullopt;
    }
    const double C1 = -1000000 / (matching::Pulsazione(rete.f) * X1);  // ReattanzaCapacita turned round
    return Tentativo{C1, C2, z3.real() + std::fabs(X1) / perdite.QTrimmer - rete.Rs};
}

bool Discordi(const Tentativo& a, const Tentativo& b) { return (a.Residuo > 0) != (b.Residuo > 0); }

// Halves [a, b] down to neighbouring doubles of C2, keeping the change of
// sign inside; empty if a trial on the way has no C1.
std::optional<Tentativo> Bisezione(const Rete& rete, const Perdite& perdite, Tentativo a, Tentativo b)
{
    for (;;) {
        const double medio = a.C2 + (b.C2 - a.C2) / 2;
        if (medio == a.C2 || medio == b.C2) {
            return std::fabs(a.Residuo) <= std::fabs(b.Residuo) ? a : b;
        }
        const auto m = Prova(rete, perdite, medio);
        if (!m) {
            return std::nullopt;
        }
        if (Discordi(a, *m)) {
            b = *m;
        } else {
            a = *m;
        }
    }
}

// The pair, if Zin(f) with it is Rs to the tolerance on the lossy ladder itself.
std::optional<Tentativo> Verificata(const Rete& progetto, const Perdite& perdite, const Tentativo& p)
{
    Rete rete = progetto;
    rete.C1 = p.C1;
    rete.C2 = p.C2;
    if (!(std::abs(IngressoConPerdite(rete, perdite, rete.f) - rete.Rs) <= Tolleranza * rete.Rs)) {
        return std::nullopt;
    }
    return p;
}

}  // namespace

AdattamentoPerdite AdattamentoConPerdite(const Rete& rete, const Perdite& perdite)
{
    if (!(rete.C1 > 0 && rete.C2 > 0) || !ResistenzeDiPerdita(rete, perdite)) {
        return {};
    }
    // Out from the lossless C2 on both sides in turn, so that the pair found
    // is the nearest one whose sign change the walk sees.
    std::optional<Tentativo> ultima[2] = {Prova(rete, perdite, rete.C2), Prova(rete, perdite, rete.C2)};
    for (int k = 1; k <= PassiDecade; ++k) {
        for (int lato = 0; lato < 2; ++lato) {
            const double esponente = (lato == 0 ? -k : k) / static_cast<double>(PassiDecade);
            const auto prova = Prova(rete, perdite, rete.C2 * std::pow(10, esponente));
            if (prova && ultima[lato] && Discordi(*ultima[lato], *prova)) {
                if (const auto radice = Bisezione(rete, perdite, *ultima[lato], *prova)) {
                    if (const auto coppia = Verificata(rete, perdite, *radice)) {
                        return {coppia->C1, coppia->C2};
                    }
                }
            }
            ultima[lato] = prova;
        }
    }
    return {};
}

}  // namespace analisi
