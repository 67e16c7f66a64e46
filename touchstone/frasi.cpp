/*
 * Words the reader's refusals: Rifiuta throws a sentence with its line number, and the other
 * functions turn words and numbers into text for it.
 */
#include "touchstone/frasi.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace touchstone {

void Rifiuta(int riga, const std::string& frase)
{
    throw Errore{riga, riga > 0 ? "riga " + TestoIntero(riga) + ": " + frase : frase};
}

std::string Citazione(std::string_view voce)
{
    constexpr std::size_t massimo = 40;  // the longest keyword fits whole
    std::string_view mostrata = voce.substr(0, massimo);
    if (mostrata.size() < voce.size()) {
        // Never cut a UTF-8 character in two: back off its continuation bytes.
        while (!mostrata.empty() && (static_cast<unsigned char>(voce[mostrata.size()]) & 0xC0) == 0x80) {
            mostrata.remove_suffix(1);
        }
    }
    std::string testo = "«";
    for (const char c : mostrata) {
        // char may be signed; without the cast the bytes of an accented letter would count as
        // below 0x20 and turn into '?'.
        const auto u = static_cast<unsigned char>(c);
        testo += u < 0x20 || u == 0x7F ? '?' : c;
    }
    if (mostrata.size() < voce.size()) {
        testo += "…";
    }
    return testo + "»";
}

std::string TestoIntero(long long n)
{
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    std::array<char, 24> cifre{};
    return std::string(cifre.data(), std::to_chars(cifre.data(), cifre.data() + cifre.size(), n).ptr);
}

std::string TestoDecimale(double x)
{
    // The shortest form of a double needs at most 24 characters.
    std::array<char, 32> cifre{};
    return std::string(cifre.data(), std::to_chars(cifre.data(), cifre.data() + cifre.size(), x).ptr);
}

}  // namespace touchstone
