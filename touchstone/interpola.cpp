/*
 * Interpolates the four parameters linearly between the two data points around f, real and
 * imaginary parts apart, and gives nothing outside the data.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "touchstone/touchstone.h"

namespace touchstone {

std::optional<std::array<std::complex<double>, 4>> SA(const Dati& dati, double f)
{
    const auto& frequenze = dati.Frequenze;
    // Written as a negation so that a NaN is refused too.
    if (frequenze.empty() || !(f >= frequenze.front() && f <= frequenze.back())) {
        return std::nullopt;
    }
    const auto dopo = std::lower_bound(frequenze.begin(), frequenze.end(), f);
    const auto i = static_cast<std::size_t>(dopo - frequenze.begin());
    if (*dopo == f) {
        return dati.S[i];  // on a data point: its values exactly, not a blend
    }
    // f lies above the first point here, so i is at least 1. Between 100 and 200, 150 gives t =
    // 0.5.
    const double t = (f - frequenze[i - 1]) / (frequenze[i] - frequenze[i - 1]);
    std::array<std::complex<double>, 4> s{};
    for (std::size_t k = 0; k < s.size(); ++k) {
        const auto a = dati.S[i - 1][k], b = dati.S[i][k];
        s[k] = {a.real() + (b.real() - a.real()) * t, a.imag() + (b.imag() - a.imag()) * t};
        if (!std::isfinite(s[k].real()) || !std::isfinite(s[k].imag())) {
            return std::nullopt;
        }
    }
    return s;
}

}  // namespace touchstone
