#include "analysis/valori_normalizzati.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <system_error>

namespace analisi {

namespace {

// Two-digit mantissas of one decade, and the first of the next one.
constexpr std::array<int, 13> ValoriE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82, 100};
constexpr std::array<int, 25> ValoriE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33,
                                        36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91, 100};

// x exactly on the geometric mean of two neighbours, computed in doubles, may
// land a few ulps either side of it; within this it counts as the tie it is.
constexpr double Pareggio = 1E-14;

double PerPotenzaDiDieci(double x, int esponente)
{
    return esponente >= 0 ? x * std::pow(10.0, esponente) : x / std::pow(10.0, -esponente);
}

// The double nearest mantissa·10^esponente, read back from its decimal text:
// 4.7 itself, whatever the decade. 0 if it lies beyond the double range.
double Decimale(int mantissa, int esponente)
{
    std::array<char, 32> testo{};
    char* const limite = testo.data() + testo.size();
    auto scritto = std::to_chars(testo.data(), limite, mantissa);
    if (scritto.ec != std::errc{} || scritto.ptr == limite) {
        return 0;
    }
    *scritto.ptr = 'e';
    scritto = std::to_chars(scritto.ptr + 1, limite, esponente);
    double valore = 0;
    if (scritto.ec != std::errc{} || std::from_chars(testo.data(), scritto.ptr, valore).ec != std::errc{}) {
        return 0;
    }
    return valore;
}

}  // namespace

double ValoreNormalizzato(double x, Serie serie)
{
    // Also catches NaN; +infinity has no nearest value.
    if (!(x >= 0.1) || !std::isfinite(x)) {
        return 0;
    }
    // x = mantissa·10^esponente with the mantissa in [10, 100); log10 may be
    // a step off right at a power of ten.
    int esponente = static_cast<int>(std::floor(std::log10(x))) - 1;
    double mantissa = PerPotenzaDiDieci(x, -esponente);
    if (mantissa < 10) {
        --esponente;
        mantissa = PerPotenzaDiDieci(x, -esponente);
    } else if (mantissa >= 100) {
        ++esponente;
        mantissa = PerPotenzaDiDieci(x, -esponente);
    }

    const std::span<const int> valori = serie == Serie::E12 ? std::span<const int>(ValoriE12)
                                                            : std::span<const int>(ValoriE24);
    // The last bound keeps a mantissa rounded up to 100 inside the table.
    std::size_t sopra = 1;
    while (sopra + 1 < valori.size() && valori[sopra] <= mantissa) {
        ++sopra;
    }
    const int basso = valori[sopra - 1];
    const int alto = valori[sopra];
    // Nearer on a log scale: mantissa/basso against alto/mantissa.
    const bool versoAlto = mantissa * mantissa >= static_cast<double>(basso * alto) * (1 - Pareggio);
    return Decimale(versoAlto ? alto : basso, esponente);
}

}  // namespace analisi
