/*
 * Reads a file that has no keywords. The caller passes riga already filled with the first line, so
 * the loop handles it before asking righe for another. The first data line creates the Raccolta
 * and so fixes ports and options; later data lines just feed it, and Chiudi checks the last set
 * before the result is taken.
 */
#include "touchstone/versioni.h"

#include <optional>
#include <utility>

#include "touchstone/frasi.h"
#include "touchstone/opzioni.h"
#include "touchstone/raccolta.h"

namespace touchstone {

namespace {

// Without the name's word, the first data line shows the ports.
int PorteDaiValori(const Riga& riga)
{
    // One frequency and two numbers per parameter: 1 + 2 · 1 = 3, or 1 + 2 · 4 = 9.
    switch (riga.Quante) {
    case 3:
        return 1;
    case 9:
        return 2;
    default:
        Rifiuta(riga.Numero, "attesi 3 valori (1 porta) o 9 (2 porte), trovati " +
                                 TestoIntero(static_cast<long long>(riga.Quante)));
    }
}

}  // namespace

Dati LeggiVersione1(Righe& righe, Riga& riga, int porteDalNome)
{
    if (porteDalNome > 2) {
        Rifiuta(0, "file a " + TestoIntero(porteDalNome) + " porte: si leggono solo file a 1 o 2 porte");
    }
    Opzioni opzioni;
    bool opzioniLette = false;
    std::optional<Raccolta> raccolta;
    do {
        if (ERigaOpzioni(riga)) {
            // Only the first option line counts; it must come before the data it describes.
            if (!opzioniLette) {
                // Reached only while no option line has been read; a later one is skipped, even
                // among the data.
                if (raccolta) {
                    Rifiuta(riga.Numero, "la riga delle opzioni deve precedere i dati");
                }
                opzioni = LeggiOpzioni(riga, 1);
                opzioniLette = true;
            }
        } else if (EParolaChiave(riga)) {
            Rifiuta(riga.Numero,
                    "parola chiave " + Citazione(LeggiParolaChiave(riga).Scritta) + " in un file che non inizia con [Version]");
        } else {
            if (!raccolta) {
                // When the name gives the ports, the first set may wrap over several lines;
                // otherwise its first line must hold it whole.
                const int porte = porteDalNome > 0 ? porteDalNome : PorteDaiValori(riga);
                raccolta.emplace(porte, opzioni, Ordine::N11N21N12N22, porte == 2);
            }
            raccolta->Rete(riga);
        }
    } while (righe.Prossima(riga));
    if (!raccolta) {
        Rifiuta(0, "il file non contiene dati");
    }
    raccolta->Chiudi();
    return std::move(*raccolta).Risultato(opzioni.R);
}

}  // namespace touchstone
