// The lossy network of the window's defaults (QL1 100, QC 500, QTrimmer 300)
// against the figures of tests/analysis/figure_perdite.py, a plain Python
// solution of the same circuit by its node voltages that shares nothing
// with the engine, run by hand and typed in here to twelve digits.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "analysis/adattamento_perdite.h"
#include "analysis/banda_mezza_potenza.h"
#include "analysis/bilancio.h"
#include "analysis/perdite.h"
#include "progetto.h"

namespace {

using namespace analisi;

// Shared by every row below, so the as-designed and the re-solved figures differ only in the
// trimmers, never in the losses. Changing one of these Qs invalidates the expected values, which
// were computed for exactly this set.
const Perdite Tipiche{100, 500, 300};

// Only C1 and C2 are replaced; L1, C and the rest stay as designed. Comparing its rows with those
// of the untouched design therefore shows what re-tuning gains: the insertion loss goes from about
// 0.3790 to 0.3701 dB.
Rete Riadattata()
{
    Rete rete = progetto::Predefinita();
    const AdattamentoPerdite a = AdattamentoConPerdite(rete, Tipiche);
    // If no match is found the trimmer becomes 0 instead of an empty optional being read, and the
    // C1Resolved and C2Resolved rows then fail, since 0 is far outside their tolerance.
    rete.C1 = a.C1.value_or(0);
    rete.C2 = a.C2.value_or(0);
    return rete;
}

// The last two arguments are the frequency and the drive power in watts. At 1 W the transistor
// power is also the fraction delivered: 0.3790 dB of insertion loss is 10^(-0.03790), about
// 0.9164.
Bilancio ComeProgettata() { return BilancioPotenza(progetto::Predefinita(), Tipiche, 470, 1); }
Bilancio Riadattata1W() { return BilancioPotenza(Riadattata(), Tipiche, 470, 1); }
// Ten times the power multiplies currents and voltages by √10: the L1 current goes from 0.5821 to
// 1.8408 A. These rows would catch a stress that failed to scale with the drive.
Bilancio Riadattata10W() { return BilancioPotenza(Riadattata(), Tipiche, 470, 10); }
// The half-power band takes no drive power, so there is no separate 10 W variant.
Banda BandaRiadattata() { return BandaMezzaPotenza(Riadattata(), Tipiche); }
Banda BandaComeProgettata() { return BandaMezzaPotenza(progetto::Predefinita(), Tipiche); }

struct Figura {
    const char* nome;
    // A plain function pointer: the lambdas in the table capture nothing, and each figure is
    // worked out only when its own test runs, so a failure stays with its row.
    double (*calcola)();
    double atteso;
};

// Must stay in the same namespace as Figura, where GoogleTest finds it by argument-dependent
// lookup when it prints a parameter.
void PrintTo(const Figura& f, std::ostream* os) { *os << f.nome << " = " << f.atteso; }

class FiguraConPerdite : public testing::TestWithParam<Figura> {};

TEST_P(FiguraConPerdite, AgreesToOnePartInABillion)
{
    const Figura& figura = GetParam();
    const double valore = figura.calcola();
    ASSERT_TRUE(std::isfinite(valore));
    // The tolerance is relative because the figures span many orders of magnitude: for the power
    // in C, about 8.4E-10, a fixed 1E-9 would accept even zero. An expected value of 0 would leave
    // no tolerance at all.
    EXPECT_NEAR(valore, figura.atteso, std::fabs(figura.atteso) * 1E-9);
}

// The rows can be checked against each other. Mismatch and dissipative loss add up to the
// insertion loss, 0.00721 + 0.37179 = 0.37900 dB. Re-solved at 1 W, the powers in L1, C, C1, C2
// and the transistor sum to 1 W. The loaded Q is 470 / (512.438 - 420.510) = 5.1127, and the C1
// current is √(1/50) = 0.14142 A, that of 1 W into a matched 50 Ω. Names must be unique here,
// since they become the test names.
INSTANTIATE_TEST_SUITE_P(
    Predefiniti, FiguraConPerdite,
    testing::Values(
        // The design's own C1, C2 with lossy parts.
        Figura{"ZinR", [] { return IngressoConPerdite(progetto::Predefinita(), Tipiche, 470).real(); },
               51.9474498073782},
        Figura{"ZinX", [] { return IngressoConPerdite(progetto::Predefinita(), Tipiche, 470).imag(); },
               -3.67090358248948},
        Figura{"InsertionLoss", [] { return ComeProgettata().PerditaInserzione; }, 0.378998439048384},
        Figura{"MismatchLoss", [] { return ComeProgettata().PerditaDisadattamento; }, 0.00721230059932177},
        Figura{"DissipativeLoss", [] { return ComeProgettata().PerditaDissipativa; }, 0.371786138449062},
        Figura{"TransistorPower", [] { return ComeProgettata().PotenzaTransistor; }, 0.916431811362702},
        Figura{"BandLower", [] { return *BandaComeProgettata().Inferiore; }, 422.936779297724},
        Figura{"BandUpper", [] { return *BandaComeProgettata().Superiore; }, 510.494326098527},
        // Re-solved.
        Figura{"C1Resolved", [] { return Riadattata().C1; }, 4.15920788190311},
        Figura{"C2Resolved", [] { return Riadattata().C2; }, 8.00130435479651},
        Figura{"InsertionLossResolved", [] { return Riadattata1W().PerditaInserzione; }, 0.370139392940509},
        Figura{"TransistorPowerResolved", [] { return Riadattata1W().PotenzaTransistor; }, 0.918303121776434},
        Figura{"BandLowerResolved", [] { return *BandaRiadattata().Inferiore; }, 420.509971105627},
        Figura{"BandUpperResolved", [] { return *BandaRiadattata().Superiore; }, 512.437835113981},
        Figura{"LoadedQResolved", [] { return *QCaricato(BandaRiadattata(), 470); }, 5.11270445658663},
        // The stress at 1 W, re-solved.
        Figura{"L1Current", [] { return Riadattata1W().L1.Corrente; }, 0.582114355205937},
        Figura{"L1Voltage", [] { return Riadattata1W().L1.Tensione; }, 7.87359781652875},
        Figura{"L1PeakVoltage", [] { return Riadattata1W().L1.TensionePicco; }, 11.1349488168061},
        Figura{"L1Power", [] { return Riadattata1W().L1.Potenza; }, 0.0458310516658977},
        Figura{"CCurrent", [] { return Riadattata1W().C.Corrente; }, 1.11610525603228e-07},
        Figura{"CVoltage", [] { return Riadattata1W().C.Tensione; }, 3.77944731436945},
        Figura{"CPower", [] { return Riadattata1W().C.Potenza; }, 8.43650515193621e-10},
        Figura{"C1Current", [] { return Riadattata1W().C1.Corrente; }, 0.141421356237309},
        Figura{"C1Voltage", [] { return Riadattata1W().C1.Tensione; }, 11.5140750746286},
        Figura{"C1Power", [] { return Riadattata1W().C1.Potenza; }, 0.00542775688878608},
        Figura{"C2Current", [] { return Riadattata1W().C2.Corrente; }, 0.464502903596328},
        Figura{"C2Voltage", [] { return Riadattata1W().C2.Tensione; }, 19.658588368005},
        Figura{"C2Power", [] { return Riadattata1W().C2.Potenza; }, 0.0304380688252317},
        // At 10 W: about 1.8 A through L1, and 62 V across C2 itself (36 V
        // across its branch with Lpar, which only the capacitor must stand).
        Figura{"L1Current10W", [] { return Riadattata10W().L1.Corrente; }, 1.84080722113106},
        Figura{"C2Voltage10W", [] { return Riadattata10W().C2.Tensione; }, 62.1659148265881},
        Figura{"C2PeakVoltage10W", [] { return Riadattata10W().C2.TensionePicco; }, 87.9158798650915},
        Figura{"C1Voltage10W", [] { return Riadattata10W().C1.Tensione; }, 36.4107023859996}),
    [](const testing::TestParamInfo<Figura>& info) { return std::string(info.param.nome); });

// Kept out of the table because the expected mismatch is 0, for which a relative tolerance has no
// width; a fixed 1E-15 leaves room for rounding. With no mismatch left, the insertion loss must be
// all dissipation.
TEST(FiguraConPerdite, ResolvedMatchIsPerfect)
{
    const Bilancio b = Riadattata1W();
    EXPECT_LT(b.PerditaDisadattamento, 1E-15);
    EXPECT_NEAR(b.PerditaDissipativa, b.PerditaInserzione, 1E-15);
}

}  // namespace
