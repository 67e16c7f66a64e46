/*
 * Checks touchstone::SA, which gives the four S-parameters of a data set at a frequency in MHz.
 * Hand-made sets, and one that Leggi reads from a text, go through it. Between two data points the
 * real and imaginary parts are blended linearly, on a point the stored figures come back
 * unchanged, and outside the data, or when the blend overflows, the result holds no value.
 */
#include <gtest/gtest.h>

#include <array>
#include <complex>
#include <limits>
#include <ostream>
#include <variant>

#include "touchstone/touchstone.h"

namespace {

using Complesso = std::complex<double>;

touchstone::Dati DueFrequenze()
{
    // At 100 MHz and 200 MHz, each parameter a figure easy to blend by hand.
    return {2, 50, {100, 200}, {{{{0.5, -0.5}, {0, 0}, {4, 2}, {-1, 1}}}, {{{0.1, 0.3}, {0.2, 0}, {2, 4}, {-1, -1}}}}};
}

struct CasoPunto {
    double f;
    std::array<Complesso, 4> atteso;
};

void PrintTo(const CasoPunto& c, std::ostream* os) { *os << c.f << " MHz"; }

class Interpolazione : public testing::TestWithParam<CasoPunto> {};

TEST_P(Interpolazione, BlendsRealAndImaginaryPartsLinearly)
{
    const auto s = touchstone::SA(DueFrequenze(), GetParam().f);
    ASSERT_TRUE(s.has_value());
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR((*s)[k].real(), GetParam().atteso[k].real(), 1E-15) << "parameter " << k;
        EXPECT_NEAR((*s)[k].imag(), GetParam().atteso[k].imag(), 1E-15) << "parameter " << k;
    }
}

// At 125 MHz a quarter of the step is done, so the real part of S11 is 0.5 + 0.25 · (0.1 − 0.5) =
// 0.4.
INSTANTIATE_TEST_SUITE_P(Punti, Interpolazione,
                         testing::Values(CasoPunto{100, {{{0.5, -0.5}, {0, 0}, {4, 2}, {-1, 1}}}},
                                         CasoPunto{150, {{{0.3, -0.1}, {0.1, 0}, {3, 3}, {-1, 0}}}},
                                         CasoPunto{125, {{{0.4, -0.3}, {0.05, 0}, {3.5, 2.5}, {-1, 0.5}}}},
                                         CasoPunto{200, {{{0.1, 0.3}, {0.2, 0}, {2, 4}, {-1, -1}}}}));

TEST(Interpolazione, OnADataPointGivesItsFiguresExactly)
{
    const auto dati = DueFrequenze();
    // Plain equality, with no tolerance: an empty result or a last digit lost in blending fails
    // here.
    EXPECT_EQ(touchstone::SA(dati, 100), dati.S[0]);
    EXPECT_EQ(touchstone::SA(dati, 200), dati.S[1]);
}

TEST(Interpolazione, NothingOutsideTheData)
{
    const auto dati = DueFrequenze();
    // NaN compares false with both ends, so a check of f < first or f > last alone would let it
    // through.
    for (double f : {99.999999, 200.000001, 0.0, -100.0, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(touchstone::SA(dati, f).has_value()) << f;
    }
}

TEST(Interpolazione, ASingleDataSetHoldsAtItsFrequencyOnly)
{
    const auto esito = touchstone::Leggi("# MHz RI\n470 0.5 0.25\n", 1);
    const auto& dati = std::get<touchstone::Dati>(esito);
    // One port fills S11 only; the other three places stay zero.
    EXPECT_EQ(touchstone::SA(dati, 470), (std::array<Complesso, 4>{{{0.5, 0.25}, 0, 0, 0}}));
    EXPECT_FALSE(touchstone::SA(dati, 470.0001).has_value());
}

TEST(Interpolazione, FiguresAtTheEdgeOfTheDoublesGiveNothingRatherThanInfinity)
{
    const double grande = std::numeric_limits<double>::max();
    // The step from −max to max overflows to infinity, although the value halfway would be 0.
    const touchstone::Dati dati{1, 50, {1, 2}, {{{{-grande, 0}, 0, 0, 0}}, {{{grande, 0}, 0, 0, 0}}}};
    EXPECT_FALSE(touchstone::SA(dati, 1.5).has_value());
}

}  // namespace
