#include "exports/spazzata.h"

#include <cmath>

#include "analysis/riflessione.h"
#include "exports/numero.h"
#include "matching/finiti.h"

namespace esportazione {

std::string Difetto(const analisi::Rete& r, double fMin, double fMax)
{
    if (!matching::TuttiFiniti({r.Rs, r.Ri, r.Xi, r.Lpar, r.f, r.L1, r.C, r.C1, r.C2})) {
        return "La rete non ha tutti i valori finiti: non c'è niente da esportare.";
    }
    if (!(r.Rs > 0)) {
        return "Rs deve essere maggiore di 0 per esportare la rete.";
    }
    if (!(matching::TuttiFiniti({fMin, fMax}) && 0 < fMin && fMin < fMax)) {
        return "La banda da esportare deve avere 0 < f min < f max.";
    }
    return "";
}

Spazzata Spazza(const analisi::Rete& rete, double fMin, double fMax)
{
    Spazzata s;
    s.Errore = Difetto(rete, fMin, fMax);
    if (!s.Errore.empty()) {
        return s;
    }
    s.Punti.reserve(PuntiSpazzata);
    const double passo = (fMax - fMin) / (PuntiSpazzata - 1);
    for (int i = 0; i < PuntiSpazzata; ++i) {
        const double fx = i == PuntiSpazzata - 1 ? fMax : fMin + i * passo;
        const analisi::Impedenza zin = analisi::PuntiRete(rete, fx).Ingresso;
        if (!(std::isfinite(zin.real()) && std::isfinite(zin.imag()) &&
              std::isfinite(analisi::ModuloRiflessione(zin, rete.Rs)))) {
            return {.Punti = {},
                    .Errore = "A " + Numero(fx) + " MHz l'impedenza d'ingresso della rete non è finita: " +
                              "non c'è niente da esportare."};
        }
        s.Punti.push_back({fx, zin});
    }
    return s;
}

}  // namespace esportazione
