#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "analysis/riflessione.h"
#include "oracolo.h"

namespace {

using analisi::Impedenza;
using analisi::ModuloRiflessione;
using analisi::PerditaRitorno;
using analisi::RapportoOndeStazionarie;

struct Carico {
    Impedenza z;
    double Rs;
};

void PrintTo(const Carico& c, std::ostream* os) { *os << "z " << c.z << " Rs " << c.Rs; }

class RiflessioneFinita : public testing::TestWithParam<Carico> {};

TEST_P(RiflessioneFinita, AgreesWithTheDefinitions)
{
    const auto& c = GetParam();
    const double modulo = ModuloRiflessione(c.z, c.Rs);
    EXPECT_NEAR(modulo, oracolo::Gamma(c.z, c.Rs), 1E-15);
    EXPECT_NEAR(PerditaRitorno(modulo), oracolo::PerditaRitorno(c.z, c.Rs), 1E-12);
    EXPECT_NEAR(RapportoOndeStazionarie(modulo), oracolo::Vswr(c.z, c.Rs), oracolo::Vswr(c.z, c.Rs) * 1E-12);
}

INSTANTIATE_TEST_SUITE_P(Carichi, RiflessioneFinita,
                         testing::Values(Carico{{100, 0}, 50},   // VSWR 2, as is
                                         Carico{{25, 0}, 50},    // VSWR 2, the other way
                                         Carico{{50, 50}, 50}, Carico{{25.16991, -20.90663}, 50},
                                         Carico{{1, -300}, 75}, Carico{{12.5, 1E-3}, 12.5}));

TEST(Riflessione, PerfectMatchHasNoReflection)
{
    const double modulo = ModuloRiflessione({50, 0}, 50);
    EXPECT_EQ(modulo, 0);
    EXPECT_EQ(PerditaRitorno(modulo), std::numeric_limits<double>::infinity());
    EXPECT_EQ(RapportoOndeStazionarie(modulo), 1);
}

class RiflessioneTotale : public testing::TestWithParam<Carico> {};

// A short or a pure reactance sends everything back.
TEST_P(RiflessioneTotale, IsZeroDecibelsAndNoUsefulVswr)
{
    const double modulo = ModuloRiflessione(GetParam().z, GetParam().Rs);
    EXPECT_NEAR(modulo, 1, 1E-15);
    EXPECT_NEAR(PerditaRitorno(modulo), 0, 1E-13);
    EXPECT_GT(RapportoOndeStazionarie(modulo), 1E14);
}

INSTANTIATE_TEST_SUITE_P(Carichi, RiflessioneTotale,
                         testing::Values(Carico{{0, 0}, 50}, Carico{{0, 50}, 50}, Carico{{0, -3}, 75}));

// 0 dB, not -0, which a window would print with its sign.
TEST(Riflessione, FullReflectionIsPlusZeroDecibelsAndInfiniteVswr)
{
    const double perdita = PerditaRitorno(1);
    EXPECT_EQ(perdita, 0);
    EXPECT_FALSE(std::signbit(perdita));
    EXPECT_EQ(RapportoOndeStazionarie(1), std::numeric_limits<double>::infinity());
}

// A negative resistance gives more back than it gets: |Γ| > 1.
TEST(Riflessione, ActiveLoadHasNegativeReturnLossAndNoFiniteVswr)
{
    const double modulo = ModuloRiflessione({-25, 0}, 50);
    EXPECT_DOUBLE_EQ(modulo, 3);
    EXPECT_NEAR(PerditaRitorno(modulo), -20 * std::log10(3.0), 1E-12);
    EXPECT_EQ(RapportoOndeStazionarie(modulo), std::numeric_limits<double>::infinity());
}

TEST(Riflessione, NaNStaysNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(ModuloRiflessione({nan, 0}, 50)));
    EXPECT_TRUE(std::isnan(PerditaRitorno(nan)));
    EXPECT_TRUE(std::isnan(RapportoOndeStazionarie(nan)));
}

}  // namespace
