/*
 * Makes complex parameters from pairs of numbers, then S from a whole normalised matrix. Complesso
 * serves one pair at a time, InS a complete set. DaZ refuses just an exactly zero divisor;
 * whatever overflows on the way is caught by InS, which tests the finished Y or Z result for
 * infinities and NaN.
 */
#include "touchstone/valori.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "touchstone/frasi.h"

namespace touchstone {

namespace {

bool Finito(std::complex<double> z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

[[noreturn]] void SenzaS(Parametro tipo, int riga)
{
    Rifiuta(riga, std::string(tipo == Parametro::Z ? "parametri Z" : "parametri Y") +
                      " che non hanno parametri S corrispondenti (matrice singolare o fuori scala)");
}

// S = (Z − 1)(Z + 1)⁻¹, for the whole matrix or, for a 1-port, N11 alone.
Matrice DaZ(const Matrice& z, int porte, Parametro tipo, int riga)
{
    if (porte == 1) {
        if (z[0] == -1.0) {
            SenzaS(tipo, riga);
        }
        return {(z[0] - 1.0) / (z[0] + 1.0), 0, 0, 0};
    }
    const std::complex<double> a11 = z[0] + 1.0, a12 = z[1], a21 = z[2], a22 = z[3] + 1.0;
    const std::complex<double> b11 = z[0] - 1.0, b12 = z[1], b21 = z[2], b22 = z[3] - 1.0;
    // For z11 = z22 = 3 and no coupling, a is 4, b is 2 and det is 16, so S11 = 2 · 4 / 16 = 0.5,
    // the same as (3 − 1) / (3 + 1).
    const std::complex<double> det = a11 * a22 - a12 * a21;
    if (det == 0.0) {
        SenzaS(tipo, riga);
    }
    return {(b11 * a22 - b12 * a21) / det, (b12 * a11 - b11 * a12) / det, (b21 * a22 - b22 * a21) / det,
            (b22 * a11 - b21 * a12) / det};
}

}  // namespace

std::complex<double> Complesso(double primo, double secondo, Formato formato, int riga)
{
    if (formato == Formato::RI) {
        return {primo, secondo};
    }
    // A dB figure is 20·log10 of the magnitude: 20 gives 10 and −20 gives 0.1, while 7000 would
    // overflow.
    const double modulo = formato == Formato::MA ? primo : std::pow(10.0, primo / 20);
    if (!std::isfinite(modulo)) {
        Rifiuta(riga, "valore in dB fuori scala «" + TestoDecimale(primo) + "»");
    }
    const double angolo = secondo * (std::numbers::pi / 180);
    return {modulo * std::cos(angolo), modulo * std::sin(angolo)};
}

Matrice InS(const Matrice& n, Parametro tipo, int porte, int riga)
{
    if (tipo == Parametro::S) {
        return n;
    }
    // Y goes through the Z formula first: a 1-port y of 3 gives 0.5 here, then −0.5 = (1 − 3) / (1
    // + 3) once negated.
    Matrice s = DaZ(n, porte, tipo, riga);
    if (tipo == Parametro::Y) {
        // (1 − Y)(1 + Y)⁻¹ is the same algebra as for Z, with its sign turned.
        const std::size_t usati = porte == 1 ? 1 : 4;  // a 1-port's other three stay a plain 0
        for (std::size_t i = 0; i < usati; ++i) {
            s[i] = -s[i];
        }
    }
    for (const auto& parametro : s) {
        if (!Finito(parametro)) {
            SenzaS(tipo, riga);
        }
    }
    return s;
}

}  // namespace touchstone
