#pragma once

#include <string>

namespace fieldtext {

// The fixed text form of a result, "00.00E+00": two integer digits, ".", two
// decimals, then the exponent with its sign and at least two digits, and a
// leading "-" for a negative value. The mantissa lies in [10, 100), so the
// text carries four significant digits, correctly rounded. Zero of either
// sign gives "00.00E+00"; a value that is not finite gives the empty text.
//
// posizione is the place where the caller expects the separator: 3, or 4
// behind a "-". The separator is always written as "." at the place the
// sign calls for, so a wrong posizione can never overwrite a digit.
std::string TestoRisultato(double x, int posizione);

}  // namespace fieldtext
