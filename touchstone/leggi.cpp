/*
 * Reads a whole text into data or a refusal: LeggiTesto takes the first line and picks the
 * version's reader, and Leggi turns a thrown Errore into a returned one.
 */
#include <cstddef>

#include "touchstone/frasi.h"
#include "touchstone/righe.h"
#include "touchstone/touchstone.h"
#include "touchstone/versioni.h"

namespace touchstone {

namespace {

constexpr std::size_t MassimoTesto = 64 * 1024 * 1024;

Dati LeggiTesto(std::string_view testo, int porteDalNome)
{
    if (testo.size() > MassimoTesto) {
        Rifiuta(0, "il file supera i 64 MB: troppo grande per dei parametri S");
    }
    Righe righe(testo);
    Riga riga;
    if (!righe.Prossima(riga)) {
        Rifiuta(0, "il file non contiene dati");
    }
    // Only a version-2 file begins with a keyword, and that keyword is [Version].
    if (EParolaChiave(riga) && LeggiParolaChiave(riga).Nome == "version") {
        // The line already taken goes along, since righe has moved past it.
        return LeggiVersione2(righe, riga);
    }
    return LeggiVersione1(righe, riga, porteDalNome);
}

}  // namespace

std::variant<Dati, Errore> Leggi(std::string_view testo, int porteDalNome)
{
    // Just Errore is caught; a failed allocation still leaves as an exception.
    try {
        return LeggiTesto(testo, porteDalNome);
    } catch (const Errore& errore) {
        return errore;
    }
}

}  // namespace touchstone
