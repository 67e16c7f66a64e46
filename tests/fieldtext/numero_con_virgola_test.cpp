/*
 * Checks the strict reader, which accepts a comma or a point as the decimal separator and must
 * consume the whole text. It returns an outcome together with a value, and both are compared for
 * each row. One table holds texts that are read, the other holds texts that are refused as empty,
 * as not a number or as too large. Unlike LeggiNumero, it does not settle for a leading number:
 * "1.2.3" is refused here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "fieldtext/numero_con_virgola.h"
#include "../stampa.h"

namespace {

using fieldtext::EsitoNumero;
using fieldtext::LeggiNumeroConVirgola;

struct CasoNumero {
    const char* nome;
    std::string testo;
    EsitoNumero esito;
    // Rows that expect a refusal leave this out, which makes a positive 0 part of what they check:
    // after "-2,0E308" the value must be neither infinity nor -0.0.
    double valore = 0;
};

void PrintTo(const CasoNumero& c, std::ostream* os)
{
    *os << c.nome << ": " << testing::PrintToString(c.testo) << " -> " << Numero(c.valore);
}

class NumeroConVirgola : public testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroConVirgola, ReadsTheWholeTextOrSaysWhy)
{
    const CasoNumero& c = GetParam();
    const auto letto = LeggiNumeroConVirgola(c.testo);
    EXPECT_EQ(letto.Esito, c.esito);
    // This runs for refused texts too, so a reader that left a half-read number in Valore would
    // fail: "1,5pF" must give 0, not 1.5.
    EXPECT_EQ(letto.Valore, c.valore);
    // A zero must keep the sign the text gave it.
    EXPECT_EQ(std::signbit(letto.Valore), std::signbit(c.valore));
}

constexpr double MinimoSubnormale = std::numeric_limits<double>::denorm_min();

// A single separator is decimal whatever follows it, so "1,000" and "1.000" are both 1. Falling
// below the range is not an error: "1E-400" is read as 0 and "-1,0E-400" as -0.0, in contrast to
// overflow, which has an outcome of its own. "4,9E-324" is not exactly representable and rounds to
// the smallest subnormal.
INSTANTIATE_TEST_SUITE_P(
    Letti, NumeroConVirgola,
    testing::Values(CasoNumero{"Comma", "1,5", EsitoNumero::Letto, 1.5},
                    CasoNumero{"Point", "1.5", EsitoNumero::Letto, 1.5},
                    CasoNumero{"NegativeWithComma", "-2,25", EsitoNumero::Letto, -2.25},
                    CasoNumero{"LeadingPlus", "+7", EsitoNumero::Letto, 7},
                    CasoNumero{"Integer", "470", EsitoNumero::Letto, 470},
                    CasoNumero{"CommaFirst", ",5", EsitoNumero::Letto, 0.5},
                    CasoNumero{"CommaLast", "5,", EsitoNumero::Letto, 5},
                    // Never a thousands separator.
                    CasoNumero{"CommaBeforeThreeDigits", "1,000", EsitoNumero::Letto, 1},
                    CasoNumero{"PointBeforeThreeDigits", "1.000", EsitoNumero::Letto, 1},
                    CasoNumero{"Exponent", "5E3", EsitoNumero::Letto, 5000},
                    CasoNumero{"CommaAndExponent", "1,5E-3", EsitoNumero::Letto, 0.0015},
                    CasoNumero{"LowerCaseExponentWithPlus", "4,7e+2", EsitoNumero::Letto, 470},
                    CasoNumero{"NegativeZero", "-0,0", EsitoNumero::Letto, -0.0},
                    CasoNumero{"Subnormal", "4,9E-324", EsitoNumero::Letto, MinimoSubnormale},
                    CasoNumero{"BelowTheRange", "1E-400", EsitoNumero::Letto, 0},
                    CasoNumero{"NegativeBelowTheRange", "-1,0E-400", EsitoNumero::Letto, -0.0},
                    CasoNumero{"LargestDouble", "1,7976931348623157E308", EsitoNumero::Letto,
                               std::numeric_limits<double>::max()}),
    [](const testing::TestParamInfo<CasoNumero>& info) { return std::string(info.param.nome); });

// Vuoto is expected for the text of length zero; a lone space is already NonNumero. At most one
// separator may appear, of either kind, so "1.000,5" is refused rather than read as a thousand and
// a half. Words and forms that the C library's strtod would take, such as "inf", "nan" and "0x10",
// are refused as well. TroppoGrande is for well-formed numbers beyond the largest double, whether
// through the exponent or through sheer length, as with 400 nines.
INSTANTIATE_TEST_SUITE_P(
    Rifiutati, NumeroConVirgola,
    testing::Values(CasoNumero{"Empty", "", EsitoNumero::Vuoto},
                    CasoNumero{"CommaThenPoint", "1,5.2", EsitoNumero::NonNumero},
                    CasoNumero{"PointThenComma", "1.000,5", EsitoNumero::NonNumero},
                    CasoNumero{"TwoCommas", "1,000,000", EsitoNumero::NonNumero},
                    CasoNumero{"TwoPoints", "1.2.3", EsitoNumero::NonNumero},
                    CasoNumero{"LoneComma", ",", EsitoNumero::NonNumero},
                    CasoNumero{"LoneMinus", "-", EsitoNumero::NonNumero},
                    CasoNumero{"Space", " ", EsitoNumero::NonNumero},
                    CasoNumero{"LeadingSpace", " 1,5", EsitoNumero::NonNumero},
                    CasoNumero{"TrailingSpace", "1,5 ", EsitoNumero::NonNumero},
                    CasoNumero{"SpaceAsThousands", "1 000", EsitoNumero::NonNumero},
                    CasoNumero{"ExponentWithoutDigits", "1E", EsitoNumero::NonNumero},
                    CasoNumero{"ExponentSignWithoutDigits", "1,5e+", EsitoNumero::NonNumero},
                    CasoNumero{"ExponentWithComma", "1E5,5", EsitoNumero::NonNumero},
                    CasoNumero{"NoMantissa", "e5", EsitoNumero::NonNumero},
                    CasoNumero{"TwoSigns", "--1", EsitoNumero::NonNumero},
                    CasoNumero{"TrailingMinus", "1-", EsitoNumero::NonNumero},
                    CasoNumero{"Letters", "abc", EsitoNumero::NonNumero},
                    CasoNumero{"Infinity", "inf", EsitoNumero::NonNumero},
                    CasoNumero{"NotANumber", "nan", EsitoNumero::NonNumero},
                    CasoNumero{"Hexadecimal", "0x10", EsitoNumero::NonNumero},
                    CasoNumero{"UnicodeMinus", "\u22121,5", EsitoNumero::NonNumero},
                    CasoNumero{"Unit", "1,5pF", EsitoNumero::NonNumero},
                    CasoNumero{"Overflow", "1E400", EsitoNumero::TroppoGrande},
                    CasoNumero{"NegativeOverflow", "-2,0E308", EsitoNumero::TroppoGrande},
                    CasoNumero{"FourHundredNines", std::string(400, '9'), EsitoNumero::TroppoGrande}),
    [](const testing::TestParamInfo<CasoNumero>& info) { return std::string(info.param.nome); });

}  // namespace
