/*
 * Writes numbers as text with std::to_chars, so the decimal separator is a point in every locale.
 * Cifre gives four significant digits and turns to an exponent for very large or small values;
 * Decimale gives a plain decimal without trailing zeros; Impedenza joins two Cifre results. Values
 * that are not finite come out as Assente.
 */
#include "testo_numero.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace testo_numero {

namespace {

constexpr int CifreSignificative = 4;

// to_chars writes no terminating zero, so the length must come from the two pointers.
QString DaCaratteri(const char* inizio, const char* fine)
{
    return QString::fromLatin1(inizio, static_cast<qsizetype>(fine - inizio));
}

}  // namespace

QString Cifre(double x)
{
    if (!std::isfinite(x)) {
        return Assente;
    }
    // The scientific form rounds once, correctly; its digits and exponent are
    // then laid out as a plain decimal where that reads better.
    std::array<char, 32> testo{};
    // The sign is left out here and put back at the end, which keeps the digit positions below
    // fixed.
    const auto [fine, errore] = std::to_chars(testo.data(), testo.data() + testo.size(), std::fabs(x),
                                              std::chars_format::scientific, CifreSignificative - 1);
    if (errore != std::errc{}) {
        return Assente;
    }
    const std::string scritto(testo.data(), fine);
    const auto e = scritto.find('e');
    // Drops the point: "1.234e+03" leaves "1234". Digits and exponent are both read after
    // rounding, so 9999.6 is already 1.000e+04 and comes out as 10000.
    std::string cifre = scritto.substr(0, 1) + scritto.substr(2, e - 2);
    int esponente = 0;
    // from_chars rejects a leading plus, so it is skipped; a minus is kept.
    std::from_chars(scritto.data() + e + (scritto[e + 1] == '+' ? 2 : 1), scritto.data() + scritto.size(), esponente);
    if (x == 0) {
        esponente = 0;
    }

    std::string risultato;
    // 12345678 becomes 1.235E+07, while 1234567 still reads 1235000.
    if (esponente < -4 || esponente >= 7) {
        std::array<char, 8> assoluto{};
        const auto fineEsponente =
            std::to_chars(assoluto.data(), assoluto.data() + assoluto.size(), std::abs(esponente)).ptr;
        const std::string esponenteTesto(assoluto.data(), fineEsponente);
        risultato = cifre.substr(0, 1) + '.' + cifre.substr(1) + 'E' + (esponente < 0 ? '-' : '+') +
                    (esponenteTesto.size() < 2 ? "0" : "") + esponenteTesto;
    } else if (esponente < 0) {
        // 0.01234 has exponent -2, so one zero goes between the point and the digits.
        risultato = "0." + std::string(static_cast<std::size_t>(-esponente - 1), '0') + cifre;
    } else if (esponente + 1 >= CifreSignificative) {
        risultato = cifre + std::string(static_cast<std::size_t>(esponente + 1 - CifreSignificative), '0');
    } else {
        risultato = cifre.substr(0, static_cast<std::size_t>(esponente + 1)) + '.' +
                    cifre.substr(static_cast<std::size_t>(esponente + 1));
    }
    // Negative zero loses its sign.
    if (std::signbit(x) && x != 0) {
        risultato.insert(0, 1, '-');
    }
    return QString::fromStdString(risultato);
}

QString Cifre(std::optional<double> x) { return x ? Cifre(*x) : Assente; }

QString Decimale(double x, int cifre)
{
    if (!std::isfinite(x)) {
        return Assente;
    }
    // Rounding to cifre digits and reading back removes binary noise: at 15 digits,
    // 0.30000000000000004 becomes 0.3. From 17 digits on, the double is already fully identified.
    if (cifre < 17) {
        std::array<char, 32> arrotondato{};
        const auto fine = std::to_chars(arrotondato.data(), arrotondato.data() + arrotondato.size(), x,
                                        std::chars_format::scientific, cifre - 1)
                              .ptr;
        std::from_chars(arrotondato.data(), fine, x);
    }
    // Room for the extremes in fixed form: the largest double has 309 digits, and the smallest
    // need over 320 characters.
    std::array<char, 400> testo{};
    const auto [fine, errore] =
        std::to_chars(testo.data(), testo.data() + testo.size(), x == 0 ? 0.0 : x, std::chars_format::fixed);
    return errore == std::errc{} ? DaCaratteri(testo.data(), fine) : Assente;
}

QString Impedenza(analisi::Impedenza z)
{
    const double reattanza = z.imag();
    // The sign goes before the j and the magnitude after it: 50 and -25 read "50.00 − j25.00".
    const QString segno = std::signbit(reattanza) && reattanza != 0 ? QStringLiteral(" \u2212 j") : QStringLiteral(" + j");
    return Cifre(z.real()) + segno + Cifre(std::fabs(reattanza));
}

}  // namespace testo_numero
