#include "fieldtext/leggi_numero.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace fieldtext {

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }

// Far beyond any double's exponent, and safe from overflow while accumulating.
constexpr long long EsponenteMassimo = 1'000'000;

// Decimal order of magnitude of a number that is not zero: where its first
// significant digit stands relative to the units, plus the exponent.
long long OrdineDiGrandezza(std::string_view mantissa, long long esponente)
{
    const std::size_t punto = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t prima = mantissa.find_first_not_of("0.");
    const long long posizione = prima < punto ? static_cast<long long>(punto - prima) - 1
                                              : -static_cast<long long>(prima - punto);
    return esponente + posizione;
}

}  // namespace

double LeggiNumero(std::string_view testo)
{
    std::size_t i = 0;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
        negativo = testo[i] == '-';
        ++i;
    }

    const std::size_t inizio = i;
    bool punto = false;
    bool cifre = false;
    for (; i < testo.size(); ++i) {
        if (Cifra(testo[i])) {
            cifre = true;
        } else if (testo[i] == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (!cifre) {
        return 0;
    }
    const std::string_view mantissa = testo.substr(inizio, i - inizio);

    // An exponent counts only with at least one digit: "1E+" reads 1.
    std::size_t fine = i;
    long long esponente = 0;
    if (i < testo.size() && (testo[i] == 'e' || testo[i] == 'E')) {
        std::size_t j = i + 1;
        const bool esponenteNegativo = j < testo.size() && testo[j] == '-';
        if (j < testo.size() && (testo[j] == '+' || testo[j] == '-')) {
            ++j;
        }
        for (; j < testo.size() && Cifra(testo[j]); ++j) {
            esponente = std::min(esponente * 10 + (testo[j] - '0'), EsponenteMassimo);
            fine = j + 1;
        }
        if (esponenteNegativo) {
            esponente = -esponente;
        }
    }

    // from_chars takes no leading "+", so the sign is applied here.
    const std::string_view numero = testo.substr(inizio, fine - inizio);
    double valore = 0;
    const auto letto = std::from_chars(numero.data(), numero.data() + numero.size(), valore);
    if (letto.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here; the magnitude tells overflow from underflow.
        const bool nulla = mantissa.find_first_not_of("0.") == std::string_view::npos;
        valore = !nulla && OrdineDiGrandezza(mantissa, esponente) > 0 ? HUGE_VAL : 0.0;
    }
    return negativo ? -valore : valore;
}

}  // namespace fieldtext
