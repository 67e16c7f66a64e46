#include "fieldtext/testo_numero.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace fieldtext {

namespace {

constexpr int CifreSignificative = 4;

}  // namespace

std::string TestoCifre(double x)
{
    if (!std::isfinite(x)) {
        return std::string(TestoAssente);
    }
    // The scientific form rounds once, correctly; its digits and exponent are
    // then laid out as a plain decimal where that reads better.
    std::array<char, 32> testo{};
    const auto [fine, errore] = std::to_chars(testo.data(), testo.data() + testo.size(), std::fabs(x),
                                              std::chars_format::scientific, CifreSignificative - 1);
    if (errore != std::errc{}) {
        return std::string(TestoAssente);
    }
    const std::string scritto(testo.data(), fine);
    const auto e = scritto.find('e');
    std::string cifre = scritto.substr(0, 1) + scritto.substr(2, e - 2);
    int esponente = 0;
    std::from_chars(scritto.data() + e + (scritto[e + 1] == '+' ? 2 : 1), scritto.data() + scritto.size(), esponente);
    if (x == 0) {
        esponente = 0;
    }

    std::string risultato;
    if (esponente < -4 || esponente >= 7) {
        std::array<char, 8> assoluto{};
        const auto fineEsponente =
            std::to_chars(assoluto.data(), assoluto.data() + assoluto.size(), std::abs(esponente)).ptr;
        const std::string esponenteTesto(assoluto.data(), fineEsponente);
        risultato = cifre.substr(0, 1) + '.' + cifre.substr(1) + 'E' + (esponente < 0 ? '-' : '+') +
                    (esponenteTesto.size() < 2 ? "0" : "") + esponenteTesto;
    } else if (esponente < 0) {
        risultato = "0." + std::string(static_cast<std::size_t>(-esponente - 1), '0') + cifre;
    } else if (esponente + 1 >= CifreSignificative) {
        risultato = cifre + std::string(static_cast<std::size_t>(esponente + 1 - CifreSignificative), '0');
    } else {
        risultato = cifre.substr(0, static_cast<std::size_t>(esponente + 1)) + '.' +
                    cifre.substr(static_cast<std::size_t>(esponente + 1));
    }
    if (std::signbit(x) && x != 0) {
        risultato.insert(0, 1, '-');
    }
    return risultato;
}

std::string TestoCifre(std::optional<double> x) { return x ? TestoCifre(*x) : std::string(TestoAssente); }

std::string TestoDecimale(double x, int cifre)
{
    if (!std::isfinite(x)) {
        return std::string(TestoAssente);
    }
    if (cifre < 17) {
        std::array<char, 32> arrotondato{};
        const auto fine = std::to_chars(arrotondato.data(), arrotondato.data() + arrotondato.size(), x,
                                        std::chars_format::scientific, cifre - 1)
                              .ptr;
        std::from_chars(arrotondato.data(), fine, x);
    }
    std::array<char, 400> testo{};
    const auto [fine, errore] =
        std::to_chars(testo.data(), testo.data() + testo.size(), x == 0 ? 0.0 : x, std::chars_format::fixed);
    return errore == std::errc{} ? std::string(testo.data(), fine) : std::string(TestoAssente);
}

std::string TestoImpedenza(std::complex<double> z)
{
    const double reattanza = z.imag();
    const char* const segno = std::signbit(reattanza) && reattanza != 0 ? " \u2212 j" : " + j";
    return TestoCifre(z.real()) + segno + TestoCifre(std::fabs(reattanza));
}

}  // namespace fieldtext
