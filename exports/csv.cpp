/*
 * Turns a frequency sweep of a network into CSV text, one row per point. The lossless sweep runs
 * first and its points feed the lossy one, so a single index serves both. An error from either
 * sweep ends the export with that error and no text.
 */
#include "exports/csv.h"

#include <cmath>

#include "analysis/riflessione.h"
#include "exports/numero.h"
#include "exports/spazzata.h"

namespace esportazione {

// Catches infinities of either sign; a NaN still goes to Numero.
std::string CellaCsv(double x) { return std::isinf(x) ? std::string() : Numero(x); }

Esportazione Csv(const analisi::Rete& rete, double fMin, double fMax,
                 const std::optional<analisi::Perdite>& perdite)
{
    const Spazzata spazzata = Spazza(rete, fMin, fMax);
    if (!spazzata.Errore.empty()) {
        return {.Testo = std::nullopt, .Errore = spazzata.Errore};
    }
    SpazzataPerdite conPerdite;
    if (perdite) {
        conPerdite = SpazzaConPerdite(rete, *perdite, spazzata.Punti);
        if (!conPerdite.Errore.empty()) {
            return {.Testo = std::nullopt, .Errore = conPerdite.Errore};
        }
    }
    std::string testo =
        "f [MHz],Re Zin [ohm],Im Zin [ohm],Perdita di ritorno [dB] (vuota se infinita),VSWR (vuoto se infinito)";
    if (perdite) {
        // Four names here for the four cells added per row below, under the same condition.
        testo += ",Re Zin con le perdite [ohm],Im Zin con le perdite [ohm],"
                 "Perdita di ritorno con le perdite [dB] (vuota se infinita),"
                 "Perdita di inserzione con le perdite [dB] (vuota se infinita)";
    }
    testo += "\n";
    for (std::size_t i = 0; i < spazzata.Punti.size(); ++i) {
        const Punto& p = spazzata.Punti[i];
        // Both figures come from this modulus: at 0 the return loss is infinite, so its cell is
        // empty, and VSWR is 1; at 1 the loss is 0 dB and the VSWR cell is empty.
        const double modulo = analisi::ModuloRiflessione(p.Zin, rete.Rs);
        testo += Numero(p.F) + "," + Numero(p.Zin.real()) + "," + Numero(p.Zin.imag()) + "," +
                 CellaCsv(analisi::PerditaRitorno(modulo)) + "," + CellaCsv(analisi::RapportoOndeStazionarie(modulo));
        if (perdite) {
            const analisi::PuntoPerdite& q = conPerdite.Punti[i];
            testo += "," + Numero(q.Zin.real()) + "," + Numero(q.Zin.imag()) + "," + CellaCsv(q.PerditaRitorno) +
                     "," + CellaCsv(q.PerditaInserzione);
        }
        testo += "\n";
    }
    return {.Testo = std::move(testo), .Errore = {}};
}

}  // namespace esportazione
