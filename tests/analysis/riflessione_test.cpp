/*
 * Checks the conversions between a load's impedance, its reflection coefficient Γ, |Γ|, return
 * loss and VSWR. The modulus is worked out from z and Rs first, and return loss and VSWR are then
 * read from it, so an error in |Γ| spreads to both. Expected values come by other routes: the
 * oracle, the admittance form, the chart formulas in real arithmetic and a long double quotient.
 * Four parameterised groups share Carico but need different loads: finite VSWR, total reflection,
 * passive loads near the rim, and loads that must survive the trip to Γ and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <ostream>

#include "analysis/riflessione.h"
#include "../stampa.h"
#include "oracolo.h"

namespace {

using analisi::CoefficienteRiflessione;
using analisi::Impedenza;
using analisi::ImpedenzaDaRiflessione;
using analisi::ModuloDaPerditaRitorno;
using analisi::ModuloDaRapportoOndeStazionarie;
using analisi::ModuloRiflessione;
using analisi::PerditaRitorno;
using analisi::RapportoOndeStazionarie;

struct Carico {
    Impedenza z;
    double Rs;
};

void PrintTo(const Carico& c, std::ostream* os)
{
    *os << "z " << Numero(c.z.real()) << " + j" << Numero(c.z.imag()) << " Rs " << Numero(c.Rs);
}

class RiflessioneFinita : public testing::TestWithParam<Carico> {};

TEST_P(RiflessioneFinita, AgreesWithTheDefinitions)
{
    const auto& c = GetParam();
    const double modulo = ModuloRiflessione(c.z, c.Rs);
    EXPECT_NEAR(modulo, oracolo::Gamma(c.z, c.Rs), 1E-15);
    EXPECT_NEAR(PerditaRitorno(modulo), oracolo::PerditaRitorno(c.z, c.Rs), 1E-12);
    // Relative, unlike the two checks above, because VSWR has no upper bound: 1 - j300 on 75 ohms
    // already gives about 1275.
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
    // 0 makes the trip through an infinite return loss and must still come back as 0. The list
    // stops short of 1, where the VSWR is infinite; the ends have their own test.
    for (double modulo : {0.0, 1E-9, 0.01, 1 / 3.0, 0.5, 0.9, 0.999}) {
        EXPECT_NEAR(ModuloDaPerditaRitorno(PerditaRitorno(modulo)), modulo, 1E-15) << modulo;
        EXPECT_NEAR(ModuloDaRapportoOndeStazionarie(RapportoOndeStazionarie(modulo)), modulo, 1E-12) << modulo;
    }
}

// One row is a single reflection written three ways, so each column serves both as an input and as
// an expected value.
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
    // perdita is tabulated to four decimals. Half a unit of the last one, 5E-5 dB, moves |Γ| by
    // about 6E-6 of its value, hence a wider margin than for the VSWR.
    EXPECT_NEAR(ModuloDaPerditaRitorno(c.perdita), c.modulo, 1E-5);
}

// The last row worked out: (9 - 1)/(9 + 1) = 0.8, and -20·log10 0.8 = 1.9382 dB.
INSTANTIATE_TEST_SUITE_P(Tabella, Conversioni,
                         testing::Values(Conversione{1.5, 0.2, 13.9794}, Conversione{2, 1 / 3.0, 9.5424},
                                         Conversione{3, 0.5, 6.0206}, Conversione{9, 0.8, 1.9382}));

TEST(Riflessione, InversesAtTheEnds)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ModuloDaRapportoOndeStazionarie(1), 0);
    // The plain (s - 1)/(s + 1) would be infinity over infinity, a NaN, so this end needs a case
    // of its own.
    EXPECT_EQ(ModuloDaRapportoOndeStazionarie(inf), 1);
    // No VSWR lies below 1; the bare formula would turn 0.5 into a modulus of -1/3.
    EXPECT_TRUE(std::isnan(ModuloDaRapportoOndeStazionarie(0.5)));
    EXPECT_EQ(ModuloDaPerditaRitorno(inf), 0);
    EXPECT_EQ(ModuloDaPerditaRitorno(0), 1);
}

// The loads here must be neither a short nor lossless: the admittance form divides by z, and the
// relative VSWR check needs a finite value.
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
    // A bound rather than infinity, since |Γ| may round to just under 1: at 1 - 1E-15 the VSWR is
    // still about 2E15.
    EXPECT_GT(RapportoOndeStazionarie(modulo), 1E14);
}

INSTANTIATE_TEST_SUITE_P(Carichi, RiflessioneTotale,
                         testing::Values(Carico{{0, 0}, 50}, Carico{{0, 50}, 50}, Carico{{0, -3}, 75}));

// 0 dB, not -0, which a window would print with its sign.
TEST(Riflessione, FullReflectionIsPlusZeroDecibelsAndInfiniteVswr)
{
    const double perdita = PerditaRitorno(1);
    EXPECT_EQ(perdita, 0);
    // -20·log10 1 is -20 · 0 = -0, and -0 compares equal to 0, so the check above cannot tell them
    // apart; the sign bit can.
    EXPECT_FALSE(std::signbit(perdita));
    EXPECT_EQ(RapportoOndeStazionarie(1), std::numeric_limits<double>::infinity());
}

// A negative resistance gives more back than it gets: |Γ| > 1.
TEST(Riflessione, ActiveLoadHasNegativeReturnLossAndNoFiniteVswr)
{
    const double modulo = ModuloRiflessione({-25, 0}, 50);
    // (-25 - 50)/(-25 + 50) = -3.
    EXPECT_DOUBLE_EQ(modulo, 3);
    EXPECT_NEAR(PerditaRitorno(modulo), -20 * std::log10(3.0), 1E-12);
    // (1 + 3)/(1 - 3) would give -2, which is no VSWR; beyond the rim the answer stays infinite,
    // as on it.
    EXPECT_EQ(RapportoOndeStazionarie(modulo), std::numeric_limits<double>::infinity());
}

// A pole of the network: no value to read, as for a NaN.
TEST(Riflessione, InfiniteImpedanceGivesNaN)
{
    const double inf = std::numeric_limits<double>::infinity();
    // |Γ| tends to 1 as z grows, yet an infinite z has to read NaN and not 1. A huge finite one,
    // such as the 1E300 further down, still gets a number.
    EXPECT_TRUE(std::isnan(ModuloRiflessione({0, inf}, 50)));
    EXPECT_TRUE(std::isnan(ModuloRiflessione({inf, -inf}, 50)));
}

TEST(Riflessione, NaNStaysNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(ModuloRiflessione({nan, 0}, 50)));
    EXPECT_TRUE(std::isnan(ModuloRiflessione({0, nan}, 50)));
    // The load has no resistance, so a shortcut that answers 1 for pure reactances must not hide
    // the NaN in Rs.
    EXPECT_TRUE(std::isnan(ModuloRiflessione({0, 5.9}, nan)));
    EXPECT_TRUE(std::isnan(PerditaRitorno(nan)));
    EXPECT_TRUE(std::isnan(RapportoOndeStazionarie(nan)));
    EXPECT_TRUE(std::isnan(CoefficienteRiflessione({nan, 0}, 50).real()));
    EXPECT_TRUE(std::isnan(ModuloDaPerditaRitorno(nan)));
    EXPECT_TRUE(std::isnan(ModuloDaRapportoOndeStazionarie(nan)));
}

// |Γ| in extended precision, then rounded once: for a load close to the rim
// it is what the double result should be to an ulp or two.
double ModuloEsteso(Impedenza z, double Rs)
{
    // Doubles widen without loss, so the error is that of the long double steps and the final
    // rounding. Where long double is no wider than double, this adds no precision.
    const std::complex<long double> zl(z.real(), z.imag());
    const long double r = Rs;
    return static_cast<double>(std::abs(zl - r) / std::abs(zl + r));
}

class RiflessionePassiva : public testing::TestWithParam<Carico> {};

// Rounding must not carry a passive load past the rim: |Γ| <= 1, and its
// return loss is 0 dB or more, never -0.
TEST_P(RiflessionePassiva, NeverExceedsOneNorReadsANegativeReturnLoss)
{
    const auto& c = GetParam();
    const double modulo = ModuloRiflessione(c.z, c.Rs);
    EXPECT_LE(modulo, 1);
    EXPECT_NEAR(modulo, ModuloEsteso(c.z, c.Rs), 4 * std::numeric_limits<double>::epsilon());
    const double perdita = PerditaRitorno(modulo);
    EXPECT_GE(perdita, 0);
    EXPECT_FALSE(std::signbit(perdita));
}

constexpr double MinimoSubnormale = std::numeric_limits<double>::denorm_min();

// The real part climbs from 0 through values that vanish when added to Rs to 1E-12, which does
// not, so both sides of that step are covered. The extreme magnitudes rule out plain squares:
// 1E300 squared overflows and 1E-200 squared underflows, though the last load has an ordinary |Γ|
// of 1/√5, about 0.447.
INSTANTIATE_TEST_SUITE_P(
    Reattanze, RiflessionePassiva,
    testing::Values(Carico{{0, 5.9}, 5.5852076409550335},  // the quotient's |Γ| is 1.0000000000000002
                    Carico{{MinimoSubnormale, 5.9}, 5.5852076409550335}, Carico{{1E-300, 5.9}, 5.5852076409550335},
                    Carico{{1E-20, 5.9}, 5.5852076409550335}, Carico{{1E-12, 5.9}, 5.5852076409550335},
                    Carico{{0, -87.4}, 204}, Carico{{1E-9, -87.4}, 204}, Carico{{0, 1E6}, 50},
                    Carico{{1E-3, 1E6}, 50}, Carico{{0, 1E-3}, 50}, Carico{{1E-15, 1E-3}, 50},
                    Carico{{0, 1E300}, 50}, Carico{{1E-200, 1E-200}, 1E-200}));

// A sweep of pure and nearly pure reactances across twelve decades against
// three generators: the plain |(z − Rs)/(z + Rs)| goes past 1 by an ulp in
// about one of these in ten.
TEST(Riflessione, PassiveLoadsNearTheRimStayWithinIt)
{
    // Failures are counted and checked once at the end, so a fault does not print thousands of
    // messages.
    int oltre = 0;
    int lontani = 0;
    for (const double Rs : {5.5852076409550335, 50.0, 204.0}) {
        for (int k = 0; k <= 240; ++k) {
            // Twenty steps per decade, from 1E-3 at k = 0 to 1E9 at k = 240.
            const double X = std::pow(10.0, -3 + k / 20.0);
            for (const double parteReale : {0.0, 1E-300, X * 1E-17, X * 1E-9}) {
                for (const double segno : {1.0, -1.0}) {
                    const Impedenza z(parteReale, segno * X);
                    const double modulo = ModuloRiflessione(z, Rs);
                    // Written as a negated <= so that a NaN counts as a failure too; the next line
                    // does the same.
                    oltre += !(modulo <= 1);
                    lontani += !(std::fabs(modulo - ModuloEsteso(z, Rs)) <= 4 * std::numeric_limits<double>::epsilon());
                }
            }
        }
    }
    EXPECT_EQ(oltre, 0);
    EXPECT_EQ(lontani, 0);
}

// The usual formulas of the chart, in real arithmetic: Γ of r + jx, and
// r + jx of u + jv.
Impedenza GammaDaFormula(Impedenza z, double Rs)
{
    const double r = z.real();
    const double x = z.imag();
    const double denominatore = (r + Rs) * (r + Rs) + x * x;
    // (r - Rs)·(r + Rs) keeps the digits that r² - Rs² would lose near a match. For 25 - j25 on 50
    // the denominator is 6250 and Γ is -1250/6250 - j2500/6250 = -0.2 - j0.4.
    return {((r - Rs) * (r + Rs) + x * x) / denominatore, 2 * x * Rs / denominatore};
}

Impedenza ImpedenzaDaFormula(Impedenza gamma, double Rs)
{
    const double u = gamma.real();
    const double v = gamma.imag();
    // Zero at Γ = 1, the open circuit, so that point must not be passed in. For 0.2 + j0.4 on 50
    // it is 0.64 + 0.16 = 0.8, and the result is 50 + j50.
    const double denominatore = (1 - u) * (1 - u) + v * v;
    return {Rs * (1 - u * u - v * v) / denominatore, Rs * 2 * v / denominatore};
}

class RiflessioneComplessa : public testing::TestWithParam<Carico> {};

TEST_P(RiflessioneComplessa, AgreesWithTheChartFormulasAndWithItsInverse)
{
    const auto& c = GetParam();
    const Impedenza gamma = CoefficienteRiflessione(c.z, c.Rs);
    const Impedenza attesa = GammaDaFormula(c.z, c.Rs);
    EXPECT_NEAR(gamma.real(), attesa.real(), 1E-15);
    EXPECT_NEAR(gamma.imag(), attesa.imag(), 1E-15);
    EXPECT_NEAR(std::abs(gamma), ModuloRiflessione(c.z, c.Rs), 1E-15);

    const Impedenza ritorno = ImpedenzaDaRiflessione(gamma, c.Rs);
    // Adding Rs keeps the margin above zero for a short, where |z| alone would demand an exact
    // return.
    const double scala = std::abs(c.z) + c.Rs;
    EXPECT_NEAR(ritorno.real(), c.z.real(), scala * 1E-13);
    EXPECT_NEAR(ritorno.imag(), c.z.imag(), scala * 1E-13);
}

INSTANTIATE_TEST_SUITE_P(Carichi, RiflessioneComplessa,
                         testing::Values(Carico{{100, 0}, 50}, Carico{{25, -25}, 50}, Carico{{50, 50}, 50},
                                         Carico{{25.16991, -20.90663}, 50}, Carico{{1, -300}, 75},
                                         Carico{{0, 5.9}, 5.5852076409550335}, Carico{{0, 0}, 50},
                                         Carico{{12.5, 1E-3}, 12.5}, Carico{{-25, 10}, 50}));

struct PuntoCarta {
    Impedenza gamma;
    double Rs;
};

void PrintTo(const PuntoCarta& p, std::ostream* os)
{
    *os << "gamma " << Numero(p.gamma.real()) << " + j" << Numero(p.gamma.imag()) << " Rs " << Numero(p.Rs);
}

class ImpedenzaSottoPunto : public testing::TestWithParam<PuntoCarta> {};

// The opposite trip to RiflessioneComplessa: from a point of the chart to z and back, so the error
// is judged on Γ, where a fixed margin suits points within the unit circle.
TEST_P(ImpedenzaSottoPunto, AgreesWithTheChartFormulasAndWithItsInverse)
{
    const auto& p = GetParam();
    const Impedenza z = ImpedenzaDaRiflessione(p.gamma, p.Rs);
    const Impedenza attesa = ImpedenzaDaFormula(p.gamma, p.Rs);
    const double scala = std::abs(attesa) + p.Rs;
    EXPECT_NEAR(z.real(), attesa.real(), scala * 1E-14);
    EXPECT_NEAR(z.imag(), attesa.imag(), scala * 1E-14);

    const Impedenza ritorno = CoefficienteRiflessione(z, p.Rs);
    EXPECT_NEAR(ritorno.real(), p.gamma.real(), 1E-13);
    EXPECT_NEAR(ritorno.imag(), p.gamma.imag(), 1E-13);
}

// The open circuit is left out because the return trip needs a finite z. The last point comes near
// it: the denominator is 0.0125 and z is 350 + j800.
INSTANTIATE_TEST_SUITE_P(PuntiCarta, ImpedenzaSottoPunto,
                         testing::Values(PuntoCarta{{0, 0}, 50},      // the centre: Rs itself
                                         PuntoCarta{{-1, 0}, 50},     // the short
                                         PuntoCarta{{0, 1}, 50},      // +jRs on the rim
                                         PuntoCarta{{0, -1}, 75},     // -jRs on the rim
                                         PuntoCarta{{1.0 / 3, 0}, 50},  // 2·Rs
                                         PuntoCarta{{0.2, 0.4}, 50}, PuntoCarta{{-0.6, -0.3}, 12.5},
                                         PuntoCarta{{0.95, 0.1}, 50}));

TEST(ImpedenzaDaRiflessione, FixedPointsOfTheChart)
{
    EXPECT_EQ(ImpedenzaDaRiflessione({0, 0}, 50), Impedenza(50, 0));
    EXPECT_EQ(ImpedenzaDaRiflessione({-1, 0}, 50), Impedenza(0, 0));
    const Impedenza aperto = ImpedenzaDaRiflessione({1, 0}, 50);
    // 1 - Γ is 0 here. One part that is infinite or NaN is enough; the test does not fix which of
    // the two, nor in which part.
    EXPECT_FALSE(std::isfinite(aperto.real()) && std::isfinite(aperto.imag()));
}

}  // namespace
