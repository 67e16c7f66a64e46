#pragma once

#include <complex>
#include <optional>
#include <string>
#include <string_view>

// Numbers as the analysis window writes them, in UTF-8: always "." as
// separator, whatever the user's locale, and never "nan" or "inf".
namespace fieldtext {

// What a value that does not exist shows: an em dash.
inline constexpr std::string_view TestoAssente = "\u2014";

// Four significant digits, trailing zeros kept ("6.390"); plain decimals from
// 1E-4 up to 1E7, "1.234E-07" beyond.
std::string TestoCifre(double x);
std::string TestoCifre(std::optional<double> x);
// The same with cifre significant digits, 1 to 17 ("2399.54" with 6).
std::string TestoCifre(double x, int cifre);

// The shortest text that reads back as x ("4.7", "24", "0", "1E-05",
// "1.6E+303"): the form a field accepts as it stands. A plain decimal from
// 1E-4 up to 1E7, E notation beyond, so that no figure runs to hundreds of
// digits. With cifre, x rounded to that many significant digits first, so
// that 433.92 · 0.75 reads "325.44".
std::string TestoDecimale(double x, int cifre = 17);

// "25.17 − j20.91", with a minus sign (ohm left to the caller).
std::string TestoImpedenza(std::complex<double> z);

}  // namespace fieldtext
