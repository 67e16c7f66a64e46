#include "fieldtext/testo_risultato.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace fieldtext {

std::string TestoRisultato(double x, int /*posizione*/)
{
    if (!std::isfinite(x)) {
        return {};
    }
    if (x == 0) {
        return "00.00E+00";
    }

    // "d.ddde+XX", rounded to four significant digits; a carry has already
    // moved the exponent (9.9995 gives "1.000e+01").
    char buffer[32];
    const auto scritto = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific, 3);
    const std::string_view cifre(buffer, static_cast<std::size_t>(scritto.ptr - buffer));

    int esponente = 0;
    const std::string_view testoEsponente = cifre.substr(7);
    std::from_chars(testoEsponente.data(), testoEsponente.data() + testoEsponente.size(), esponente);
    if (cifre[6] == '-') {
        esponente = -esponente;
    }
    // Two integer digits: one more digit ahead of the point, one less in the exponent.
    esponente -= 1;

    char bufferEsponente[8];
    const auto fineEsponente =
        std::to_chars(bufferEsponente, bufferEsponente + sizeof bufferEsponente, std::abs(esponente)).ptr;
    const std::string_view cifreEsponente(bufferEsponente, static_cast<std::size_t>(fineEsponente - bufferEsponente));

    std::string testo;
    if (x < 0) {
        testo += '-';
    }
    testo += cifre[0];
    testo += cifre[2];
    testo += '.';
    testo += cifre.substr(3, 2);
    testo += 'E';
    testo += esponente < 0 ? '-' : '+';
    if (cifreEsponente.size() < 2) {
        testo += '0';
    }
    testo += cifreEsponente;
    return testo;
}

}  // namespace fieldtext
