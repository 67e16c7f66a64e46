#include "fieldtext/numero_con_virgola.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "fieldtext/leggi_numero.h"

namespace fieldtext {

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }

// Digits from i on; returns how many.
std::size_t Cifre(std::string_view testo, std::size_t& i)
{
    const std::size_t inizio = i;
    while (i < testo.size() && Cifra(testo[i])) {
        ++i;
    }
    return i - inizio;
}

bool Segno(std::string_view testo, std::size_t& i)
{
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
        ++i;
        return true;
    }
    return false;
}

bool Grammatica(std::string_view testo)
{
    std::size_t i = 0;
    Segno(testo, i);
    std::size_t cifre = Cifre(testo, i);
    if (i < testo.size() && (testo[i] == '.' || testo[i] == ',')) {
        ++i;
        cifre += Cifre(testo, i);
    }
    if (cifre == 0) {
        return false;
    }
    if (i < testo.size() && (testo[i] == 'e' || testo[i] == 'E')) {
        ++i;
        Segno(testo, i);
        if (Cifre(testo, i) == 0) {
            return false;
        }
    }
    return i == testo.size();
}

}  // namespace

NumeroLetto LeggiNumeroConVirgola(std::string_view testo)
{
    if (testo.empty()) {
        return {EsitoNumero::Vuoto, 0};
    }
    if (!Grammatica(testo)) {
        return {EsitoNumero::NonNumero, 0};
    }
    // Now the text is whole in Form1's grammar but for the comma, and that
    // reading, through from_chars, rounds and tells overflow from underflow.
    std::string conPunto(testo);
    for (char& c : conPunto) {
        if (c == ',') {
            c = '.';
        }
    }
    const double valore = LeggiNumero(conPunto);
    if (std::isinf(valore)) {
        return {EsitoNumero::TroppoGrande, 0};
    }
    return {EsitoNumero::Letto, valore};
}

}  // namespace fieldtext
