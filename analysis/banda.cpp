/*
 * Finds the VSWR band by giving BandaAttorno a verdict for each frequency it asks about; the
 * search outwards from f is done there.
 */
#include "analysis/banda.h"

#include <cmath>

#include "analysis/ricerca_bordo.h"
#include "analysis/riflessione.h"
#include "matching/finiti.h"

namespace analisi {

Banda BandaEntro(const Rete& rete, double vswrLimite) { return BandaEntro(rete, vswrLimite, std::nullopt); }

Banda BandaEntro(const Rete& rete, double vswrLimite, const std::optional<TransistorDaFile>& file)
{
    if (!matching::TuttiFiniti({rete.Rs, rete.Ri, rete.Xi, rete.Lpar, rete.f, rete.L1, rete.C, rete.C1, rete.C2,
                                vswrLimite}) ||
        rete.f <= 0) {
        return {};
    }
    return BandaAttorno(rete.f, [&](double fx) {
        // Tested before the transistor is looked up, so that running off the file's range is told
        // apart from a value that cannot be worked out.
        if (file && !EntroDati(*file->Dati, fx)) {
            return Confronto::OltreDati;
        }
        const auto transistore = TransistoreA(rete, file, fx);
        if (!transistore) {
            return Confronto::Indefinito;
        }
        const double vswr =
            RapportoOndeStazionarie(ModuloRiflessione(PuntiRete(rete, *transistore, fx).Ingresso, rete.Rs));
        // A NaN fails every comparison, so without this test it would pass as Dentro and the
        // search would go on.
        if (std::isnan(vswr)) {
            return Confronto::Indefinito;
        }
        return vswr >= vswrLimite ? Confronto::Raggiunto : Confronto::Dentro;
    });
}

}  // namespace analisi
