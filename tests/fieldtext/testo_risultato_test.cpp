/*
 * Checks the fixed layout for results: two integer digits, two decimals and an exponent with its
 * sign and at least two digits. The same table runs through two tests, one passing the proper
 * separator place and one passing a range of places, and both expect identical text. Values that
 * are not finite must give an empty text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "fieldtext/testo_risultato.h"
#include "../stampa.h"

namespace {

using fieldtext::TestoRisultato;

struct CasoTesto {
    const char* nome;
    double x;
    const char* testo;
};

void PrintTo(const CasoTesto& caso, std::ostream* os)
{
    *os << caso.nome << ": " << Numero(caso.x) << " -> " << Citato(caso.testo);
}

class Testo : public testing::TestWithParam<CasoTesto> {};

TEST_P(Testo, HasTwoIntegerDigitsAndASignedExponent)
{
    const CasoTesto& caso = GetParam();
    // Counting from 1, the point is character 3 in "39.59E-01" and character 4 once a minus
    // precedes it. For -0.0 the comparison is false, which suits the unsigned text expected.
    const int posizione = caso.x < 0 ? 4 : 3;
    EXPECT_EQ(TestoRisultato(caso.x, posizione), caso.testo);
}

// Whatever place the caller passes, no digit is overwritten.
TEST_P(Testo, IgnoresAWrongSeparatorPlace)
{
    const CasoTesto& caso = GetParam();
    for (int posizione : {3, 4, 1, 0, -1, 9, 100}) {
        EXPECT_EQ(TestoRisultato(caso.x, posizione), caso.testo) << "posizione " << posizione;
    }
}

constexpr double Massimo = std::numeric_limits<double>::max();
constexpr double MinimoSubnormale = std::numeric_limits<double>::denorm_min();

// The mantissa runs from 10.00 to 99.99, so 1 is written "10.00E-01". Rounding can push it out of
// that range: 99.995 would become 100.00, so it turns into "10.00E+01", while 99.994 stays
// "99.99E+00". The exponent grows to three digits when needed, as in "10.00E-301".
INSTANTIATE_TEST_SUITE_P(
    Casi, Testo,
    testing::Values(CasoTesto{"Zero", 0.0, "00.00E+00"},
                    CasoTesto{"NegativeZero", -0.0, "00.00E+00"},
                    CasoTesto{"C1", 3.95949, "39.59E-01"},
                    CasoTesto{"Fifty", 50, "50.00E+00"},
                    CasoTesto{"Ten", 10, "10.00E+00"},
                    CasoTesto{"One", 1, "10.00E-01"},
                    CasoTesto{"RoundsHalfUp", 123456, "12.35E+04"},
                    CasoTesto{"NegativeResidue", -2.4869E-14, "-24.87E-15"},
                    CasoTesto{"NegativeCapacitance", -23.6976056553, "-23.70E+00"},
                    CasoTesto{"CarryMovesExponent", 99.995, "10.00E+01"},
                    CasoTesto{"NoCarry", 99.994, "99.99E+00"},
                    CasoTesto{"ThreeDigitExponent", 1E-300, "10.00E-301"},
                    CasoTesto{"NegativeThreeDigitExponent", -1E-300, "-10.00E-301"},
                    CasoTesto{"LargeExponent", 2.5E123, "25.00E+122"},
                    CasoTesto{"Largest", Massimo, "17.98E+307"},
                    CasoTesto{"SmallestSubnormal", MinimoSubnormale, "49.41E-325"}),
    [](const testing::TestParamInfo<CasoTesto>& info) { return std::string(info.param.nome); });

TEST(TestoRisultato, NothingNonFiniteReachesTheScreen)
{
    EXPECT_EQ(TestoRisultato(std::numeric_limits<double>::infinity(), 3), "");
    EXPECT_EQ(TestoRisultato(-std::numeric_limits<double>::infinity(), 4), "");
    EXPECT_EQ(TestoRisultato(std::numeric_limits<double>::quiet_NaN(), 3), "");
}

}  // namespace
