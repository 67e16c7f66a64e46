/*
 * Checks the L1 and C that DimensionaLC proposes and the two flags returned with them. One table
 * drives TEST_P with reference figures; a second holds inputs that are not finite or lead to a
 * value that is not, and expects FuoriScala with zeroed results. Plain tests cover what a relative
 * tolerance would blur: the clamps, the reactance L1 must reach and a negative frequency.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "matching/dimensiona_lc.h"
#include "matching/reattanze.h"
#include "../stampa.h"

namespace {

using matching::DimensionaLC;

struct CasoDimensionamento {
    const char* nome;
    double Ri, Xi, f;
    double L1, C;
    bool Avviso;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the struct's
// namespace; without it a failing row prints as raw bytes.
void PrintTo(const CasoDimensionamento& caso, std::ostream* os)
{
    *os << caso.nome << ": Ri " << Numero(caso.Ri) << ", Xi " << Numero(caso.Xi) << ", f " << Numero(caso.f)
        << " -> L1 " << Numero(caso.L1) << ", C " << Numero(caso.C) << (caso.Avviso ? ", advice" : ", no advice");
}

class Dimensionamento : public testing::TestWithParam<CasoDimensionamento> {};

TEST_P(Dimensionamento, ProposesL1AndC)
{
    const CasoDimensionamento& caso = GetParam();
    const auto esito = DimensionaLC(caso.Ri, caso.Xi, caso.f);
    // Stops here, since an out-of-range result carries zeros that would only add misleading
    // failures below.
    ASSERT_FALSE(esito.FuoriScala);
    // The reference figures have six significant digits.
    EXPECT_NEAR(esito.L1, caso.L1, caso.L1 * 5e-6);
    // The bound scales with the reference, so a row needs positive figures: a negative one makes
    // the bound negative and fails.
    EXPECT_NEAR(esito.C, caso.C, caso.C * 5e-6);
    EXPECT_EQ(esito.Avviso, caso.Avviso);
}

// The figures fit a reactance of 7 Ri - Xi for L1 and one of size 2 (Ri² + Xi²) / Xi for C.
// Defaults: 18.97 - 5.9 = 13.07 and 2 · 42.1541 / 5.9 = 14.2895. In XiAboveSevenRi, 7 - 10 is
// negative, so L1 is held at 0.0001, yet advice is still expected with C at 16.7637.
INSTANTIATE_TEST_SUITE_P(
    Casi, Dimensionamento,
    testing::Values(CasoDimensionamento{"Defaults", 2.71, 5.9, 470, 4.42586, 23.6976, true},
                    // Xi 0 works as 1E-05, which is not negative: C is computed.
                    CasoDimensionamento{"ZeroXi", 2.71, 0, 470, 6.42376, 0.000230544, true},
                    // The clamped C of 0.0001 is not above 0.0001: no advice.
                    CasoDimensionamento{"NegativeXi", 2.71, -5.9, 470, 8.42167, 0.0001, false},
                    CasoDimensionamento{"XiAboveSevenRi", 1, 10, 470, 0.0001, 16.7637, true}),
    [](const testing::TestParamInfo<CasoDimensionamento>& info) { return std::string(info.param.nome); });

TEST(Dimensionamento, L1ReactanceBringsTheSeriesReactanceToSevenRi)
{
    const auto esito = DimensionaLC(2.71, 5.9, 470);
    EXPECT_NEAR(5.9 + matching::ReattanzaInduttanza(esito.L1, 470), 7 * 2.71, 1e-12);
}

TEST(Dimensionamento, ClampsAreExact)
{
    EXPECT_EQ(DimensionaLC(1, 10, 470).L1, 0.0001);
    EXPECT_EQ(DimensionaLC(2.71, -5.9, 470).C, 0.0001);
}

struct CasoFuoriScala {
    const char* nome;
    double Ri, Xi, f;
};

void PrintTo(const CasoFuoriScala& caso, std::ostream* os)
{
    *os << caso.nome << ": Ri " << Numero(caso.Ri) << ", Xi " << Numero(caso.Xi) << ", f " << Numero(caso.f);
}

class DimensionamentoFuoriScala : public testing::TestWithParam<CasoFuoriScala> {};

TEST_P(DimensionamentoFuoriScala, CarriesNoValues)
{
    const CasoFuoriScala& caso = GetParam();
    const auto esito = DimensionaLC(caso.Ri, caso.Xi, caso.f);
    EXPECT_TRUE(esito.FuoriScala);
    EXPECT_FALSE(esito.Avviso);
    EXPECT_EQ(esito.L1, 0);
    EXPECT_EQ(esito.C, 0);
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Finite inputs can end here too: 1e200 squared exceeds the largest double, about 1.8e308, and
// -1e-200 squared underflows to 0.
INSTANTIATE_TEST_SUITE_P(
    Casi, DimensionamentoFuoriScala,
    testing::Values(CasoFuoriScala{"ZeroFrequency", 2.71, 5.9, 0},
                    // 7 Ri - Xi = 0 as well: 0/0
                    CasoFuoriScala{"ZeroFrequencyZeroNumerator", 1, 7, 0},
                    CasoFuoriScala{"InfiniteRi", Inf, 5.9, 470},
                    CasoFuoriScala{"NaNXi", 2.71, NaN, 470},
                    CasoFuoriScala{"InfiniteFrequency", 2.71, 5.9, Inf},
                    CasoFuoriScala{"FrequencyOverflowsW", 2.71, 5.9, 1e308},
                    CasoFuoriScala{"RiSquaredOverflows", 1e200, 5.9, 470},
                    // A negative Xi would clamp C, but the C it computed was infinite.
                    CasoFuoriScala{"ParallelReactanceUnderflows", 0, -1e-200, 470}),
    [](const testing::TestParamInfo<CasoFuoriScala>& info) { return std::string(info.param.nome); });

TEST(Dimensionamento, NegativeFrequencyIsNotOutOfRange)
{
    // Unphysical but finite: the window writes a negative C.
    const auto esito = DimensionaLC(2.71, 5.9, -470);
    EXPECT_FALSE(esito.FuoriScala);
    EXPECT_NEAR(esito.C, -23.6976, 1e-4);
    EXPECT_FALSE(esito.Avviso);
}

}  // namespace
