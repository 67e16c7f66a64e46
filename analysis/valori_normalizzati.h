#pragma once

namespace analisi {

enum class Serie { E12, E24 };

// The value of the series nearest x on a logarithmic scale, a tie going to
// the larger (within a few rounding errors of the geometric mean counts as a
// tie), as the double nearest its decimal form: 4.7 exactly as typed. Below
// 0.1 it is 0 (no part); so is a NaN or an infinity, and a nearest value
// beyond the double range.
double ValoreNormalizzato(double x, Serie serie);

}  // namespace analisi
