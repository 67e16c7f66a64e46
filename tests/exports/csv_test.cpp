/*
 * These tests read the exported CSV back as text and compare it with two sources: the engine,
 * whose figures must return bit for bit, and an independent oracle, met within a tolerance. They
 * run once for each example network, first without losses and then with them, where the ideal
 * columns must stay unchanged ahead of the added ones. A last test checks how a single cell is
 * written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <string_view>

#include "../analysis/oracolo.h"
#include "../analysis/oracolo_perdite.h"
#include "analysis/rete.h"
#include "analysis/riflessione.h"
#include "exports/csv.h"
#include "lettura_testo.h"
#include "reti_esempio.h"

namespace {

// Relative where impedances are compared, absolute for |Γ| and for the fraction of power
// delivered.
constexpr double Tolleranza = 1E-9;

class CsvEsportato : public testing::TestWithParam<reti_esempio::Esempio> {};

TEST_P(CsvEsportato, ReadsBackToTheEnginesFiguresPointByPoint)
{
    const auto& e = GetParam();
    ASSERT_TRUE(e.Risolta);
    const auto esportato = esportazione::Csv(e.Rete, e.FMin, e.FMax, std::nullopt);
    ASSERT_TRUE(esportato.Testo) << esportato.Errore;
    const std::string& testo = *esportato.Testo;
    ASSERT_TRUE(testo.ends_with("\n"));
    const auto righe = Dividi(testo, '\n');
    // The header and 1001 points; Dividi gives no empty piece after the final newline, so it adds
    // nothing to the count.
    ASSERT_EQ(righe.size(), 1 + 1001u);
    EXPECT_EQ(righe[0],
              "f [MHz],Re Zin [ohm],Im Zin [ohm],Perdita di ritorno [dB] (vuota se infinita),VSWR (vuoto se infinito)");

    double precedente = 0;
    for (std::size_t i = 1; i < righe.size(); ++i) {
        const auto celle = Dividi(righe[i], ',');
        ASSERT_EQ(celle.size(), 5u) << righe[i];
        const auto f = LeggiNumero(celle[0]);
        const auto re = LeggiNumero(celle[1]);
        const auto im = LeggiNumero(celle[2]);
        ASSERT_TRUE(f && re && im) << righe[i];
        if (i == 1) {
            // Both ends of the sweep must be exact, here and after the loop; the steps between may
            // carry rounding, so they are held to 1E-12 of FMax.
            EXPECT_EQ(*f, e.FMin);
        } else {
            EXPECT_NEAR(*f - precedente, (e.FMax - e.FMin) / 1000, 1E-12 * e.FMax) << righe[i];
        }
        precedente = *f;

        // The engine's own figures to the last bit, and an independent
        // evaluation to the tolerance.
        const std::complex<double> zin(*re, *im);
        // The engine is run at the frequency read from the row, not at a recomputed one, so exact
        // equality tests the written digits alone.
        const analisi::Impedenza motore = analisi::PuntiRete(e.Rete, *f).Ingresso;
        EXPECT_EQ(zin, motore) << righe[i];
        EXPECT_LE(std::abs(zin - oracolo::Stadi(e.Rete, *f).Ingresso) / std::abs(zin), Tolleranza) << righe[i];

        const double modulo = analisi::ModuloRiflessione(motore, e.Rete.Rs);
        const double perdita = analisi::PerditaRitorno(modulo);
        const double vswr = analisi::RapportoOndeStazionarie(modulo);
        // Near a total reflection the figures themselves are ill-conditioned:
        // the oracle is met through |Γ|, which is not.
        const double gamma = oracolo::Gamma(zin, e.Rete.Rs);
        if (std::isinf(perdita)) {
            EXPECT_EQ(celle[3], "") << righe[i];
        } else {
            ASSERT_EQ(LeggiNumero(celle[3]), perdita) << righe[i];
            // Return loss is on amplitude, hence the 20: a loss of 20 dB gives back |Γ| = 0.1.
            EXPECT_NEAR(std::pow(10, -perdita / 20), gamma, Tolleranza) << righe[i];
        }
        if (std::isinf(vswr)) {
            EXPECT_EQ(celle[4], "") << righe[i];
        } else {
            ASSERT_EQ(LeggiNumero(celle[4]), vswr) << righe[i];
            // The inverse of VSWR = (1 + |Γ|) / (1 - |Γ|): a VSWR of 3 gives 2 / 4 = 0.5.
            EXPECT_NEAR((vswr - 1) / (vswr + 1), gamma, Tolleranza) << righe[i];
        }
    }
    EXPECT_EQ(precedente, e.FMax);
}

// Parts of modest Q, so that the losses show in every figure.
const analisi::Perdite Parti{.QL1 = 60, .QC = 300, .QTrimmer = 150};

TEST_P(CsvEsportato, WithTheLossesAddsTheLossyNetworksColumnsAfterTheIdealOnes)
{
    const auto& e = GetParam();
    ASSERT_TRUE(e.Risolta);
    const auto ideale = esportazione::Csv(e.Rete, e.FMin, e.FMax, std::nullopt);
    const auto esportato = esportazione::Csv(e.Rete, e.FMin, e.FMax, Parti);
    ASSERT_TRUE(ideale.Testo && esportato.Testo) << esportato.Errore;
    const auto righeIdeali = Dividi(*ideale.Testo, '\n');
    const auto righe = Dividi(*esportato.Testo, '\n');
    ASSERT_EQ(righe.size(), 1 + 1001u);
    EXPECT_EQ(righe[0], std::string(righeIdeali[0]) +
                            ",Re Zin con le perdite [ohm],Im Zin con le perdite [ohm],"
                            "Perdita di ritorno con le perdite [dB] (vuota se infinita),"
                            "Perdita di inserzione con le perdite [dB] (vuota se infinita)");
    const oracolo::Q q{.L1 = Parti.QL1, .C = Parti.QC, .Trimmer = Parti.QTrimmer};
    for (std::size_t i = 1; i < righe.size(); ++i) {
        // The ideal columns as the export without losses writes them.
        ASSERT_TRUE(righe[i].starts_with(std::string(righeIdeali[i]) + ",")) << righe[i];
        const auto celle = Dividi(righe[i], ',');
        ASSERT_EQ(celle.size(), 9u) << righe[i];
        const auto f = LeggiNumero(celle[0]);
        const auto re = LeggiNumero(celle[5]);
        const auto im = LeggiNumero(celle[6]);
        const auto ritorno = LeggiNumero(celle[7]);
        const auto inserzione = LeggiNumero(celle[8]);
        // Here every lossy figure must be a number: LeggiNumero gives nothing for an empty cell,
        // so an infinite loss would fail the test.
        ASSERT_TRUE(f && re && im && ritorno && inserzione) << righe[i];

        // The circuit solved from its nodes, at 1 W.
        const oracolo::Soluzione o = oracolo::Risolvi(e.Rete, q, *f, 1);
        const std::complex<double> zin(*re, *im);
        EXPECT_LE(std::abs(zin - o.Ingresso) / std::abs(o.Ingresso), Tolleranza) << righe[i];
        EXPECT_NEAR(std::pow(10, -*ritorno / 20), oracolo::Gamma(o.Ingresso, e.Rete.Rs), Tolleranza) << righe[i];
        // Insertion loss is a ratio of powers, hence 10 and not 20: 10 dB leaves 0.1. With 1 W at
        // the start, the transistor's power is already that fraction.
        EXPECT_NEAR(std::pow(10, -*inserzione / 10), o.Transistore, Tolleranza) << righe[i];
        // Parts with a finite Q always dissipate something, so a loss of zero or less would mean a
        // gain.
        EXPECT_GT(*inserzione, 0) << righe[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Reti, CsvEsportato, testing::ValuesIn(reti_esempio::Esempi()),
                         [](const testing::TestParamInfo<reti_esempio::Esempio>& info) {
                             // GoogleTest builds the test's name from this, so each Nome must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(info.param.Nome);
                         });

TEST(CellaCsv, LeavesAnInfinityEmptyAndWritesAnyOtherFigure)
{
    EXPECT_EQ(esportazione::CellaCsv(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(esportazione::CellaCsv(-std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(esportazione::CellaCsv(19.5), "19.5");
    // This is the first double above 1, so a cell written with fewer digits would read back as 1.
    EXPECT_EQ(esportazione::CellaCsv(1.0000000000000002), "1.0000000000000002");
}

}  // namespace
