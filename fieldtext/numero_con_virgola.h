#pragma once

#include <string_view>

namespace fieldtext {

enum class EsitoNumero {
    Letto,
    Vuoto,         // nothing written
    NonNumero,     // a character or an arrangement the grammar does not admit
    TroppoGrande,  // beyond the double range
};

struct NumeroLetto {
    EsitoNumero Esito;
    double Valore;  // 0 unless Letto
};

// The whole text as one number: an optional sign, digits with at most one
// decimal separator among them, "," or "." alike, then optionally "E" or "e"
// with an optional sign and at least one digit. A separator is never one of
// thousands: "1,000" is one, and "1.000,5" or "1,5.2" is no number. Nothing
// else may stand before, between or after, spaces included. Below the double
// range the result is the correctly rounded subnormal or a zero of the
// number's sign, whatever the locale.
NumeroLetto LeggiNumeroConVirgola(std::string_view testo);

}  // namespace fieldtext
