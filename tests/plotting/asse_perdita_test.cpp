#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "plotting/asse_perdita.h"
#include "../stampa.h"

namespace {

using grafica::CimaAssePerdita;

struct CasoCima {
    double picco, soglia;  // dB
    double cima;
};

void PrintTo(const CasoCima& c, std::ostream* os)
{
    *os << "picco " << Numero(c.picco) << " soglia " << Numero(c.soglia);
}

class CimaAsse : public testing::TestWithParam<CasoCima> {};

TEST_P(CimaAsse, FollowsTheCurveUpToSixtyDecibels)
{
    EXPECT_NEAR(CimaAssePerdita(GetParam().picco, GetParam().soglia), GetParam().cima, 1E-12);
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// The VSWR limit's line: −20·log10((s − 1)/(s + 1)).
const double Vswr2 = -20 * std::log10(1.0 / 3);    // 9.54 dB
const double Vswr15 = -20 * std::log10(0.5 / 2.5);  // 13.98 dB

INSTANTIATE_TEST_SUITE_P(
    Casi, CimaAsse,
    testing::Values(CasoCima{23.4, Vswr2, 25},  // steps of 5 up to 23.4
                    CasoCima{4.9, Vswr2, 10},   // the limit's line sets the height
                    CasoCima{41, Vswr15, 50}, CasoCima{58, Vswr2, 60},
                    // A line exactly on a tick is lifted off the border by one step.
                    CasoCima{20, 20, 25},
                    // A perfect match, the rounding of one, or a curve beyond 60 dB.
                    CasoCima{Inf, Vswr2, 60}, CasoCima{311.7, Vswr2, 60}, CasoCima{61, Vswr2, 60},
                    // VSWR 1.001: the line would be at 66 dB.
                    CasoCima{30, 66.0, 60},
                    // A curve close to total reflection, with a VSWR 100 line at 0.17 dB.
                    CasoCima{0.3, -20 * std::log10(99.0 / 101), 0.3},
                    // No curve to scale to: the whole axis.
                    CasoCima{NaN, Vswr2, 10}, CasoCima{NaN, NaN, 60}, CasoCima{0, 0, 60}, CasoCima{-3, NaN, 60}));

}  // namespace
