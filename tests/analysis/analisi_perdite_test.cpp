// The bundle of lossy figures the analysis window shows, against the
// independent figures of tests/analysis/figure_perdite.py (typed in to twelve
// digits) and the nodal oracle of oracolo_perdite.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/analisi_perdite.h"
#include "analysis/analisi_progetto.h"
#include "oracolo_perdite.h"
#include "progetto.h"

namespace {

using namespace analisi;

// Read in the order QL1, QC, QTrimmer. The typed figures below hold for these three values only,
// so changing one means working them all out again.
const Perdite Tipiche{100, 500, 300};

// Runs the whole analysis anew on each call and keeps nothing between calls, so every figure below
// is worked out independently of the order in which the tests run.
AnalisiConPerdite Predefinita1W() { return AnalizzaConPerdite(progetto::Predefinita(), Tipiche, 1); }

// One row of the table. The figure is a plain function pointer, so its lambda must capture
// nothing, and the analysis runs inside the test, not while the table is being registered. The
// name becomes the end of the test's name, so it must be unique and a valid identifier.
struct Figura {
    const char* nome;
    double (*calcola)();
    double atteso;
};

// GoogleTest finds this by argument-dependent lookup and prints the row by name and expected value
// when a test fails, instead of dumping the struct's bytes.
void PrintTo(const Figura& f, std::ostream* os) { *os << f.nome << " = " << f.atteso; }

// The rows are tied to one another: mismatch 0.00721230 plus dissipative 0.37178614 gives the
// insertion loss 0.37899844 dB, and 470 / 91.927864 gives the loaded Q 5.1127. The stress rows use
// the resolved pair: C1' = 4.159208 pF has a reactance of 81.416 ohm at 470 MHz, over a Q of 300
// that is 0.27139 ohm, and 0.141421² · 0.27139 = 0.0054278 W. A new typed figure should keep such
// relations.
class FiguraRaccolta : public testing::TestWithParam<Figura> {};

TEST_P(FiguraRaccolta, AgreesWithTheIndependentSolution)
{
    const double valore = GetParam().calcola();
    ASSERT_TRUE(std::isfinite(valore));
    // The tolerance is relative, so the small mismatch loss is held to about 7E-12 dB. The
    // absolute value matters for ZinX, which is negative: a negative tolerance would fail however
    // close the figures were.
    EXPECT_NEAR(valore, GetParam().atteso, std::fabs(GetParam().atteso) * 1E-9);
}

// The design's C1 3.959487 pF and C2 8.035288 pF are known to seven digits,
// so the deviations agree to about 1E-6 of the pair's own value only; they
// are checked apart below.
INSTANTIATE_TEST_SUITE_P(
    Predefiniti, FiguraRaccolta,
    testing::Values(
        Figura{"ZinR", [] { return Predefinita1W().Ingresso.real(); }, 51.9474498073782},
        Figura{"ZinX", [] { return Predefinita1W().Ingresso.imag(); }, -3.67090358248948},
        Figura{"InsertionLoss", [] { return Predefinita1W().PerditaInserzione; }, 0.378998439048384},
        Figura{"MismatchLoss", [] { return Predefinita1W().PerditaDisadattamento; }, 0.00721230059932177},
        Figura{"DissipativeLoss", [] { return Predefinita1W().PerditaDissipativa; }, 0.371786138449062},
        Figura{"C1Resolved", [] { return *Predefinita1W().Riadattamento.C1; }, 4.15920788190311},
        Figura{"C2Resolved", [] { return *Predefinita1W().Riadattamento.C2; }, 8.00130435479651},
        Figura{"InsertionLossResolved", [] { return *Predefinita1W().PerditaInserzioneRiadattata; },
               0.370139392940509},
        Figura{"BandLower", [] { return *Predefinita1W().MezzaPotenza.Inferiore; }, 420.509971105627},
        Figura{"BandUpper", [] { return *Predefinita1W().MezzaPotenza.Superiore; }, 512.437835113981},
        // 512.437835113981 − 420.509971105627, and that over 470 MHz.
        Figura{"BandWidth", [] { return *Predefinita1W().Larghezza; }, 91.927864008354},
        Figura{"BandPercent", [] { return *Predefinita1W().Percentuale; }, 19.5591200017775},
        Figura{"LoadedQ", [] { return *Predefinita1W().FattoreQ; }, 5.11270445658663},
        Figura{"L1Current", [] { return Predefinita1W().Sollecitazioni.L1.Corrente; }, 0.582114355205937},
        Figura{"L1Voltage", [] { return Predefinita1W().Sollecitazioni.L1.Tensione; }, 7.87359781652875},
        Figura{"L1PeakVoltage", [] { return Predefinita1W().Sollecitazioni.L1.TensionePicco; }, 11.1349488168061},
        Figura{"L1Power", [] { return Predefinita1W().Sollecitazioni.L1.Potenza; }, 0.0458310516658977},
        Figura{"C1Current", [] { return Predefinita1W().Sollecitazioni.C1.Corrente; }, 0.141421356237309},
        Figura{"C1Voltage", [] { return Predefinita1W().Sollecitazioni.C1.Tensione; }, 11.5140750746286},
        Figura{"C1Power", [] { return Predefinita1W().Sollecitazioni.C1.Potenza; }, 0.00542775688878608},
        Figura{"C2Current", [] { return Predefinita1W().Sollecitazioni.C2.Corrente; }, 0.464502903596328},
        Figura{"C2Voltage", [] { return Predefinita1W().Sollecitazioni.C2.Tensione; }, 19.658588368005},
        Figura{"C2Power", [] { return Predefinita1W().Sollecitazioni.C2.Potenza; }, 0.0304380688252317},
        Figura{"L1Current10W",
               [] { return AnalizzaConPerdite(progetto::Predefinita(), Tipiche, 10).Sollecitazioni.L1.Corrente; },
               1.84080722113106},
        Figura{"C2Voltage10W",
               [] { return AnalizzaConPerdite(progetto::Predefinita(), Tipiche, 10).Sollecitazioni.C2.Tensione; },
               62.1659148265881}),
    [](const testing::TestParamInfo<Figura>& info) { return std::string(info.param.nome); });

TEST(AnalisiConPerdite, DeviationsAreTheResolvedPairLessTheLosslessOne)
{
    const AnalisiConPerdite a = Predefinita1W();
    // Reading an empty optional through the arrow is undefined, so this must end the test before
    // the lines below.
    ASSERT_TRUE(a.ScostamentoC1 && a.ScostamentoC2);
    // 4.15920788190311 − 3.959487 and 8.00130435479651 − 8.035288, in pF and in % of the lossless value.
    EXPECT_NEAR(a.ScostamentoC1->Assoluto, 0.19972088, 1E-6);
    // 0.19972088 / 3.959487 · 100 = 5.04411. An error of 5E-7 in the seven-digit C1 moves this by
    // about 1.3E-5, well inside the tolerance of 1E-4.
    EXPECT_NEAR(a.ScostamentoC1->Percentuale, 5.04411, 1E-4);
    EXPECT_NEAR(a.ScostamentoC2->Assoluto, -0.03398365, 1E-6);
    EXPECT_NEAR(a.ScostamentoC2->Percentuale, -0.42293, 1E-4);
    // Compared exactly, because the reference network has to carry the resolved pair itself and
    // not a second, slightly different solution of it.
    EXPECT_EQ(a.Riferimento.C1, *a.Riadattamento.C1);
    EXPECT_EQ(a.Riferimento.C2, *a.Riadattamento.C2);
    // The design's own pair stays as it was.
    EXPECT_NEAR(a.Progetto.C1, 3.959487, 1E-6);
    EXPECT_NEAR(a.Progetto.C2, 8.035288, 1E-6);
}

TEST(AnalisiConPerdite, ReturnLossIsThatOfTheLossyZinAgainstRs)
{
    // This Zin belongs to the design's pair, not to the resolved one. With 50 ohm it gives |Γ|² =
    // 17.268 / 10406.76 = 0.00165932, a return loss of about 27.80 dB. The tolerance is a share of
    // the computed loss, so a loss with the wrong sign fails too.
    const AnalisiConPerdite a = Predefinita1W();
    const oracolo::Z zin(51.9474498073782, -3.67090358248948);
    EXPECT_NEAR(a.PerditaRitorno, oracolo::PerditaRitorno(zin, 50), 1E-9 * a.PerditaRitorno);
}

// The losses in dB and the band are ratios: the drive changes only the stress,
// which grows with its square root in current and voltage and with it in power.
TEST(AnalisiConPerdite, PowerScalesTheStressAloneAndDoesNotMoveTheLosses)
{
    const AnalisiConPerdite uno = Predefinita1W();
    const AnalisiConPerdite cento = AnalizzaConPerdite(progetto::Predefinita(), Tipiche, 100);
    // Exact equality on purpose: the drive must not enter these ratios at all, not even as a
    // factor that is multiplied in and divided out again, which could change the last digit.
    EXPECT_EQ(cento.PerditaInserzione, uno.PerditaInserzione);
    EXPECT_EQ(*cento.PerditaInserzioneRiadattata, *uno.PerditaInserzioneRiadattata);
    EXPECT_EQ(*cento.FattoreQ, *uno.FattoreQ);
    EXPECT_EQ(cento.Sollecitazioni.Potenza, 100);
    // From 1 W to 100 W the current and both voltages grow by √100 = 10 and the power by 100; the
    // peak voltage of L1 goes from 11.13 to 111.3 V. The slack of 1E-12 leaves room for rounding
    // only.
    const auto confronta = [](const Sollecitazione& a, const Sollecitazione& b) {
        EXPECT_NEAR(a.Corrente, 10 * b.Corrente, 1E-12 * a.Corrente);
        EXPECT_NEAR(a.Tensione, 10 * b.Tensione, 1E-12 * a.Tensione);
        EXPECT_NEAR(a.TensionePicco, 10 * b.TensionePicco, 1E-12 * a.TensionePicco);
        EXPECT_NEAR(a.Potenza, 100 * b.Potenza, 1E-12 * a.Potenza);
    };
    confronta(cento.Sollecitazioni.L1, uno.Sollecitazioni.L1);
    confronta(cento.Sollecitazioni.C1, uno.Sollecitazioni.C1);
    confronta(cento.Sollecitazioni.C2, uno.Sollecitazioni.C2);

    // The table can be worked out alone for another drive, starting from the 1 W analysis, since
    // the reference network does not depend on the power. It must agree to the last bit with the
    // table inside the full analysis at 100 W.
    const TabellaSollecitazioni t = SollecitazioniAllaPotenza(uno.Riferimento, Tipiche, 100);
    EXPECT_EQ(t.L1.Corrente, cento.Sollecitazioni.L1.Corrente);
    EXPECT_EQ(t.C2.Tensione, cento.Sollecitazioni.C2.Tensione);
}

// Empty braces for the fields leave them at their own defaults, which is how the case without C is
// written.
struct CasoC {
    const char* nome;
    progetto::Campi campi;
};

void PrintTo(const CasoC& c, std::ostream* os) { *os << c.nome; }

class RigaC : public testing::TestWithParam<CasoC> {};

// C = 0 stands for no part at all; a real C has its row, as the oracle drives it.
TEST_P(RigaC, IsThereOnlyForARealC)
{
    const progetto::Campi& campi = GetParam().campi;
    // Checked before the fields are solved, so that an unsolvable row stops here rather than
    // failing later on meaningless values.
    ASSERT_TRUE(progetto::Risolvibile(campi));
    const AnalisiConPerdite a = AnalizzaConPerdite(progetto::Risolta(campi), Tipiche, 10);
    ASSERT_EQ(a.Sollecitazioni.C.has_value(), campi.C != 0);
    // Without a resolved pair the reference would be the design's network, and the comparison
    // below would no longer be about the lossy match. Every row of the table must therefore have
    // one.
    ASSERT_TRUE(a.Riadattamento.C1.has_value());
    // The oracle is driven with the reference network, the same Qs and the same 10 W as the
    // analysis. Its currents and voltages are read by position: 0 is L1, 1 is C, 2 is C1 and 3 is
    // C2. They are complex, so magnitudes are compared.
    const oracolo::Soluzione s = oracolo::Risolvi(a.Riferimento, {Tipiche.QL1, Tipiche.QC, Tipiche.QTrimmer},
                                                  campi.f, 10);
    EXPECT_NEAR(a.Sollecitazioni.L1.Corrente, std::abs(s.Correnti[0]), 1E-9 * std::abs(s.Correnti[0]));
    EXPECT_NEAR(a.Sollecitazioni.C2.Tensione, std::abs(s.Tensioni[3]), 1E-9 * std::abs(s.Tensioni[3]));
    if (a.Sollecitazioni.C) {
        EXPECT_NEAR(a.Sollecitazioni.C->Corrente, std::abs(s.Correnti[1]), 1E-9 * std::abs(s.Correnti[1]));
        EXPECT_NEAR(a.Sollecitazioni.C->Tensione, std::abs(s.Tensioni[1]), 1E-9 * std::abs(s.Tensioni[1]));
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, RigaC,
                         testing::Values(CasoC{"NoC", {}}, CasoC{"WithC", {50, 2.71, 5.9, 6, 470, 4.425862, 23.69761}},
                                         CasoC{"CapacitiveTransistor", {12.5, 2.71, -5, 0, 144, 20, 10}}),
                         [](const testing::TestParamInfo<CasoC>& info) { return std::string(info.param.nome); });

// Lossless, the defaults reach Rs up to about 142 ohm; a coil of Q 100 brings
// that down to about 130: at 140 ohm there is no lossy match.
TEST(AnalisiConPerdite, WithNoLossyMatchTheBandAndStressAreTheDesigns)
{
    progetto::Campi campi;
    campi.Rs = 140;
    ASSERT_TRUE(progetto::Risolvibile(campi));
    const Rete rete = progetto::Risolta(campi);
    const AnalisiConPerdite a = AnalizzaConPerdite(rete, Tipiche, 1);
    // Each optional converts to true when it holds a value, so a single one that is filled makes
    // the whole expression fail.
    EXPECT_FALSE(a.Riadattamento.C1 || a.Riadattamento.C2);
    EXPECT_FALSE(a.ScostamentoC1 || a.ScostamentoC2);
    EXPECT_FALSE(a.PerditaInserzioneRiadattata);
    // The reference falls back to the design's pair, exactly as it was, so the band and the stress
    // still have a network to be worked out on.
    EXPECT_EQ(a.Riferimento.C1, rete.C1);
    EXPECT_EQ(a.Riferimento.C2, rete.C2);
    EXPECT_TRUE(std::isfinite(a.PerditaInserzione));

    // The design's own network, driven by the oracle: G_T at each edge is half that at f.
    const oracolo::Q q{Tipiche.QL1, Tipiche.QC, Tipiche.QTrimmer};
    // With 1 W of drive the power in the transistor is G_T itself, so half of it is the level 3.01
    // dB below the gain at f.
    const double meta = oracolo::Risolvi(rete, q, rete.f, 1).Transistore / 2;
    ASSERT_TRUE(a.MezzaPotenza.Inferiore && a.MezzaPotenza.Superiore);
    for (const double bordo : {*a.MezzaPotenza.Inferiore, *a.MezzaPotenza.Superiore}) {
        EXPECT_NEAR(oracolo::Risolvi(rete, q, bordo, 1).Transistore, meta, 1E-9 * meta) << bordo;
    }
    ASSERT_TRUE(a.FattoreQ.has_value());
    // Only Rs was changed, so f is still the default 470 MHz. The width is the distance between
    // the two edges just checked against the oracle.
    EXPECT_NEAR(*a.FattoreQ, 470 / (*a.MezzaPotenza.Superiore - *a.MezzaPotenza.Inferiore), 1E-12 * *a.FattoreQ);
    const oracolo::Soluzione s = oracolo::Risolvi(rete, q, rete.f, 1);
    EXPECT_NEAR(a.Sollecitazioni.C1.Corrente, std::abs(s.Correnti[2]), 1E-9 * std::abs(s.Correnti[2]));
}

// One refused input. The losses are listed as QL1, QC, QTrimmer, and the power is the drive handed
// to the analysis.
struct Ingresso {
    const char* nome;
    Perdite perdite;
    double potenza;
    bool soloPotenza;  // the parts are fine: only the drive is refused
};

void PrintTo(const Ingresso& c, std::ostream* os) { *os << c.nome; }

class IngressoRifiutato : public testing::TestWithParam<Ingresso> {};

const double Nan = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// Nothing worked out claims to be: every optional empty, every figure NaN.
// A refused drive leaves the losses in dB, which do not depend on it.
TEST_P(IngressoRifiutato, GivesNoFigureItCannotWorkOut)
{
    const Ingresso& caso = GetParam();
    const AnalisiConPerdite a = AnalizzaConPerdite(progetto::Predefinita(), caso.perdite, caso.potenza);
    // One figure of each part is enough here, and these come first because refused losses and a
    // refused drive both leave the stress unknown. NaN is unequal even to itself, so only isnan
    // can check it.
    EXPECT_TRUE(std::isnan(a.Sollecitazioni.L1.Corrente));
    EXPECT_TRUE(std::isnan(a.Sollecitazioni.C1.Tensione));
    EXPECT_TRUE(std::isnan(a.Sollecitazioni.C2.Potenza));
    // With good parts the insertion loss must still be the figure of the 1 W case. The return is
    // needed because everything after it demands NaN and empty optionals.
    if (caso.soloPotenza) {
        EXPECT_NEAR(a.PerditaInserzione, 0.378998439048384, 1E-9);
        EXPECT_TRUE(a.Riadattamento.C1 && a.PerditaInserzioneRiadattata && a.FattoreQ);
        return;
    }
    EXPECT_TRUE(std::isnan(a.Ingresso.real()) && std::isnan(a.Ingresso.imag()));
    EXPECT_TRUE(std::isnan(a.PerditaRitorno));
    EXPECT_TRUE(std::isnan(a.PerditaInserzione));
    EXPECT_TRUE(std::isnan(a.PerditaDisadattamento));
    EXPECT_TRUE(std::isnan(a.PerditaDissipativa));
    EXPECT_FALSE(a.Riadattamento.C1 || a.Riadattamento.C2 || a.ScostamentoC1 || a.ScostamentoC2 ||
                 a.PerditaInserzioneRiadattata);
    EXPECT_FALSE(a.MezzaPotenza.Inferiore || a.MezzaPotenza.Superiore);
    EXPECT_FALSE(a.Larghezza || a.Percentuale || a.FattoreQ);
}

// Each row spoils one input alone, so a failure points at its check. An infinite Q is refused just
// as zero is; a part almost without loss has to be given a large finite Q, such as the 1E12 used
// in the sweep below.
INSTANTIATE_TEST_SUITE_P(
    Casi, IngressoRifiutato,
    testing::Values(Ingresso{"QL1Zero", {0, 500, 300}, 1, false},
                    Ingresso{"QTrimmerNegative", {100, 500, -300}, 1, false},
                    Ingresso{"QCNaN", {100, Nan, 300}, 1, false},
                    Ingresso{"QL1Infinite", {Inf, 500, 300}, 1, false},
                    Ingresso{"PowerZero", {100, 500, 300}, 0, true},
                    Ingresso{"PowerNegative", {100, 500, 300}, -1, true},
                    Ingresso{"PowerNaN", {100, 500, 300}, Nan, true},
                    Ingresso{"PowerInfinite", {100, 500, 300}, Inf, true}),
    [](const testing::TestParamInfo<Ingresso>& info) { return std::string(info.param.nome); });

// The sweep of the window's defaults, point by point against the oracle.
TEST(SpazzataConPerdite, FollowsTheOracleAcrossTheSweep)
{
    const Rete rete = progetto::Predefinita();
    // The ideal analysis supplies the frequencies, here 470 MHz ± 25 %.
    const AnalisiProgetto ideale =
        AnalizzaProgetto(rete, {.FMin = 352.5, .FMax = 587.5, .VswrLimite = 2, .DispersioneTransistor = 0,
                                .TolleranzaLC = 0});
    const std::vector<PuntoPerdite> punti = SpazzataConPerdite(rete, Tipiche, ideale.Spazzata);
    ASSERT_EQ(punti.size(), ideale.Spazzata.size());
    const oracolo::Q q{Tipiche.QL1, Tipiche.QC, Tipiche.QTrimmer};
    // Every 50th point is compared. For 1001 points that is 21 of them, both ends included, with
    // the second at 352.5 + 50 · 0.235 = 364.25 MHz.
    for (std::size_t i = 0; i < punti.size(); i += 50) {
        const PuntoPerdite& p = punti[i];
        EXPECT_EQ(p.F, ideale.Spazzata[i].F);
        const oracolo::Soluzione s = oracolo::Risolvi(rete, q, p.F, 1);
        // The magnitude of the complex difference is compared with zero, which holds the real and
        // the imaginary part to the tolerance at once.
        EXPECT_NEAR(std::abs(p.Zin - s.Ingresso), 0, 1E-9 * std::abs(s.Ingresso)) << p.F;
        EXPECT_NEAR(p.PerditaRitorno, oracolo::PerditaRitorno(s.Ingresso, rete.Rs), 1E-9 * p.PerditaRitorno) << p.F;
        // The oracle's drive is 1 W, so this power is the gain as a ratio: 0.9164 W, for example,
        // is a loss of about 0.379 dB.
        const double inserzione = -10 * std::log10(s.Transistore);
        EXPECT_NEAR(p.PerditaInserzione, inserzione, 1E-9 * inserzione) << p.F;
    }
}

// With every Q at 1E12 the lossy curves are the ideal ones, the insertion
// loss then the mismatch alone.
TEST(SpazzataConPerdite, WithoutLossesIsTheIdealSweep)
{
    const Perdite ideali{1E12, 1E12, 1E12};
    for (const Rete& rete : {progetto::Predefinita(), progetto::Dimensionata()}) {
        const AnalisiProgetto ideale = AnalizzaProgetto(
            rete, {.FMin = rete.f / 2, .FMax = rete.f * 2, .VswrLimite = 2, .DispersioneTransistor = 0,
                   .TolleranzaLC = 0});
        const std::vector<PuntoPerdite> punti = SpazzataConPerdite(rete, ideali, ideale.Spazzata);
        for (std::size_t i = 0; i < punti.size(); i += 25) {
            const PuntoFrequenza& p = ideale.Spazzata[i];
            EXPECT_NEAR(std::abs(punti[i].Zin - p.Zin), 0, 1E-8 * std::abs(p.Zin)) << p.F;
            EXPECT_NEAR(punti[i].PerditaRitorno, p.PerditaRitorno, 1E-6 * p.PerditaRitorno) << p.F;
            // std::norm gives |Γ|² already squared, so it must not be squared again. At |Γ|² = 0.5
            // half the power enters and the loss is 3.01 dB.
            const double disadattamento = -10 * std::log10(1 - std::norm(p.Gamma));
            // The fixed 1E-9 dB is needed near the match, where the mismatch loss goes to zero and
            // a purely relative tolerance would vanish with it.
            EXPECT_NEAR(punti[i].PerditaInserzione, disadattamento, 1E-6 * disadattamento + 1E-9) << p.F;
        }
    }
}

// Sweeps of every length the shares can split unevenly: each point is the
// oracle's at its own frequency, none left out or swapped with a neighbour.
TEST(SpazzataConPerdite, EveryPointIsItsOwnFrequencysForAnyLength)
{
    const Rete rete = progetto::Predefinita();
    const oracolo::Q q{Tipiche.QL1, Tipiche.QC, Tipiche.QTrimmer};
    for (const std::size_t quanti : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{17},
                                     std::size_t{1001}}) {
        // Only F is filled in below. The results must still agree with the oracle, so the sweep
        // may rely on nothing else in the points it is given.
        std::vector<PuntoFrequenza> spazzata(quanti);
        for (std::size_t i = 0; i < quanti; ++i) {
            // Spreads the points from 300 to 700 MHz: three of them fall at 300, 500 and 700.
            // Taking at least 2 keeps the divisor at 1 for a single point, which then sits at 300
            // instead of at 0/0.
            spazzata[i].F = 300 + 400 * static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(quanti, 2) - 1);
        }
        const std::vector<PuntoPerdite> punti = SpazzataConPerdite(rete, Tipiche, spazzata);
        ASSERT_EQ(punti.size(), quanti);
        for (std::size_t i = 0; i < quanti; ++i) {
            // Must come before the oracle, which is asked at the point's own frequency: two
            // swapped points would each agree with it there, and only this comparison with the
            // input order would notice.
            ASSERT_EQ(punti[i].F, spazzata[i].F) << quanti << " " << i;
            const oracolo::Soluzione s = oracolo::Risolvi(rete, q, punti[i].F, 1);
            EXPECT_NEAR(std::abs(punti[i].Zin - s.Ingresso), 0, 1E-9 * std::abs(s.Ingresso)) << quanti << " " << i;
            const double inserzione = -10 * std::log10(s.Transistore);
            EXPECT_NEAR(punti[i].PerditaInserzione, inserzione, 1E-9 * inserzione) << quanti << " " << i;
        }
    }
}

TEST(SpazzataConPerdite, RefusedLossesGiveNaNAtEveryFrequency)
{
    const Rete rete = progetto::Predefinita();
    const AnalisiProgetto ideale = AnalizzaProgetto(
        rete, {.FMin = 400, .FMax = 500, .VswrLimite = 2, .DispersioneTransistor = 0, .TolleranzaLC = 0});
    const std::vector<PuntoPerdite> punti = SpazzataConPerdite(rete, {0, 500, 300}, ideale.Spazzata);
    ASSERT_EQ(punti.size(), ideale.Spazzata.size());
    for (const PuntoPerdite& p : punti) {
        EXPECT_TRUE(std::isnan(p.Zin.real()) && std::isnan(p.PerditaRitorno) && std::isnan(p.PerditaInserzione));
    }
    // The frequency survives the refusal, so the points keep their place on the axis even though
    // their figures are NaN.
    EXPECT_EQ(punti.back().F, 500);
}

}  // namespace
