#include "fieldtext/testo_numero.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace fieldtext {

namespace {

constexpr int CifreSignificative = 4;
constexpr int CifreMassime = 17;  // enough to give back any double

// |x| as to_chars writes it in scientific form: its significant digits, with
// no point, and the decimal exponent of the first. With precisione, that many
// digits after the first; without, the fewest that read back as x.
struct Scientifico {
    std::string cifre;
    int esponente;
};

std::optional<Scientifico> Scomponi(double x, std::optional<int> precisione)
{
    std::array<char, 48> testo{};
    const auto [fine, errore] =
        precisione ? std::to_chars(testo.data(), testo.data() + testo.size(), std::fabs(x),
                                   std::chars_format::scientific, *precisione)
                   : std::to_chars(testo.data(), testo.data() + testo.size(), std::fabs(x),
                                   std::chars_format::scientific);
    if (errore != std::errc{}) {
        return std::nullopt;
    }
    const std::string scritto(testo.data(), fine);
    const auto e = scritto.find('e');
    Scientifico s{scritto.substr(0, 1) + (e > 1 ? scritto.substr(2, e - 2) : std::string()), 0};
    // from_chars takes the exponent's "-" but not a "+".
    std::from_chars(scritto.data() + e + (scritto[e + 1] == '+' ? 2 : 1), scritto.data() + scritto.size(),
                    s.esponente);
    if (x == 0) {
        s.esponente = 0;
    }
    return s;
}

// The digits laid out as a plain decimal from 1E-4 up to 1E7, in E notation
// with a signed exponent of at least two digits beyond.
std::string Disponi(const Scientifico& s, bool negativo)
{
    const std::string& cifre = s.cifre;
    const int esponente = s.esponente;
    std::string risultato;
    if (esponente < -4 || esponente >= 7) {
        std::array<char, 8> assoluto{};
        const auto fineEsponente =
            std::to_chars(assoluto.data(), assoluto.data() + assoluto.size(), std::abs(esponente)).ptr;
        const std::string esponenteTesto(assoluto.data(), fineEsponente);
        risultato = cifre.substr(0, 1) + (cifre.size() > 1 ? "." + cifre.substr(1) : std::string()) + 'E' +
                    (esponente < 0 ? '-' : '+') + (esponenteTesto.size() < 2 ? "0" : "") + esponenteTesto;
    } else if (esponente < 0) {
        risultato = "0." + std::string(static_cast<std::size_t>(-esponente - 1), '0') + cifre;
    } else if (static_cast<std::size_t>(esponente) + 1 >= cifre.size()) {
        risultato = cifre + std::string(static_cast<std::size_t>(esponente) + 1 - cifre.size(), '0');
    } else {
        risultato = cifre.substr(0, static_cast<std::size_t>(esponente + 1)) + '.' +
                    cifre.substr(static_cast<std::size_t>(esponente + 1));
    }
    if (negativo) {
        risultato.insert(0, 1, '-');
    }
    return risultato;
}

}  // namespace

std::string TestoCifre(double x) { return TestoCifre(x, CifreSignificative); }

std::string TestoCifre(std::optional<double> x) { return x ? TestoCifre(*x) : std::string(TestoAssente); }

std::string TestoCifre(double x, int cifre)
{
    if (!std::isfinite(x) || cifre < 1 || cifre > CifreMassime) {
        return std::string(TestoAssente);
    }
    // The scientific form rounds once, correctly; its digits and exponent are
    // then laid out as a plain decimal where that reads better.
    const auto s = Scomponi(x, cifre - 1);
    return s ? Disponi(*s, std::signbit(x) && x != 0) : std::string(TestoAssente);
}

std::string TestoDecimale(double x, int cifre)
{
    if (!std::isfinite(x)) {
        return std::string(TestoAssente);
    }
    if (cifre < CifreMassime) {
        std::array<char, 48> arrotondato{};
        const auto fine = std::to_chars(arrotondato.data(), arrotondato.data() + arrotondato.size(), x,
                                        std::chars_format::scientific, cifre - 1)
                              .ptr;
        std::from_chars(arrotondato.data(), fine, x);
    }
    const auto s = Scomponi(x, std::nullopt);
    return s ? Disponi(*s, std::signbit(x) && x != 0) : std::string(TestoAssente);
}

std::string TestoImpedenza(std::complex<double> z)
{
    const double reattanza = z.imag();
    const char* const segno = std::signbit(reattanza) && reattanza != 0 ? " \u2212 j" : " + j";
    return TestoCifre(z.real()) + segno + TestoCifre(std::fabs(reattanza));
}

}  // namespace fieldtext
