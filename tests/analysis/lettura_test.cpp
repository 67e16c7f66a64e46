#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "analysis/lettura.h"
#include "matching/reattanze.h"
#include "../stampa.h"

namespace {

using analisi::Impedenza;
using analisi::LetturaImpedenza;

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Figures worked out by hand: Y = 1/Z, Γ = (Z − Rs)/(Z + Rs), and the
// inductance or capacitance with reactance X at f.
struct CasoLettura {
    const char* nome;
    Impedenza z;
    double Rs, f;
    double G, B;  // mS
    double modulo, angolo, perdita, vswr;
    std::optional<double> L, C;  // nH, pF
};

void PrintTo(const CasoLettura& c, std::ostream* os)
{
    *os << c.nome << ": z " << Numero(c.z.real()) << " + j" << Numero(c.z.imag()) << " Rs " << Numero(c.Rs) << " f "
        << Numero(c.f);
}

// Within a relative tolerance; infinities must match exactly.
void Vicino(double valore, double atteso, double relativa, const char* cosa)
{
    if (std::isinf(atteso)) {
        EXPECT_EQ(valore, atteso) << cosa;
    } else {
        EXPECT_NEAR(valore, atteso, std::fabs(atteso) * relativa + 1E-12) << cosa;
    }
}

class LetturaAMano : public testing::TestWithParam<CasoLettura> {};

TEST_P(LetturaAMano, GivesTheFiguresOfTheImpedance)
{
    const CasoLettura& c = GetParam();
    const analisi::Lettura l = LetturaImpedenza(c.z, c.Rs, c.f);
    EXPECT_EQ(l.Z, c.z);
    Vicino(l.Y.real(), c.G, 1E-9, "G");
    Vicino(l.Y.imag(), c.B, 1E-9, "B");
    Vicino(l.ModuloGamma, c.modulo, 1E-13, "|Γ|");
    Vicino(l.AngoloGamma, c.angolo, 1E-9, "φ");
    Vicino(l.PerditaRitorno, c.perdita, 1E-6, "perdita di ritorno");
    Vicino(l.Vswr, c.vswr, 1E-6, "VSWR");
    ASSERT_EQ(l.LSerie.has_value(), c.L.has_value());
    ASSERT_EQ(l.CSerie.has_value(), c.C.has_value());
    if (c.L) {
        Vicino(*l.LSerie, *c.L, 1E-9, "L");
        // The equivalent must give back X at f.
        EXPECT_NEAR(matching::ReattanzaInduttanza(*l.LSerie, c.f), c.z.imag(), std::fabs(c.z.imag()) * 1E-14);
    }
    if (c.C) {
        Vicino(*l.CSerie, *c.C, 1E-9, "C");
        EXPECT_NEAR(matching::ReattanzaCapacita(*l.CSerie, c.f), c.z.imag(), std::fabs(c.z.imag()) * 1E-14);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaAMano,
    testing::Values(
        // 2·Rs: |Γ| = 1/3, VSWR 2.
        CasoLettura{"TwiceRs", {100, 0}, 50, 100, 10, 0, 1.0 / 3, 0, 9.542425094, 2, {}, {}},
        // Γ = 0.2 + j0.4; L = 50 Ω / (2π·100 MHz) = 250/π nH.
        CasoLettura{"Inductive", {50, 50}, 50, 100, 10, -10, 0.4472135954999579, 63.43494882, 6.989700043, 2.618033989,
                    79.57747155, {}},
        // Γ = −0.2 − j0.4; C = 1 / (2π·100 MHz·25 Ω) = 200/π pF.
        CasoLettura{"Capacitive", {25, -25}, 50, 100, 20, 20, 0.4472135954999579, -116.5650512, 6.989700043,
                    2.618033989, {}, 63.66197724},
        // −jRs: Γ = −j, a total reflection.
        CasoLettura{"PureReactance", {0, -50}, 50, 470, 0, 20, 1, -90, 0, Inf, {}, 6.772550770},
        CasoLettura{"Matched", {50, 0}, 50, 470, 20, 0, 0, 0, Inf, 1, {}, {}},
        // A resistance of a milliohm behind 10 kΩ: close to the rim, still inside.
        CasoLettura{"NearTheRim", {1E-3, 1E4}, 50, 1E4, 1E-8, -0.1, 0.9999999990000250, 0.5729530206, 8.685672496E-9,
                    2000050000, 159.1549431, {}}),
    [](const testing::TestParamInfo<CasoLettura>& info) { return std::string(info.param.nome); });

TEST(LetturaImpedenza, NaNGivesNoEquivalentAndNaNFigures)
{
    const analisi::Lettura l = LetturaImpedenza({NaN, NaN}, 50, 470);
    EXPECT_TRUE(std::isnan(l.ModuloGamma));
    EXPECT_TRUE(std::isnan(l.PerditaRitorno));
    EXPECT_FALSE(l.LSerie || l.CSerie);
}

TEST(LetturaImpedenza, AShortHasNoFiniteAdmittance)
{
    const analisi::Lettura l = LetturaImpedenza({0, 0}, 50, 470);
    EXPECT_FALSE(std::isfinite(l.Y.real()) && std::isfinite(l.Y.imag()));
    EXPECT_EQ(l.ModuloGamma, 1);
    EXPECT_NEAR(std::fabs(l.AngoloGamma), 180, 1E-12);
}

struct CasoCifre {
    double perdita;
    bool inCifre;
};

void PrintTo(const CasoCifre& c, std::ostream* os) { *os << Numero(c.perdita) << " dB"; }

class PerditaMostrata : public testing::TestWithParam<CasoCifre> {};

TEST_P(PerditaMostrata, IsAFigureUpToSixtyDecibels)
{
    EXPECT_EQ(analisi::PerditaRitornoInCifre(GetParam().perdita), GetParam().inCifre);
}

INSTANTIATE_TEST_SUITE_P(Soglia, PerditaMostrata,
                         testing::Values(CasoCifre{0, true}, CasoCifre{9.54, true}, CasoCifre{60, true},
                                         CasoCifre{60.000000001, false},
                                         CasoCifre{311.7, false},  // a perfect match's rounding
                                         CasoCifre{Inf, false}, CasoCifre{NaN, false},
                                         CasoCifre{-9.54, true}));  // an active load: still a figure

}  // namespace
