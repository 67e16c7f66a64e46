/*
 * Checks the lenient reader that takes the longest number at the start of a text and ignores
 * whatever follows it. One parameterised test serves three tables: everyday texts, fine points of
 * the grammar, and the limits of double. The reader returns a bare double, so a text with no
 * number in it is expected to give 0, the same result as a real zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "fieldtext/leggi_numero.h"
#include "../stampa.h"

namespace {

using fieldtext::LeggiNumero;

// The text is a std::string because some rows build it at run time, for example a 1 followed by
// 400 zeros.
struct CasoLettura {
    const char* nome;
    std::string testo;
    double numero;
};

void PrintTo(const CasoLettura& caso, std::ostream* os)
{
    *os << caso.nome << ": " << testing::PrintToString(caso.testo) << " -> " << Numero(caso.numero);
}

class Lettura : public testing::TestWithParam<CasoLettura> {};

TEST_P(Lettura, ReadsTheLeadingNumber)
{
    const CasoLettura& caso = GetParam();
    const double letto = LeggiNumero(caso.testo);
    // The comparison is exact on purpose: the result must be the double nearest to the text, the
    // one the compiler makes of the literal in the row. It cannot tell 0.0 from -0.0, which
    // compare equal, hence the separate look at the sign bit.
    EXPECT_EQ(letto, caso.numero) << caso.testo;
    // A zero or an infinity must keep the sign the text gave it.
    EXPECT_EQ(std::signbit(letto), std::signbit(caso.numero)) << caso.testo;
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double MinimoSubnormale = std::numeric_limits<double>::denorm_min();

// Reading stops at the first character that cannot continue the number: "1.2.3" gives 1.2 and
// "12-3" gives 12. With no digit read the result is a positive 0, even for "-" and "--".
INSTANTIATE_TEST_SUITE_P(
    Tabella, Lettura,
    testing::Values(CasoLettura{"Plain", "4.58", 4.58},
                    CasoLettura{"Example", "1.23", 1.23},
                    CasoLettura{"NegativeExponent", "1E-5", 0.00001},
                    CasoLettura{"Exponent", "5E3", 5000},
                    CasoLettura{"SecondPointEnds", "1.2.3", 1.2},
                    CasoLettura{"MinusInsideEnds", "12-3", 12},
                    CasoLettura{"LeadingPlus", "+7", 7},
                    CasoLettura{"NoDigitsBeforeE", "e5", 0},
                    CasoLettura{"LonePoint", ".", 0},
                    CasoLettura{"LoneMinus", "-", 0},
                    CasoLettura{"TwoMinusSigns", "--", 0},
                    CasoLettura{"LoneE", "e", 0},
                    CasoLettura{"EPlus", "E+", 0},
                    CasoLettura{"Empty", "", 0}),
    [](const testing::TestParamInfo<CasoLettura>& info) { return std::string(info.param.nome); });

// An exponent counts when at least one digit follows it; otherwise the mantissa stands alone, so
// "1E+" is 1 and "7e" is 7. Digits may be missing on one side of the point, as in ".5" and "5.".
INSTANTIATE_TEST_SUITE_P(
    Grammatica, Lettura,
    testing::Values(CasoLettura{"ExponentWithoutDigits", "1E+", 1},
                    CasoLettura{"ExponentLetterAlone", "7e", 7},
                    CasoLettura{"SecondExponentEnds", "1e5e3", 1e5},
                    CasoLettura{"LowercaseExponent", "2.5e-3", 2.5e-3},
                    CasoLettura{"ExplicitPlusExponent", "2E+2", 200},
                    CasoLettura{"NoIntegerDigits", ".5", 0.5},
                    CasoLettura{"NegativeNoIntegerDigits", "-.5", -0.5},
                    CasoLettura{"TrailingPoint", "5.", 5},
                    CasoLettura{"TrailingPointExponent", "5.e3", 5000},
                    CasoLettura{"NegativeZero", "-0", -0.0},
                    CasoLettura{"ResultText", "-24.87E-15", -24.87E-15}),
    [](const testing::TestParamInfo<CasoLettura>& info) { return std::string(info.param.nome); });

// Range is judged on the final value, not on the mantissa or the exponent alone: 400 zeros after
// the point and then "1E300" make 1E-401 times 1E300, which is 1E-101. The last rows sit on either
// side of half the smallest subnormal, about 2.47E-324: 2.5E-324 rounds up to it and 2.4E-324
// rounds down to 0.
INSTANTIATE_TEST_SUITE_P(
    Estremi, Lettura,
    testing::Values(CasoLettura{"Overflow", "1E999", Inf},
                    CasoLettura{"NegativeOverflow", "-1E999", -Inf},
                    CasoLettura{"JustAboveMax", "1.8E308", Inf},
                    CasoLettura{"Max", "1.7976931348623157E308", std::numeric_limits<double>::max()},
                    CasoLettura{"HugeExponent", "1E99999999999999999999", Inf},
                    CasoLettura{"LongMantissa", "1" + std::string(400, '0'), Inf},
                    CasoLettura{"Underflow", "1E-400", 0},
                    CasoLettura{"NegativeUnderflow", "-1E-400", -0.0},
                    CasoLettura{"HugeNegativeExponent", "5E-99999999999999999999", 0},
                    CasoLettura{"LongFractionUnderflows", "0." + std::string(400, '0') + "1", 0},
                    CasoLettura{"LongFractionInRange", "0." + std::string(400, '0') + "1E300", 1E-101},
                    CasoLettura{"ZeroHugeExponent", "0E99999", 0},
                    CasoLettura{"Subnormal", "1E-310", 1E-310},
                    CasoLettura{"SmallestSubnormal", "4.94E-324", MinimoSubnormale},
                    CasoLettura{"RoundsUpToSmallest", "2.5E-324", MinimoSubnormale},
                    CasoLettura{"RoundsDownToZero", "2.4E-324", 0}),
    [](const testing::TestParamInfo<CasoLettura>& info) { return std::string(info.param.nome); });

}  // namespace
