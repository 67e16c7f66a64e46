/*
 * Checks AnalisiTrimmer and TaraturaCritica. Each row of the first suite says which of the two
 * optional results must exist, and those that do are compared with closed formulas worked out
 * again here in SI. The second suite sets a self-resonance by hand instead of computing it, so the
 * threshold is tested on its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "analysis/trimmer.h"
#include "oracolo.h"

namespace {

using analisi::AnalisiTrimmer;

struct CasoTrimmer {
    const char* nome;
    // In pF, nH and MHz, as the powers of ten in the oracles show.
    double Cx, Lpar, f;
    bool autorisonanza, equivalente;  // which of the two exist
};

// googletest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// CasoTrimmer.
void PrintTo(const CasoTrimmer& c, std::ostream* os)
{
    *os << c.nome << ": Cx " << c.Cx << " Lpar " << c.Lpar << " f " << c.f;
}

// In SI: f0 = 1/(2π√(LC)), and the branch at f is C/(1 − ω²LC).
double AutorisonanzaOracolo(const CasoTrimmer& c)
{
    return 1 / (2 * oracolo::Pi * std::sqrt(c.Lpar * 1E-9 * (c.Cx * 1E-12))) / 1E6;
}

double EquivalenteOracolo(const CasoTrimmer& c)
{
    // Only the denominator is in SI, so the result stays in pF like Cx: 10 pF with 6 nH gives
    // about 10.24 pF at 100 MHz and 4350 pF at 649 MHz.
    const double w = oracolo::Omega(c.f);
    return c.Cx / (1 - w * w * (c.Lpar * 1E-9) * (c.Cx * 1E-12));
}

class AnalisiDelTrimmer : public testing::TestWithParam<CasoTrimmer> {};

TEST_P(AnalisiDelTrimmer, GivesWhatExistsAndOnlyThat)
{
    const CasoTrimmer& caso = GetParam();
    const auto trimmer = AnalisiTrimmer(caso.Cx, caso.Lpar, caso.f);
    // Asserted, not merely expected: a mismatch ends the test before an empty optional is
    // dereferenced below.
    ASSERT_EQ(trimmer.Autorisonanza.has_value(), caso.autorisonanza);
    ASSERT_EQ(trimmer.CapacitaEquivalente.has_value(), caso.equivalente);
    if (caso.autorisonanza) {
        EXPECT_NEAR(*trimmer.Autorisonanza, AutorisonanzaOracolo(caso), *trimmer.Autorisonanza * 1E-12);
    }
    if (caso.equivalente) {
        EXPECT_GT(*trimmer.CapacitaEquivalente, 0);
        // Looser than the 1E-12 above because near resonance the denominator is a small
        // difference, about 0.0023 at 649 MHz, which magnifies rounding errors some 400 times.
        EXPECT_NEAR(*trimmer.CapacitaEquivalente, EquivalenteOracolo(caso), *trimmer.CapacitaEquivalente * 1E-10);
    }
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// 10 pF with 6 nH resonates at about 649.7 MHz.
INSTANTIATE_TEST_SUITE_P(
    Casi, AnalisiDelTrimmer,
    testing::Values(CasoTrimmer{"DefaultsC1", 3.959487, 6, 470, true, true},
                    CasoTrimmer{"WellBelowResonance", 10, 6, 100, true, true},
                    CasoTrimmer{"JustBelowResonance", 10, 6, 649, true, true},
                    CasoTrimmer{"JustAboveResonance", 10, 6, 650, true, false},
                    CasoTrimmer{"AboveResonance", 10, 6, 1000, true, false},
                    CasoTrimmer{"NoLpar", 10, 0, 470, false, true},          // the capacitor itself
                    CasoTrimmer{"NegativeLpar", 10, -6, 470, false, true},   // smaller than Cx
                    CasoTrimmer{"ZeroFrequency", 10, 6, 0, true, false},
                    CasoTrimmer{"ZeroCx", 0, 6, 470, false, false},
                    CasoTrimmer{"NegativeCx", -5, 6, 470, false, false},
                    CasoTrimmer{"CxNaN", NaN, 6, 470, false, false},
                    CasoTrimmer{"LparInfinite", 10, Inf, 470, false, false},
                    CasoTrimmer{"FrequencyNaN", 10, 6, NaN, false, false},
                    CasoTrimmer{"FrequencyInfinite", 10, 6, Inf, false, false}),
    [](const testing::TestParamInfo<CasoTrimmer>& info) { return std::string(info.param.nome); });

struct CasoTaratura {
    double autorisonanza;  // MHz; 0 for none
    double f;
    bool critica;
};

void PrintTo(const CasoTaratura& c, std::ostream* os)
{
    *os << "self-resonance " << c.autorisonanza << " MHz at f " << c.f << " MHz";
}

class Taratura : public testing::TestWithParam<CasoTaratura> {};

// Above 0.7 of the self-resonance the tuning turns touchy.
TEST_P(Taratura, IsCriticalOnlyAboveSevenTenthsOfTheSelfResonance)
{
    const CasoTaratura& c = GetParam();
    analisi::Trimmer trimmer{};
    // A row's 0 leaves the trimmer without a self-resonance, which must not count as critical.
    if (c.autorisonanza > 0) {
        trimmer.Autorisonanza = c.autorisonanza;
    }
    EXPECT_EQ(analisi::TaraturaCritica(trimmer, c.f), c.critica);
}

// 700 of 1000 MHz is exactly 0.7 and still not critical, so the limit is exclusive; a NaN
// frequency is not critical either.
INSTANTIATE_TEST_SUITE_P(Casi, Taratura,
                         testing::Values(CasoTaratura{724.8427, 470, false}, CasoTaratura{1000, 700, false},
                                         CasoTaratura{1000, 700.1, true}, CasoTaratura{400, 470, true},
                                         CasoTaratura{0, 470, false}, CasoTaratura{1000, NaN, false}));

}  // namespace
