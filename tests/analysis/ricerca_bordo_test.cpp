#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "analysis/ricerca_bordo.h"

namespace {

using analisi::Banda;
using analisi::BandaAttorno;
using analisi::Confronto;

// A limit reached below 0.95·f and above 1.07·f, at any scale of f.
Banda Soglie(double f)
{
    return BandaAttorno(f, [f](double fx) {
        return fx <= 0.95 * f || fx >= 1.07 * f ? Confronto::Raggiunto : Confronto::Dentro;
    });
}

struct CasoScala {
    const char* nome;
    double f;
    double tolleranza;  // how near the thresholds the edges must come
};

void PrintTo(const CasoScala& c, std::ostream* os) { *os << c.nome << " f " << c.f; }

class Scala : public testing::TestWithParam<CasoScala> {};

TEST_P(Scala, EdgesLieAtTheThresholds)
{
    const double f = GetParam().f;
    const Banda banda = Soglie(f);
    ASSERT_TRUE(banda.Inferiore && banda.Superiore);
    EXPECT_NEAR(*banda.Inferiore, 0.95 * f, GetParam().tolleranza);
    EXPECT_NEAR(*banda.Superiore, 1.07 * f, GetParam().tolleranza);
}

constexpr double PiccoloSubnormale = std::numeric_limits<double>::denorm_min();

// Where f is subnormal its neighbours lie one denorm_min apart: the edge can
// come no nearer than the double next to the threshold.
INSTANTIATE_TEST_SUITE_P(
    Casi, Scala,
    testing::Values(CasoScala{"Ordinary", 470, 470 * 2E-12}, CasoScala{"Huge", 1E300, 1E300 * 2E-12},
                    CasoScala{"Subnormal", 1E-315, 2 * PiccoloSubnormale},
                    CasoScala{"FewBitsLeft", 1000 * PiccoloSubnormale, 2 * PiccoloSubnormale}),
    [](const testing::TestParamInfo<CasoScala>& info) { return std::string(info.param.nome); });

// Nothing to halve between 0 and the smallest double: the search still ends.
TEST(BandaAttorno, EndsAtTheSmallestDouble)
{
    const Banda banda = Soglie(PiccoloSubnormale);
    ASSERT_TRUE(banda.Inferiore && banda.Superiore);
    EXPECT_GE(*banda.Inferiore, 0);
    EXPECT_LE(*banda.Inferiore, PiccoloSubnormale);
}

TEST(BandaAttorno, ReachedAtFGivesBothEdgesAtF)
{
    const Banda banda = BandaAttorno(470, [](double) { return Confronto::Raggiunto; });
    ASSERT_TRUE(banda.Inferiore && banda.Superiore);
    EXPECT_EQ(*banda.Inferiore, 470);
    EXPECT_EQ(*banda.Superiore, 470);
}

TEST(BandaAttorno, UndefinedAtFGivesNoEdges)
{
    const Banda banda = BandaAttorno(470, [](double) { return Confronto::Indefinito; });
    EXPECT_FALSE(banda.Inferiore || banda.Superiore);
}

// A point that cannot be worked out is not crossed on the grid, but inside
// a bisection it counts as not reached.
TEST(BandaAttorno, UndefinedOnTheWayEmptiesThatSideOnly)
{
    const Banda banda = BandaAttorno(470, [](double fx) {
        if (fx < 300) {
            return Confronto::Indefinito;
        }
        return fx >= 500 ? Confronto::Raggiunto : Confronto::Dentro;
    });
    EXPECT_FALSE(banda.Inferiore.has_value());
    ASSERT_TRUE(banda.Superiore.has_value());
    EXPECT_NEAR(*banda.Superiore, 500, 500 * 2E-12);
}

TEST(BandaAttorno, NeverReachedWithinADecadeGivesNoEdges)
{
    const Banda banda = BandaAttorno(470, [](double fx) {
        return fx < 40 || fx > 5000 ? Confronto::Raggiunto : Confronto::Dentro;
    });
    EXPECT_FALSE(banda.Inferiore || banda.Superiore);
}

}  // namespace
