/*
 * Checks the calculation of the two capacitors that match a load to a generator of resistance Rs.
 * Fixed designs pin known values, a table pins the two kinds of failure, and a sweep tests that
 * each success presents Rs with no reactance. A second solver, written with complex numbers, then
 * judges 20000 random designs, both on whether a match exists and on the values of C1 and C2.
 * Tests start from the default inputs in Ingressi and change what they need.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <optional>
#include <random>

#include "matching/calcola_c1c2.h"
#include "../stampa.h"

namespace {

using matching::CalcolaC1C2;
using matching::EsitoCalcolo;

// The window's defaults.
struct Ingressi {
    // The factors in RisolviConComplessi fix the units: f in MHz, Lpar and L1 in nH, C in pF, with
    // resistances and reactances in ohm.
    double Rs = 50, Ri = 2.71, Xi = 5.9, Lpar = 6, f = 470, L1 = 4.58, C = 0;
};

// Passes the inputs by name, in the one place where the order of seven interchangeable doubles has
// to be right.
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
    // Lpar does not alter the branch reactances the match needs, only the share each capacitor
    // must supply. The shunt branch still needs about -24.4 ohm, but Lpar now adds 295.3, so C2
    // must give -319.7 ohm, which is 1.059 pF instead of 8.035.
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
    // Equality is exact because a C of zero is expected to be replaced by 0.00001 before any
    // arithmetic, which makes the two calculations the same.
    EXPECT_EQ(a.C1, b.C1);
    EXPECT_EQ(a.C2, b.C2);
    EXPECT_EQ(a.Rin, b.Rin);
    EXPECT_EQ(a.Xin, b.Xin);
}

// The shunt branch's total reactance is positive but below that of Lpar:
// C2 on its own is still a capacitor, and the match exists.
TEST(CalcolaC1C2, InductiveShuntBranchBelowLparStillMatches)
{
    // Here Lpar contributes about +161.2 ohm and C2 about -91.3, so the branch totals +69.9:
    // inductive as a whole, though C2 is positive.
    const auto esito = CalcolaC1C2(50, 5.8, -103, 47, 546, 2.9, 0);
    ASSERT_TRUE(esito.Riuscito);
    EXPECT_FALSE(esito.FuoriScala);
    EXPECT_NEAR(esito.C1, 0.6773041, 5e-8);
    EXPECT_NEAR(esito.C2, 3.192905, 5e-7);
    EXPECT_NEAR(esito.Rin, 50, 1e-9);
    EXPECT_LT(std::fabs(esito.Xin), 1e-9);
}

struct CasoFallito {
    const char* nome;
    Ingressi ingressi;
    // Tells the two failures apart: true for a zero divisor or an overflow, false when the
    // arithmetic is sound but no match exists.
    bool FuoriScala;
};

void PrintTo(const CasoFallito& caso, std::ostream* os)
{
    const Ingressi& i = caso.ingressi;
    *os << caso.nome << ": Rs " << Numero(i.Rs) << ", Ri " << Numero(i.Ri) << ", Xi " << Numero(i.Xi) << ", Lpar "
        << Numero(i.Lpar) << ", f " << Numero(i.f) << ", L1 " << Numero(i.L1) << ", C " << Numero(i.C)
        << (caso.FuoriScala ? ", expects out of range" : ", expects no match");
}

class Fallimento : public testing::TestWithParam<CasoFallito> {};

TEST_P(Fallimento, CarriesNoValues)
{
    const CasoFallito& caso = GetParam();
    const auto esito = Calcola(caso.ingressi);
    EXPECT_FALSE(esito.Riuscito);
    EXPECT_EQ(esito.FuoriScala, caso.FuoriScala);
    // A failed result must hold plain zeros, so that no partial or infinite value can be taken for
    // an answer.
    EXPECT_EQ(esito.C1, 0);
    EXPECT_EQ(esito.C2, 0);
    EXPECT_EQ(esito.Rin, 0);
    EXPECT_EQ(esito.Xin, 0);
}

// Returns the defaults with a single field replaced, chosen through a pointer to member, so each
// row below fails because of that one input.
Ingressi Con(double Ingressi::*campo, double valore)
{
    Ingressi i;
    i.*campo = valore;
    return i;
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// With the defaults a match needs Rs below |ZA|^2 / Re(ZA), about 384.7 / 2.71 = 142 ohm. Rs = 200
// exceeds that limit, and removing L1 lowers it to about 15.6, below the default 50. Only an exact
// zero C is replaced by a small one: 1E-320 is kept, and its reactance overflows.
INSTANTIATE_TEST_SUITE_P(
    Casi, Fallimento,
    testing::Values(
        // Ordinary "no match": one of the three tests fails on finite values.
        CasoFallito{"RsTooLarge", Con(&Ingressi::Rs, 200), false},           // D < 0
        CasoFallito{"RsTooSmall", Con(&Ingressi::Rs, 1), false},             // Xp > XLpar: C2 < 0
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
    // Counts matches among the 192 combinations; without it the test would pass even if every
    // design were refused.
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

// An independent solve: the shunt branch jXp that brings the real part of
// ZA || jXp to Rs is a root of a quadratic; of its two roots the match takes
// the one that leaves a capacitive series branch. C1 and C2 come from there.
struct Trimmer {
    double C1, C2;
};

// Returns the capacitors, or nothing when no match with positive values exists. It shares no code
// with the function under test, so an error in one shows up as a disagreement.
std::optional<Trimmer> RisolviConComplessi(const Ingressi& i)
{
    using Z = std::complex<double>;
    const double pi = 3.14159265358979;
    const double w = i.f * (pi * 2);
    // The same replacement for zero that the function under test is expected to make; without it
    // the division below would be by zero.
    const double C = i.C == 0 ? 0.00001 : i.C;
    const Z zt(i.Ri, i.Xi);
    const Z zc(0, -1e6 / (w * C));
    const Z za = zt * zc / (zt + zc) + Z(0, 0.001 * w * i.L1);
    // With ZA = R + jX, setting the real part of ZA || jXp to Rs gives (R - Rs)Xp^2 - 2 Rs X Xp -
    // Rs |ZA|^2 = 0, whose coefficients these are.
    const double a = za.real() - i.Rs, b = -2 * i.Rs * za.imag(), c = -i.Rs * std::norm(za);
    const double discriminante = b * b - 4 * a * c;
    if (discriminante <= 0) {
        return std::nullopt;
    }
    // For the defaults the roots are about -16.65 and -24.42 ohm. The first would need a series
    // reactance of +67.8 and is passed over; the second needs -67.8 and is taken.
    for (const double segno : {-1.0, 1.0}) {
        const double Xp = (-b + segno * std::sqrt(discriminante)) / (2 * a);
        const Z zp(0, Xp);
        const double Xs = -(za * zp / (za + zp)).imag();
        if (Xs < 0) {
            const double XLpar = 0.001 * w * i.Lpar;
            // Each capacitor has Lpar in series, so its own reactance is the branch's minus XLpar.
            // For the default C1 that is -67.8 - 17.7 = -85.5 ohm, or 3.96 pF.
            const double C1 = -1e6 / ((Xs - XLpar) * w), C2 = -1e6 / ((Xp - XLpar) * w);
            if (C1 > 0 && C2 > 0) {
                return Trimmer{C1, C2};
            }
            // Trying the other root would not help: the two leave series reactances of equal size
            // and opposite sign, so it needs an inductive branch.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Realistic designs, drawn at random: the match is found exactly when one exists.
TEST(CalcolaC1C2, FindsAMatchExactlyWhenOneExists)
{
    // The fixed seed repeats the same designs on each run with a given library. The draws below
    // are taken in statement order, so moving or adding one changes the designs that follow.
    std::mt19937_64 generatore(20261222);
    auto tra = [&](double da, double a) { return std::uniform_real_distribution<double>(da, a)(generatore); };
    int trovati = 0;
    for (int n = 0; n < 20000; ++n) {
        Ingressi i;
        i.Rs = n % 2 == 0 ? 50 : 75;
        i.Ri = tra(0.5, 40);
        i.Xi = tra(-40, 40);
        i.Lpar = tra(0, 15);
        i.f = tra(10, 2500);
        i.L1 = tra(0, 60);
        i.C = tra(0, 40);
        const auto atteso = RisolviConComplessi(i);
        const auto esito = Calcola(i);
        const auto descrizione = testing::Message() << "Rs " << i.Rs << " Ri " << i.Ri << " Xi " << i.Xi << " Lpar "
                                                    << i.Lpar << " f " << i.f << " L1 " << i.L1 << " C " << i.C;
        ASSERT_FALSE(esito.FuoriScala) << descrizione;
        // Agreement is required in both directions: a missed match fails just as an invented one
        // does. Stopping here also keeps the capacitor comparison from running on a failed result.
        ASSERT_EQ(esito.Riuscito, atteso.has_value()) << descrizione;
        if (atteso) {
            ++trovati;
            EXPECT_NEAR(esito.C1, atteso->C1, atteso->C1 * 1e-9) << descrizione;
            EXPECT_NEAR(esito.C2, atteso->C2, atteso->C2 * 1e-9) << descrizione;
        }
    }
    EXPECT_GT(trovati, 1000);
}

}  // namespace
