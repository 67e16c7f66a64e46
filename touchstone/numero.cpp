/*
 * Reads a word as a number that must use up the whole word, and refuses through Rifiuta, quoting
 * the word with any plus sign it had.
 */
#include "touchstone/numero.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "touchstone/frasi.h"

namespace touchstone {

namespace {

// "+1.5" is "1.5", but "+-1.5" and "+" stay wrong.
std::string_view SenzaPiu(std::string_view voce)
{
    if (voce.size() > 1 && voce[0] == '+' && voce[1] != '-' && voce[1] != '+') {
        voce.remove_prefix(1);
    }
    return voce;
}

}  // namespace

double NumeroDaVoce(std::string_view voce, int riga)
{
    const std::string_view cifre = SenzaPiu(voce);
    double valore = 0;
    const auto [fine, esito] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), valore);
    // Tested apart so that 1e999 is called out of range rather than malformed.
    if (esito == std::errc::result_out_of_range) {
        Rifiuta(riga, "numero fuori scala " + Citazione(voce));
    }
    // 1.5x stops at the x, so what was read is not the whole word.
    if (esito != std::errc() || fine != cifre.data() + cifre.size()) {
        Rifiuta(riga, "numero non valido " + Citazione(voce));
    }
    // from_chars reads inf and nan as valid numbers.
    if (!std::isfinite(valore)) {
        Rifiuta(riga, "valore non finito " + Citazione(voce));
    }
    return valore;
}

long long InteroDaVoce(std::string_view voce, int riga, std::string_view cosa)
{
    const std::string_view cifre = SenzaPiu(voce);
    long long valore = 0;
    const auto [fine, esito] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), valore);
    // 2.0 stops at the point, and a value too large for long long gets this message as well.
    if (esito != std::errc() || fine != cifre.data() + cifre.size()) {
        Rifiuta(riga, std::string(cosa) + " non valido " + Citazione(voce) + ": atteso un numero intero");
    }
    return valore;
}

}  // namespace touchstone
