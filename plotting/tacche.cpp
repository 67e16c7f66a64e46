#include "plotting/tacche.h"

#include <algorithm>
#include <cmath>

namespace grafica {

namespace {

// A round step m·10^n, m being 1, 2 or 5.
struct Tondo {
    double m;
    int n;
};

// m·10^n as the nearest double: powers of ten are exact up to 1E22, and one
// correctly rounded operation on exact operands keeps the result so.
double Valore(double m, int n)
{
    if (n >= -22 && n <= 22) {
        double potenza = 1;
        for (int i = 0; i < std::abs(n); ++i) {
            potenza *= 10;
        }
        return n >= 0 ? m * potenza : m / potenza;
    }
    return m * std::pow(10.0, n);
}

// The decimal exponent of x > 0, corrected where log10 rounds across a power.
int Esponente(double x)
{
    int n = static_cast<int>(std::floor(std::log10(x)));
    if (Valore(1, n) > x) {
        --n;
    } else if (Valore(1, n + 1) <= x) {
        ++n;
    }
    return n;
}

// The round value nearest to x on a log scale: the limits between 1, 2, 5
// and 10 are the geometric means of their neighbours.
Tondo Vicino(double x)
{
    const int n = Esponente(x);
    const double r = x / Valore(1, n);
    if (r < std::sqrt(2.0)) {
        return {1, n};
    }
    if (r < std::sqrt(10.0)) {
        return {2, n};
    }
    if (r < std::sqrt(50.0)) {
        return {5, n};
    }
    return {1, n + 1};
}

// The smallest round value not below x.
Tondo PerEccesso(double x)
{
    const int n = Esponente(x);
    for (const double m : {1.0, 2.0, 5.0}) {
        if (Valore(m, n) >= x) {
            return {m, n};
        }
    }
    return {1, n + 1};
}

}  // namespace

std::optional<Tacche> TaccheTonde(double minimo, double massimo, int quante)
{
    if (!std::isfinite(minimo) || !std::isfinite(massimo) || !(minimo < massimo) || quante < 2) {
        return std::nullopt;
    }
    const double grezzo = (massimo - minimo) / (quante - 1);
    if (!std::isfinite(grezzo)) {
        return std::nullopt;
    }
    const double ampiezza = std::max(std::fabs(minimo), std::fabs(massimo));
    // Finer than this, a tick would not move from the one before it.
    const double grana = 4 * (ampiezza - std::nextafter(ampiezza, 0.0));
    // A raw step below the grain may have underflowed to 0, which has no
    // logarithm; a round one may fall below it by rounding down.
    Tondo passo = grezzo < grana ? PerEccesso(grana) : Vicino(grezzo);
    if (Valore(passo.m, passo.n) < grana) {
        passo = PerEccesso(grana);
    }
    const double p = Valore(passo.m, passo.n);
    if (!std::isfinite(p)) {
        return std::nullopt;
    }

    // The quotient may round across an integer: one look either side.
    double k = std::ceil(minimo / p);
    if (Valore(k * passo.m, passo.n) < minimo) {
        ++k;
    } else if (Valore((k - 1) * passo.m, passo.n) >= minimo) {
        --k;
    }
    const double prima = Valore(k * passo.m, passo.n) + 0.0;  // + 0.0 turns −0 into 0

    return Tacche{
        .Passo = p,
        .Esponente = passo.n,
        .Prima = prima,
        .Decimali = std::max(0, -passo.n),
        .CifreSignificative = std::max(1, Esponente(ampiezza) - passo.n + 1),
    };
}

}  // namespace grafica
