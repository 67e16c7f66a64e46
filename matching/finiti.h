#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace matching {

// A zero divisor or an overflow shows up as an infinity or a NaN; every
// comparison with a NaN is false, so values are checked before any test.
inline bool TuttiFiniti(std::initializer_list<double> valori)
{
    return std::all_of(valori.begin(), valori.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace matching
