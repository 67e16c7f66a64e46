// A measurement of the built network drawn beside the design's curves.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "analysis/curva_misura.h"

namespace {

using Complesso = std::complex<double>;

// A 75 Ω VNA's file: four frequencies, one of them a total reflection at S11 = 1.
touchstone::Dati Misura()
{
    touchstone::Dati d{.Porte = 1, .Riferimento = 75, .Frequenze = {400, 450, 470, 520}, .S = {}};
    for (const Complesso s11 : {Complesso(0.3, -0.2), Complesso(1, 0), Complesso(0.05, 0.02), Complesso(-0.4, 0.1)}) {
        d.S.push_back({s11, 0.0, 0.0, 0.0});
    }
    return d;
}

TEST(CurvaMisurata, TheFilesOwnPointsWithinTheSweepSeenFromRs)
{
    const auto punti = analisi::CurvaMisurata(Misura(), 50, 420, 520);
    // 400 MHz lies below the sweep, and at 450 MHz S11 = 1 has no impedance.
    ASSERT_EQ(punti.size(), 2u);
    const double f[] = {470, 520};
    const Complesso s11[] = {{0.05, 0.02}, {-0.4, 0.1}};
    for (int i = 0; i < 2; ++i) {
        const Complesso zin = 75.0 * (1.0 + s11[i]) / (1.0 - s11[i]);
        EXPECT_EQ(punti[i].F, f[i]);
        EXPECT_LE(std::abs(punti[i].Zin - zin), 1E-12 * std::abs(zin));
        // Against 50 Ω, not the file's 75.
        const double gamma = std::abs((zin - 50.0) / (zin + 50.0));
        EXPECT_NEAR(punti[i].PerditaRitorno, -20 * std::log10(gamma), 1E-9);
    }
}

TEST(CurvaMisurata, NothingOutsideTheSweep)
{
    EXPECT_TRUE(analisi::CurvaMisurata(Misura(), 50, 600, 700).empty());
    EXPECT_TRUE(analisi::CurvaMisurata(Misura(), 50, 100, 399.9).empty());
}

}  // namespace
