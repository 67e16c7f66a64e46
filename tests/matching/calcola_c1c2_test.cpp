#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "matching/calcola_c1c2.h"

namespace {

using matching::CalcolaC1C2;
using matching::EsitoCalcolo;

// The window's defaults.
struct Ingressi {
    double Rs = 50, Ri = 2.71, Xi = 5.9, Lpar = 6, f = 470, L1 = 4.58, C = 0;
};

EsitoCalcolo Calcola(const Ingressi& i) { return CalcolaC1C2(i.Rs, i.Ri, i.Xi, i.Lpar, i.f, i.L1, i.C); }

TEST(CalcolaC1C2, DefaultsMatchConjugately)
{
    const auto esito = Calcola({});
    ASSERT_TRUE(esito.Riuscito);
    EXPECT_FALSE(esito.FuoriScala);
    EXPECT_NEAR(esito.C1, 3.95949, 5e-6);
    EXPECT_NEAR(esito.C2, 8.03529, 5e-6);
    EXPECT_NEAR(esito.Rin, 50, 1e-12);
    EXPECT_LT(std::fabs(esito.Xin), 1e-12);
}

TEST(CalcolaC1C2, LargerParasiticInductanceStillMatches)
{
    Ingressi i;
    i.Lpar = 100;
    const auto esito = Calcola(i);
    ASSERT_TRUE(esito.Riuscito);
    EXPECT_NEAR(esito.C1, 0.932565, 5e-7);
    EXPECT_NEAR(esito.C2, 1.05909, 5e-6);
    EXPECT_NEAR(esito.Rin, 50, 1e-11);
    EXPECT_LT(std::fabs(esito.Xin), 1e-11);
}

TEST(CalcolaC1C2, ZeroCapacitanceIsATinyOne)
{
    Ingressi zero, minuscola;
    minuscola.C = 0.00001;
    const auto a = Calcola(zero);
    const auto b = Calcola(minuscola);
    ASSERT_TRUE(a.Riuscito);
    ASSERT_TRUE(b.Riuscito);
    EXPECT_EQ(a.C1, b.C1);
    EXPECT_EQ(a.C2, b.C2);
    EXPECT_EQ(a.Rin, b.Rin);
    EXPECT_EQ(a.Xin, b.Xin);
}

struct CasoFallito {
    const char* nome;
    Ingressi ingressi;
    bool FuoriScala;
};

class Fallimento : public testing::TestWithParam<CasoFallito> {};

TEST_P(Fallimento, CarriesNoValues)
{
    const CasoFallito& caso = GetParam();
    const auto esito = Calcola(caso.ingressi);
    EXPECT_FALSE(esito.Riuscito);
    EXPECT_EQ(esito.FuoriScala, caso.FuoriScala);
    EXPECT_EQ(esito.C1, 0);
    EXPECT_EQ(esito.C2, 0);
    EXPECT_EQ(esito.Rin, 0);
    EXPECT_EQ(esito.Xin, 0);
}

Ingressi Con(double Ingressi::*campo, double valore)
{
    Ingressi i;
    i.*campo = valore;
    return i;
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Casi, Fallimento,
    testing::Values(
        // Ordinary "no match": one of the three tests fails on finite values.
        CasoFallito{"RsTooLarge", Con(&Ingressi::Rs, 200), false},           // D < 0
        CasoFallito{"RsTooSmall", Con(&Ingressi::Rs, 1), false},             // Xp > 0
        CasoFallito{"NoL1", Con(&Ingressi::L1, 0), false},                   // D < 0
        CasoFallito{"NegativeLpar", Con(&Ingressi::Lpar, -100), false},      // C1, C2 < 0
        CasoFallito{"ZeroRs", Con(&Ingressi::Rs, 0), false},                 // D = 0
        // A zero divisor or an overflow: nothing NaN or infinite gets through as a match.
        CasoFallito{"ZeroFrequency", Con(&Ingressi::f, 0), true},
        CasoFallito{"ZeroRi", Con(&Ingressi::Ri, 0), true},
        CasoFallito{"SubnormalC", Con(&Ingressi::C, 1E-320), true},
        CasoFallito{"HugeL1", Con(&Ingressi::L1, 1E300), true},
        CasoFallito{"InfiniteRs", Con(&Ingressi::Rs, Inf), true},
        CasoFallito{"NegativeInfiniteLpar", Con(&Ingressi::Lpar, -Inf), true},
        CasoFallito{"NaNXi", Con(&Ingressi::Xi, NaN), true},
        CasoFallito{"FrequencyOverflowsW", Con(&Ingressi::f, 1E308), true}),
    [](const testing::TestParamInfo<CasoFallito>& info) { return std::string(info.param.nome); });

// Whatever the inputs, a success means the generator sees Rs + j0.
TEST(CalcolaC1C2, EverySuccessPresentsRsToTheGenerator)
{
    int successi = 0;
    for (double Rs : {5.0, 12.5, 50.0, 75.0}) {
        for (double f : {30.0, 144.0, 470.0, 1296.0}) {
            for (double L1 : {2.0, 4.58, 20.0, 80.0}) {
                for (double C : {0.0, 1.5, 10.0}) {
                    Ingressi i;
                    i.Rs = Rs;
                    i.f = f;
                    i.L1 = L1;
                    i.C = C;
                    const auto esito = Calcola(i);
                    ASSERT_FALSE(esito.FuoriScala);
                    if (!esito.Riuscito) {
                        continue;
                    }
                    ++successi;
                    EXPECT_GT(esito.C1, 0);
                    EXPECT_GT(esito.C2, 0);
                    EXPECT_NEAR(esito.Rin, Rs, Rs * 1e-9) << "Rs " << Rs << " f " << f << " L1 " << L1 << " C " << C;
                    EXPECT_NEAR(esito.Xin, 0, Rs * 1e-9) << "Rs " << Rs << " f " << f << " L1 " << L1 << " C " << C;
                }
            }
        }
    }
    // The sweep must exercise the success path, not only the failures.
    EXPECT_GT(successi, 20);
}

}  // namespace
