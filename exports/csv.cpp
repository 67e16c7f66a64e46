#include "exports/csv.h"

#include <cmath>

#include "analysis/riflessione.h"
#include "exports/numero.h"
#include "exports/spazzata.h"

namespace esportazione {

std::string CellaCsv(double x) { return std::isinf(x) ? std::string() : Numero(x); }

Esportazione Csv(const analisi::Rete& rete, double fMin, double fMax)
{
    const Spazzata spazzata = Spazza(rete, fMin, fMax);
    if (!spazzata.Errore.empty()) {
        return {.Testo = std::nullopt, .Errore = spazzata.Errore};
    }
    std::string testo =
        "f [MHz],Re Zin [ohm],Im Zin [ohm],Perdita di ritorno [dB] (vuota se infinita),VSWR (vuoto se infinito)\n";
    for (const Punto& p : spazzata.Punti) {
        const double modulo = analisi::ModuloRiflessione(p.Zin, rete.Rs);
        testo += Numero(p.F) + "," + Numero(p.Zin.real()) + "," + Numero(p.Zin.imag()) + "," +
                 CellaCsv(analisi::PerditaRitorno(modulo)) + "," + CellaCsv(analisi::RapportoOndeStazionarie(modulo)) +
                 "\n";
    }
    return {.Testo = std::move(testo), .Errore = {}};
}

}  // namespace esportazione
