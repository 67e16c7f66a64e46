#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "analysis/analisi_progetto.h"
#include "analysis/banda.h"
#include "oracolo.h"
#include "progetto.h"

namespace {

using analisi::AnalizzaProgetto;
using analisi::Impostazioni;
using analisi::PuntoFrequenza;

// The window's own defaults for the defaults' design: f ± 25 %, VSWR 2, ±20 % and ±5 %.
const Impostazioni Predefinite{.FMin = 352.5, .FMax = 587.5, .VswrLimite = 2, .DispersioneTransistor = 20,
                               .TolleranzaLC = 5};

void ControllaPunto(const PuntoFrequenza& p, const analisi::Rete& rete)
{
    const std::complex<double> zin = oracolo::Stadi(rete, p.F).Ingresso;
    EXPECT_LT(std::abs(p.Zin - zin), std::abs(zin) * 1E-9) << "f " << p.F;
    const std::complex<double> gamma = (zin - rete.Rs) / (zin + rete.Rs);
    EXPECT_LT(std::abs(p.Gamma - gamma), 1E-9) << "f " << p.F;
    EXPECT_NEAR(p.PerditaRitorno, oracolo::PerditaRitorno(zin, rete.Rs), 1E-6) << "f " << p.F;
    EXPECT_NEAR(p.Vswr, oracolo::Vswr(zin, rete.Rs), oracolo::Vswr(zin, rete.Rs) * 1E-9) << "f " << p.F;
}

TEST(AnalisiProgetto, SweepRunsEvenlyFromFMinToExactlyFMax)
{
    const auto rete = progetto::Predefinita();
    const auto a = AnalizzaProgetto(rete, Predefinite);
    ASSERT_EQ(a.Spazzata.size(), 1001u);
    EXPECT_EQ(a.Spazzata.front().F, 352.5);
    EXPECT_EQ(a.Spazzata.back().F, 587.5);
    // 235 MHz in 1000 steps of 0.235.
    EXPECT_NEAR(a.Spazzata[41].F, 362.135, 1E-9);
    // Not 470 MHz itself: there the match leaves only a residue of reflection,
    // whose return loss no two computations need agree on.
    for (std::size_t i : {0u, 41u, 499u, 873u, 1000u}) {
        ControllaPunto(a.Spazzata[i], rete);
    }
}

// The band found, its edges as points of the curve, and the network at f.
TEST(AnalisiProgetto, EdgesSitOnTheLimitAndTheStagesAreAtF)
{
    const auto rete = progetto::Predefinita();
    const auto a = AnalizzaProgetto(rete, Predefinite);
    const auto banda = analisi::BandaEntro(rete, 2);
    ASSERT_TRUE(banda.Inferiore && banda.Superiore);
    EXPECT_EQ(a.EsitoBanda.Inferiore, banda.Inferiore);
    EXPECT_EQ(a.EsitoBanda.Superiore, banda.Superiore);
    ASSERT_EQ(a.BordiBanda.size(), 2u);
    EXPECT_EQ(a.BordiBanda[0].F, *banda.Inferiore);
    EXPECT_EQ(a.BordiBanda[1].F, *banda.Superiore);
    for (const PuntoFrequenza& bordo : a.BordiBanda) {
        ControllaPunto(bordo, rete);
        EXPECT_NEAR(bordo.Vswr, 2, 1E-9);
    }
    const auto zin = oracolo::Stadi(rete, rete.f).Ingresso;
    EXPECT_LT(std::abs(a.StadiF.Ingresso - zin), std::abs(zin) * 1E-9);
}

// 4.58 nH and 0 pF go to 4.7 nH (E12) and 0 pF, matched again: 3.875 and 7.945 pF.
TEST(AnalisiProgetto, StandardValuesAreMatchedAgain)
{
    const auto a = AnalizzaProgetto(progetto::Predefinita(), Predefinite);
    EXPECT_EQ(a.L1Normalizzata, 4.7);
    EXPECT_EQ(a.CNormalizzata, 0);
    ASSERT_TRUE(a.AdattamentoNormalizzato.Riuscito);
    EXPECT_NEAR(a.AdattamentoNormalizzato.C1, 3.875004, 1E-6);
    EXPECT_NEAR(a.AdattamentoNormalizzato.C2, 7.944512, 1E-6);
}

// Percent in the settings, fractions for the spread: ±20 % and ±5 % give the
// ranges of the figures, and 0 % leaves only the design itself.
TEST(AnalisiProgetto, SpreadTakesTheSettingsInPercent)
{
    const auto rete = progetto::Predefinita();
    const auto a = AnalizzaProgetto(rete, Predefinite);
    ASSERT_TRUE(a.EsitoDispersione.C1Min && a.EsitoDispersione.C1Max);
    EXPECT_NEAR(*a.EsitoDispersione.C1Min, 3.151, 5E-4);
    EXPECT_NEAR(*a.EsitoDispersione.C1Max, 5.070, 5E-4);
    Impostazioni nessuna = Predefinite;
    nessuna.DispersioneTransistor = 0;
    nessuna.TolleranzaLC = 0;
    const auto esatta = AnalizzaProgetto(rete, nessuna);
    EXPECT_DOUBLE_EQ(*esatta.EsitoDispersione.C1Min, rete.C1);
    EXPECT_DOUBLE_EQ(*esatta.EsitoDispersione.C2Max, rete.C2);
}

}  // namespace
