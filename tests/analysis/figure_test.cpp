// The figures that an independent computation gives for the window's
// defaults and for the sizing's L1 and C, to the seven digits quoted.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "analysis/banda.h"
#include "analysis/dispersione.h"
#include "analysis/rete.h"
#include "analysis/riflessione.h"
#include "analysis/trimmer.h"
#include "analysis/valori_normalizzati.h"
#include "progetto.h"

namespace {

using namespace analisi;
using progetto::Dimensionata;
using progetto::Predefinita;

// Each row pairs a parameterless calculation with its quoted value. The calculation rebuilds the
// design from scratch when its test runs, so rows share no state and can run alone or in any
// order.
struct Figura {
    const char* nome;
    double (*calcola)();
    double atteso;
};

void PrintTo(const Figura& f, std::ostream* os) { *os << f.nome << " = " << f.atteso; }

class FiguraAttesa : public testing::TestWithParam<Figura> {};

TEST_P(FiguraAttesa, AgreesToOnePartInAMillion)
{
    const Figura& figura = GetParam();
    const double valore = figura.calcola();
    ASSERT_TRUE(std::isfinite(valore));
    // Rounding to seven digits moves a value by at most 5E-7 of itself, the worst case being a
    // leading digit of 1, so 1E-6 absorbs the quoting and little else. Where the expected value is
    // 0 the tolerance is 0 too, and the result must be exactly zero.
    EXPECT_NEAR(valore, figura.atteso, std::fabs(figura.atteso) * 1E-6);
}

// The trimmers stay at the values matched at the design frequency while fx moves, which is why the
// input is 50 Ω at 470 but 25.17 - j20.91 at 450.
Impedenza Zin(double fx) { return PuntiRete(Predefinita(), fx).Ingresso; }
// The 50 is the source resistance of the defaults, written out by hand: it has to follow if that
// default changes. The modulus here is about 0.416, giving a VSWR of 1.416 / 0.584 = 2.42.
double Modulo450() { return ModuloRiflessione(Zin(450), 50); }
Banda BandaPredefinita(double vswr) { return BandaEntro(Predefinita(), vswr); }
// The 6 is the parasitic inductance in series with the trimmer. At 470, below the self-resonance,
// it makes the capacitor look larger: C1 resonates at 1032.6, so 3.9595 / (1 - (470 / 1032.6)²)
// gives about 4.994.
Trimmer TrimmerC1() { return AnalisiTrimmer(Predefinita().C1, 6, 470); }
Trimmer TrimmerC2() { return AnalisiTrimmer(Predefinita().C2, 6, 470); }
// The first tolerance applies to the transistor's Ri and Xi, the second to L1 and C; swapping them
// would change every Spread row.
Dispersione DispersionePredefinita() { return DispersioneComponenti(Predefinita(), 0.20, 0.05); }

// The match with L1 (E12) and C (E24) of a design moved to standard values.
progetto::Campi Normalizzati(const Rete& r)
{
    // Only L1 and C are taken from r; the other fields keep their defaults. The result stands for
    // r's design only while r shares those defaults, and r's trimmers are dropped because Risolta
    // has to find new ones.
    progetto::Campi c;
    c.L1 = ValoreNormalizzato(r.L1, Serie::E12);
    c.C = ValoreNormalizzato(r.C, Serie::E24);
    return c;
}
Rete NormalizzataPredefinita() { return progetto::Risolta(Normalizzati(Predefinita())); }
Rete NormalizzataDimensionata() { return progetto::Risolta(Normalizzati(Dimensionata())); }

// The rows at 470 follow the match step by step: after C2 the resistance is already 50, and the
// remaining +67.80 Ω is cancelled by C1 in series with its 6 nH, -85.52 + 17.72. The VSWR at 450
// is 2.42, in keeping with a lower edge for VSWR 2 at 454.63. An absent optional makes value()
// throw, which fails that row alone. The no-match count is cast to double only to fit the common
// signature.
INSTANTIATE_TEST_SUITE_P(
    Predefiniti, FiguraAttesa,
    testing::Values(
        Figura{"C1", [] { return Predefinita().C1; }, 3.959487},
        Figura{"C2", [] { return Predefinita().C2; }, 8.035288},
        Figura{"R2At470", [] { return PuntiRete(Predefinita(), 470).ConL1.real(); }, 2.710001},
        Figura{"X2At470", [] { return PuntiRete(Predefinita(), 470).ConL1.imag(); }, 19.42519},
        Figura{"R3At470", [] { return PuntiRete(Predefinita(), 470).ConC2.real(); }, 50.00000},
        Figura{"X3At470", [] { return PuntiRete(Predefinita(), 470).ConC2.imag(); }, 67.80450},
        Figura{"RinAt450", [] { return Zin(450).real(); }, 25.16991},
        Figura{"XinAt450", [] { return Zin(450).imag(); }, -20.90663},
        Figura{"RinAt500", [] { return Zin(500).real(); }, 158.8868},
        Figura{"XinAt500", [] { return Zin(500).imag(); }, -76.48156},
        Figura{"ReturnLossAt450", [] { return PerditaRitorno(Modulo450()); }, 7.617620},
        Figura{"VswrAt450", [] { return RapportoOndeStazionarie(Modulo450()); }, 2.424802},
        Figura{"BandVswr2Lower", [] { return BandaPredefinita(2).Inferiore.value(); }, 454.6319},
        Figura{"BandVswr2Upper", [] { return BandaPredefinita(2).Superiore.value(); }, 484.6626},
        Figura{"BandVswr15Lower", [] { return BandaPredefinita(1.5).Inferiore.value(); }, 461.2047},
        Figura{"BandVswr15Upper", [] { return BandaPredefinita(1.5).Superiore.value(); }, 478.5594},
        Figura{"C1SelfResonance", [] { return TrimmerC1().Autorisonanza.value(); }, 1032.583},
        Figura{"C1Equivalent", [] { return TrimmerC1().CapacitaEquivalente.value(); }, 4.994175},
        Figura{"C2SelfResonance", [] { return TrimmerC2().Autorisonanza.value(); }, 724.8427},
        Figura{"C2Equivalent", [] { return TrimmerC2().CapacitaEquivalente.value(); }, 13.86456},
        Figura{"SpreadC1Min", [] { return DispersionePredefinita().C1Min.value(); }, 3.151199},
        Figura{"SpreadC1Max", [] { return DispersionePredefinita().C1Max.value(); }, 5.069724},
        Figura{"SpreadC2Min", [] { return DispersionePredefinita().C2Min.value(); }, 7.489793},
        Figura{"SpreadC2Max", [] { return DispersionePredefinita().C2Max.value(); }, 8.638431},
        Figura{"SpreadNoMatch", [] { return double(DispersionePredefinita().SenzaAdattamento); }, 0},
        Figura{"SpreadWorstReturnLoss", [] { return DispersionePredefinita().PerditaRitornoPeggiore; }, 8.624073},
        Figura{"StandardL1", [] { return NormalizzataPredefinita().L1; }, 4.7},
        Figura{"StandardC", [] { return NormalizzataPredefinita().C; }, 0},
        Figura{"StandardC1", [] { return NormalizzataPredefinita().C1; }, 3.875004},
        Figura{"StandardC2", [] { return NormalizzataPredefinita().C2; }, 7.944512}),
    [](const testing::TestParamInfo<Figura>& info) { return std::string(info.param.nome); });

// Some names repeat those of the first table; the different instantiation prefix keeps the full
// test names distinct. The larger C widens the VSWR 2 band from about 30 to 73. Moving 4.4259 to
// 4.7 and 23.698 to 24 changes the match, so C1 drops from 7.096 to 6.647 and C2 from 7.209 to
// 6.966.
INSTANTIATE_TEST_SUITE_P(
    Dimensionati, FiguraAttesa,
    testing::Values(
        Figura{"L1", [] { return Dimensionata().L1; }, 4.425862},
        Figura{"C", [] { return Dimensionata().C; }, 23.69761},
        Figura{"C1", [] { return Dimensionata().C1; }, 7.095696},
        Figura{"C2", [] { return Dimensionata().C2; }, 7.208521},
        Figura{"BandVswr2Lower", [] { return BandaEntro(Dimensionata(), 2).Inferiore.value(); }, 433.3817},
        Figura{"BandVswr2Upper", [] { return BandaEntro(Dimensionata(), 2).Superiore.value(); }, 506.4196},
        Figura{"StandardL1", [] { return NormalizzataDimensionata().L1; }, 4.7},
        Figura{"StandardC", [] { return NormalizzataDimensionata().C; }, 24},
        Figura{"StandardC1", [] { return NormalizzataDimensionata().C1; }, 6.647444},
        Figura{"StandardC2", [] { return NormalizzataDimensionata().C2; }, 6.965961}),
    [](const testing::TestParamInfo<Figura>& info) { return std::string(info.param.nome); });

}  // namespace
