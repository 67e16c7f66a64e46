#include "exports/touchstone.h"

#include "exports/descrizione.h"
#include "exports/numero.h"
#include "exports/spazzata.h"

namespace esportazione {

Esportazione Touchstone(const analisi::Rete& rete, double fMin, double fMax)
{
    const Spazzata spazzata = Spazza(rete, fMin, fMax);
    if (!spazzata.Errore.empty()) {
        return {.Testo = std::nullopt, .Errore = spazzata.Errore};
    }
    std::string testo;
    for (const std::string& riga : Descrizione(rete)) {
        testo += "! " + riga + "\n";
    }
    testo += "! Rete ideale, senza perdite: " + Numero(PuntiSpazzata) + " punti da " + Numero(fMin) + " a " +
             Numero(fMax) + " MHz\n";
    testo += "# MHz S RI R " + Numero(rete.Rs) + "\n";
    for (const Punto& p : spazzata.Punti) {
        const analisi::Impedenza s11 = (p.Zin - rete.Rs) / (p.Zin + rete.Rs);
        testo += Numero(p.F) + " " + Numero(s11.real()) + " " + Numero(s11.imag()) + "\n";
    }
    return {.Testo = std::move(testo), .Errore = {}};
}

}  // namespace esportazione
