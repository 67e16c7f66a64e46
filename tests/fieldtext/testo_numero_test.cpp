/*
 * Checks how numbers are turned into text for reading and for writing back into a field.
 * TestoCifre rounds to a number of significant digits, four unless told otherwise; TestoDecimale
 * gives the shortest text that reads back as the same double, or a rounded one when given a digit
 * count; TestoImpedenza joins two such texts. The exact form is verified by passing its text to
 * LeggiNumero, so those tests depend on both functions. Values that are not finite appear as a
 * dash.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "fieldtext/leggi_numero.h"
#include "fieldtext/testo_numero.h"

namespace {

// Shared by two fixtures, Cifre and Decimale. They are separate classes so that each table runs
// against its own test.
struct Caso {
    double x;
    const char* atteso;
};

void PrintTo(const Caso& c, std::ostream* uscita) { *uscita << c.x << " -> \"" << c.atteso << '"'; }

class Cifre : public testing::TestWithParam<Caso> {};

TEST_P(Cifre, FourSignificantDigitsWithAPoint)
{
    EXPECT_EQ(fieldtext::TestoCifre(GetParam().x), GetParam().atteso);
}

constexpr double Infinito = std::numeric_limits<double>::infinity();

// Trailing zeros are kept to show the precision, as in "6.390", and rounding may lengthen the
// integer part: 9.9996 becomes "10.00", still four digits. A negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Casi, Cifre,
    testing::Values(Caso{454.6319, "454.6"}, Caso{30.0307, "30.03"}, Caso{6.389510638, "6.390"},
                    Caso{1032.583, "1033"}, Caso{3.959487, "3.959"}, Caso{9.9996, "10.00"}, Caso{0.012345, "0.01235"},
                    Caso{12345.6, "12350"}, Caso{-20.90663, "-20.91"}, Caso{0, "0.000"}, Caso{-0.0, "0.000"},
                    Caso{1.234567E-7, "1.235E-07"}, Caso{9.87654E12, "9.877E+12"}, Caso{Infinito, "\u2014"},
                    Caso{-Infinito, "\u2014"}, Caso{std::numeric_limits<double>::quiet_NaN(), "\u2014"}));

TEST(CifreFacoltative, NoValueShowsTheDash)
{
    EXPECT_EQ(fieldtext::TestoCifre(std::optional<double>{}), "\u2014");
    EXPECT_EQ(fieldtext::TestoCifre(std::optional<double>{724.8427}), "724.8");
}

class Decimale : public testing::TestWithParam<Caso> {};

// What "Usa questi valori" writes must pass a field's check and read back the same.
TEST_P(Decimale, ShortestPlainDecimalThatReadsBack)
{
    const std::string testo = fieldtext::TestoDecimale(GetParam().x);
    EXPECT_EQ(testo, GetParam().atteso);
    // The dash that stands for infinity is not a number, so it has nothing to read back.
    if (std::isfinite(GetParam().x)) {
        EXPECT_EQ(fieldtext::LeggiNumero(testo), GetParam().x);
    }
}

// Plain from 1E-4 up to 1E7, E notation beyond: never hundreds of digits.
INSTANTIATE_TEST_SUITE_P(
    Casi, Decimale,
    testing::Values(Caso{4.7, "4.7"}, Caso{24, "24"}, Caso{0, "0"}, Caso{0.47, "0.47"}, Caso{4700, "4700"},
                    Caso{1E-4, "0.0001"}, Caso{0.00012345, "0.00012345"}, Caso{9999999, "9999999"},
                    Caso{1E7, "1E+07"}, Caso{1E-5, "1E-05"}, Caso{-5.9, "-5.9"}, Caso{1E300, "1E+300"},
                    Caso{1.6E303, "1.6E+303"}, Caso{-2E15, "-2E+15"}, Caso{1E-315, "1E-315"},
                    Caso{std::numeric_limits<double>::denorm_min(), "5E-324"},
                    Caso{std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
                    Caso{Infinito, "\u2014"}));

TEST(DecimaleArrotondato, DropsTheProductsRoundingNoise)
{
    // Nine significant digits are enough for these products and hide the last binary digits, which
    // the exact form would have to write out.
    EXPECT_EQ(fieldtext::TestoDecimale(433.92 * 0.75, 9), "325.44");
    EXPECT_EQ(fieldtext::TestoDecimale(470 * 1.25, 9), "587.5");
    EXPECT_EQ(fieldtext::TestoDecimale(1E300 * 0.75, 9), "7.5E+299");
    EXPECT_EQ(fieldtext::TestoDecimale(1E-315 * 1.25, 9), "1.25E-315");
}

// Any double, from subnormal to the largest: short, and exactly itself again.
TEST(DecimaleQualsiasi, ReadsBackExactlyInAFewCharacters)
{
    // A xorshift generator with a fixed start, so each run tries the same bit patterns. The start
    // must not be zero: zero would reproduce itself for ever.
    std::uint64_t stato = 0x9E3779B97F4A7C15U;
    for (int i = 0; i < 20000; ++i) {
        stato ^= stato << 13;
        stato ^= stato >> 7;
        stato ^= stato << 17;
        const double x = std::bit_cast<double>(stato);
        // Random bits can also form an infinity or a NaN, which have no decimal text to test.
        if (!std::isfinite(x)) {
            continue;
        }
        const std::string testo = fieldtext::TestoDecimale(x);
        // The longest case is a sign, 17 digits, a point and a three-digit exponent with its sign:
        // "-1.7976931348623157E+308" has exactly 24 characters.
        EXPECT_LE(testo.size(), 24U) << testo;
        EXPECT_EQ(fieldtext::LeggiNumero(testo), x) << testo;
    }
}

struct CasoCifre {
    double x;
    int cifre;
    const char* atteso;
};

void PrintTo(const CasoCifre& c, std::ostream* uscita) { *uscita << c.x << " to " << c.cifre << " digits"; }

class CifreScelte : public testing::TestWithParam<CasoCifre> {};

TEST_P(CifreScelte, AsManySignificantDigitsAsAsked)
{
    EXPECT_EQ(fieldtext::TestoCifre(GetParam().x, GetParam().cifre), GetParam().atteso);
}

// Counts of 1 and 17 are honoured, while 0 and 18 give the dash. Rounding can reach the integer
// digits, where a zero holds the place: 12 to one digit is "10". For zero the leading 0 counts as
// a digit, so six digits give "0.00000".
INSTANTIATE_TEST_SUITE_P(
    Casi, CifreScelte,
    testing::Values(CasoCifre{2399.542, 6, "2399.54"}, CasoCifre{2402.458, 6, "2402.46"},
                    CasoCifre{1768.0123456, 8, "1768.0123"}, CasoCifre{454.6319, 5, "454.63"},
                    CasoCifre{999.96, 4, "1000"}, CasoCifre{12, 1, "10"}, CasoCifre{5, 1, "5"},
                    CasoCifre{0, 6, "0.00000"}, CasoCifre{-0.000123456, 3, "-0.000123"},
                    CasoCifre{12345678.9, 5, "1.2346E+07"}, CasoCifre{4.7E-9, 1, "5E-09"},
                    CasoCifre{0.1, 17, "0.10000000000000001"}, CasoCifre{1, 0, "\u2014"},
                    CasoCifre{1, 18, "\u2014"}, CasoCifre{Infinito, 6, "\u2014"}));

TEST(Impedenza, SignOfTheReactanceBetweenTheParts)
{
    // The sign moves into the separator and the reactance follows without it: -20.90663 becomes a
    // minus sign, then "j20.91".
    EXPECT_EQ(fieldtext::TestoImpedenza({25.16991, -20.90663}), "25.17 \u2212 j20.91");
    EXPECT_EQ(fieldtext::TestoImpedenza({158.8868, 76.48156}), "158.9 + j76.48");
    EXPECT_EQ(fieldtext::TestoImpedenza({Infinito, 0}), "\u2014 + j0.000");
}

}  // namespace
