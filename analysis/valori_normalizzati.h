#pragma once

namespace analisi {

enum class Serie { E12, E24 };

// The value of the series nearest x on a logarithmic scale, a tie going to
// the larger, rounded to its three significant digits; below 0.1, 0 (no part).
double ValoreNormalizzato(double x, Serie serie);

}  // namespace analisi
