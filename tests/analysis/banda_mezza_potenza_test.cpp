/*
 * Checks the half-power band of a lossy network and the loaded Q drawn from it. Each edge is
 * tested by walking the oracle's gain outward from f, so the expected edges are not typed in but
 * follow from the definition. Two further tests compare the band with another computation: with
 * nearly lossless parts it must equal a VSWR band, and at a subnormal frequency it must match a
 * scaled twin network. The loaded Q is tested apart, on edges given by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "analysis/adattamento_perdite.h"
#include "analysis/banda.h"
#include "analysis/banda_mezza_potenza.h"
#include "analysis/perdite.h"
#include "oracolo_perdite.h"
#include "progetto.h"

namespace {

using analisi::Banda;
using analisi::BandaMezzaPotenza;
using analisi::Perdite;
using analisi::Rete;

double GuadagnoOracolo(const Rete& rete, const Perdite& p, double fx)
{
    return oracolo::Risolvi(rete, {p.QL1, p.QC, p.QTrimmer}, fx, 1).Transistore;  // W of 1 W: G_T
}

struct CasoBanda {
    const char* nome;
    progetto::Campi campi;
    Perdite perdite;
    bool riadattata;  // with the lossy match's C1', C2'
};

void PrintTo(const CasoBanda& c, std::ostream* os) { *os << c.nome; }

// Solves the fields first and then, if asked, replaces C1 and C2 by the pair matched with losses.
// When there is no such pair both become 0, which the test catches by requiring C1 to be positive.
Rete ReteDelCaso(const CasoBanda& caso)
{
    Rete rete = progetto::Risolta(caso.campi);
    if (caso.riadattata) {
        const auto a = analisi::AdattamentoConPerdite(rete, caso.perdite);
        rete.C1 = a.C1.value_or(0);
        rete.C2 = a.C2.value_or(0);
    }
    return rete;
}

// One side seen from f by the oracle: G_T stays above half all the way in
// and has fallen to half just past the edge; or, with no edge, it stays
// above half out to the end of the decade.
void ControllaLato(const Rete& rete, const Perdite& p, std::optional<double> bordo, double fine)
{
    const double meta = GuadagnoOracolo(rete, p, rete.f) / 2;
    const double fino = bordo.value_or(fine);
    // The step carries the sign of the distance from f, so the same loop walks down or up. It
    // stops one step short of the end, because at the edge itself the gain is no longer above
    // half.
    for (int i = 0; i < 2000; ++i) {
        const double fx = rete.f + (fino - rete.f) * (i / 2000.0);
        ASSERT_GT(GuadagnoOracolo(rete, p, fx), meta) << "fx " << fx;
    }
    if (bordo) {
        // The offset is a share of the distance from f, so the first point lies inside and the
        // second outside on either side. For an edge at 512.4378 MHz with f at 470 it is about
        // 4.2E-6 MHz.
        EXPECT_GT(GuadagnoOracolo(rete, p, rete.f + (*bordo - rete.f) * (1 - 1E-7)), meta);
        EXPECT_LE(GuadagnoOracolo(rete, p, rete.f + (*bordo - rete.f) * (1 + 1E-7)), meta);
    }
}

class BordiMezzaPotenza : public testing::TestWithParam<CasoBanda> {};

TEST_P(BordiMezzaPotenza, AreWhereTheGainFirstFallsToHalf)
{
    const Rete rete = ReteDelCaso(GetParam());
    ASSERT_GT(rete.C1, 0);
    const Perdite& p = GetParam().perdite;
    const Banda banda = BandaMezzaPotenza(rete, p);
    // An empty edge claims that the gain stays above half out to the limit passed here, a tenth of
    // f below and ten times f above: 47 and 4700 MHz for 470.
    ControllaLato(rete, p, banda.Inferiore, rete.f / 10);
    ControllaLato(rete, p, banda.Superiore, rete.f * 10);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, BordiMezzaPotenza,
    testing::Values(CasoBanda{"DefaultsResolved", {}, {100, 500, 300}, true},
                    CasoBanda{"DefaultsAsDesigned", {}, {100, 500, 300}, false},
                    CasoBanda{"SizedResolved", {50, 2.71, 5.9, 6, 470, 4.425862, 23.69761}, {50, 200, 150}, true},
                    CasoBanda{"CapacitiveResolved", {50, 2.71, -30, 6, 470, 20, 0}, {150, 1000, 500}, true},
                    CasoBanda{"LowQResolved", {12.5, 10, 0, 0, 470, 2, 0}, {30, 80, 60}, true},
                    CasoBanda{"LowQInductive", {12.5, 10, 5.9, 0, 470, 2, 1.5}, {100, 500, 300}, false}),
    [](const testing::TestParamInfo<CasoBanda>& info) { return std::string(info.param.nome); });

// Lossless, G_T = 1 − |Γ|², which is half where |Γ|² = 1/2: at a VSWR of
// (1 + √½)/(1 − √½) = 3 + 2√2.
TEST(BandaMezzaPotenza, WithEveryQAt1E12IsTheBandOfVswr3Plus2Root2)
{
    const Perdite ideali{1E12, 1E12, 1E12};
    for (const progetto::Campi& campi :
         {progetto::Campi{}, progetto::Campi{50, 2.71, 5.9, 6, 470, 4.425862, 23.69761},
          progetto::Campi{50, 2.71, -30, 6, 470, 20, 0}, progetto::Campi{12.5, 10, 0, 0, 470, 2, 0},
          progetto::Campi{75, 2.71, 40, 6, 144, 80, 10}}) {
        const Rete rete = progetto::Risolta(campi);
        const Banda attesa = analisi::BandaEntro(rete, 3 + 2 * std::sqrt(2.0));
        const Banda banda = BandaMezzaPotenza(rete, ideali);
        // Some networks may have an edge on one side only, so both computations must first agree
        // on which edges exist. The check after these asks for at least one, or the case would
        // compare nothing.
        ASSERT_EQ(banda.Inferiore.has_value(), attesa.Inferiore.has_value()) << testing::PrintToString(rete);
        ASSERT_EQ(banda.Superiore.has_value(), attesa.Superiore.has_value()) << testing::PrintToString(rete);
        ASSERT_TRUE(banda.Inferiore || banda.Superiore);
        if (banda.Inferiore) {
            EXPECT_NEAR(*banda.Inferiore, *attesa.Inferiore, 1E-9 * rete.f) << testing::PrintToString(rete);
        }
        if (banda.Superiore) {
            EXPECT_NEAR(*banda.Superiore, *attesa.Superiore, 1E-9 * rete.f) << testing::PrintToString(rete);
        }
    }
}

// The network of a freeze seen before: at a subnormal f the bisection's
// relative stop underflows. The same network with f and C scaled by 1E15
// is an ordinary one, and the edges over f are the same.
TEST(BandaMezzaPotenza, EndsForASubnormalFrequency)
{
    const Perdite perdite{100, 500, 300};
    const Rete subnormale = progetto::Risolta({1E17, 2E15, 5E16, 0, 1E-315, 0, 1.6E303});
    const Rete normale = progetto::Risolta({1E17, 2E15, 5E16, 0, 1E-300, 0, 1.6E288});
    // Makes sure the case really runs below the smallest normal double, about 2.2E-308. The
    // product of f and C is 1.6E-12 in both networks, which is why their relative edges agree.
    ASSERT_LT(subnormale.f, std::numeric_limits<double>::min());
    const Banda piccola = BandaMezzaPotenza(subnormale, perdite);
    const Banda attesa = BandaMezzaPotenza(normale, perdite);
    ASSERT_TRUE(attesa.Inferiore && attesa.Superiore);
    ASSERT_TRUE(piccola.Inferiore && piccola.Superiore);
    // Near 1E-315 a double moves in steps of about 4.9E-324, so f has only some 2E8 steps and
    // about eight digits. A tighter tolerance than 1E-6 would soon meet that grain.
    EXPECT_NEAR(*piccola.Inferiore / subnormale.f, *attesa.Inferiore / normale.f, 1E-6);
    EXPECT_NEAR(*piccola.Superiore / subnormale.f, *attesa.Superiore / normale.f, 1E-6);
}

struct CasoQ {
    const char* nome;
    std::optional<double> inferiore, superiore;
    double f;
    std::optional<double> atteso;
};

void PrintTo(const CasoQ& c, std::ostream* os) { *os << c.nome; }

class QCaricato : public testing::TestWithParam<CasoQ> {};

TEST_P(QCaricato, IsFOverTheWidth)
{
    const auto& c = GetParam();
    // The qualifier is needed: without it the name would mean the test class declared above, not
    // the function.
    const auto q = analisi::QCaricato(Banda{c.inferiore, c.superiore}, c.f);
    ASSERT_EQ(q.has_value(), c.atteso.has_value());
    if (q) {
        EXPECT_DOUBLE_EQ(*q, *c.atteso);
    }
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// 470 / (470 − 423) = 10 and 470 / (600 − 400) = 2.35. A missing edge, a width of zero, and an f
// that is zero or NaN must give an empty result, not infinity, 0 or NaN.
INSTANTIATE_TEST_SUITE_P(
    Casi, QCaricato,
    testing::Values(CasoQ{"TenthOfF", 423, 470, 470, 10}, CasoQ{"Asymmetric", 400, 600, 470, 2.35},
                    CasoQ{"NoLowerEdge", std::nullopt, 600, 470, std::nullopt},
                    CasoQ{"NoUpperEdge", 400, std::nullopt, 470, std::nullopt},
                    CasoQ{"NoEdges", std::nullopt, std::nullopt, 470, std::nullopt},
                    CasoQ{"BothEdgesAtF", 470, 470, 470, std::nullopt},
                    CasoQ{"FrequencyNaN", 400, 600, NaN, std::nullopt},
                    CasoQ{"FrequencyZero", 400, 600, 0, std::nullopt}),
    [](const testing::TestParamInfo<CasoQ>& info) { return std::string(info.param.nome); });

}  // namespace
