#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "analysis/riflessione.h"
#include "oracolo.h"

namespace {

using analisi::CoefficienteRiflessione;
using analisi::Impedenza;
using analisi::ModuloDaPerditaRitorno;
using analisi::ModuloDaRapportoOndeStazionarie;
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

// Γ with its phase: the admittance form (Ys − Y)/(Ys + Y), from the same z.
TEST_P(RiflessioneFinita, CoefficientAgreesWithTheAdmittanceForm)
{
    const auto& c = GetParam();
    const Impedenza y = 1.0 / c.z;
    const Impedenza ys = 1.0 / c.Rs;
    const Impedenza atteso = (ys - y) / (ys + y);
    EXPECT_LT(std::abs(CoefficienteRiflessione(c.z, c.Rs) - atteso), 1E-14) << CoefficienteRiflessione(c.z, c.Rs);
    EXPECT_NEAR(std::abs(CoefficienteRiflessione(c.z, c.Rs)), ModuloRiflessione(c.z, c.Rs), 1E-15);
}

// Each conversion undone by its inverse, over the whole useful range of |Γ|.
TEST(Riflessione, EachConversionIsUndoneByItsInverse)
{
    for (double modulo : {0.0, 1E-9, 0.01, 1 / 3.0, 0.5, 0.9, 0.999}) {
        EXPECT_NEAR(ModuloDaPerditaRitorno(PerditaRitorno(modulo)), modulo, 1E-15) << modulo;
        EXPECT_NEAR(ModuloDaRapportoOndeStazionarie(RapportoOndeStazionarie(modulo)), modulo, 1E-12) << modulo;
    }
}

struct Conversione {
    double vswr, modulo, perdita;  // dB
};

void PrintTo(const Conversione& c, std::ostream* os) { *os << "VSWR " << c.vswr; }

class Conversioni : public testing::TestWithParam<Conversione> {};

// |Γ| = (s − 1)/(s + 1), RL = −20·log10 |Γ|: VSWR 2 is |Γ| 1/3 and 9.542 dB.
TEST_P(Conversioni, VswrModulusAndReturnLossAgree)
{
    const Conversione& c = GetParam();
    EXPECT_NEAR(ModuloDaRapportoOndeStazionarie(c.vswr), c.modulo, 1E-12);
    EXPECT_NEAR(RapportoOndeStazionarie(c.modulo), c.vswr, c.vswr * 1E-12);
    EXPECT_NEAR(PerditaRitorno(c.modulo), c.perdita, 1E-4);
    EXPECT_NEAR(ModuloDaPerditaRitorno(c.perdita), c.modulo, 1E-5);
}

INSTANTIATE_TEST_SUITE_P(Tabella, Conversioni,
                         testing::Values(Conversione{1.5, 0.2, 13.9794}, Conversione{2, 1 / 3.0, 9.5424},
                                         Conversione{3, 0.5, 6.0206}, Conversione{9, 0.8, 1.9382}));

TEST(Riflessione, InversesAtTheEnds)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ModuloDaRapportoOndeStazionarie(1), 0);
    EXPECT_EQ(ModuloDaRapportoOndeStazionarie(inf), 1);
    EXPECT_TRUE(std::isnan(ModuloDaRapportoOndeStazionarie(0.5)));
    EXPECT_EQ(ModuloDaPerditaRitorno(inf), 0);
    EXPECT_EQ(ModuloDaPerditaRitorno(0), 1);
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
    EXPECT_TRUE(std::isnan(CoefficienteRiflessione({nan, 0}, 50).real()));
    EXPECT_TRUE(std::isnan(ModuloDaPerditaRitorno(nan)));
    EXPECT_TRUE(std::isnan(ModuloDaRapportoOndeStazionarie(nan)));
}

}  // namespace
