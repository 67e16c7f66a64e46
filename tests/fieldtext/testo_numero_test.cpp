#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "fieldtext/leggi_numero.h"
#include "fieldtext/testo_numero.h"

namespace {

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
    if (std::isfinite(GetParam().x)) {
        EXPECT_EQ(fieldtext::LeggiNumero(testo), GetParam().x);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, Decimale,
                         testing::Values(Caso{4.7, "4.7"}, Caso{24, "24"}, Caso{0, "0"}, Caso{0.47, "0.47"},
                                         Caso{4700, "4700"}, Caso{1E-5, "0.00001"}, Caso{-5.9, "-5.9"},
                                         Caso{Infinito, "\u2014"}));

TEST(DecimaleArrotondato, DropsTheProductsRoundingNoise)
{
    EXPECT_EQ(fieldtext::TestoDecimale(433.92 * 0.75, 9), "325.44");
    EXPECT_EQ(fieldtext::TestoDecimale(470 * 1.25, 9), "587.5");
}

TEST(Impedenza, SignOfTheReactanceBetweenTheParts)
{
    EXPECT_EQ(fieldtext::TestoImpedenza({25.16991, -20.90663}), "25.17 \u2212 j20.91");
    EXPECT_EQ(fieldtext::TestoImpedenza({158.8868, 76.48156}), "158.9 + j76.48");
    EXPECT_EQ(fieldtext::TestoImpedenza({Infinito, 0}), "\u2014 + j0.000");
}

}  // namespace
