/*
 * Checks how TaccheTonde picks round axis ticks for a range and a wanted number of ticks. One
 * table fixes the step, first tick and decimals exactly, and another lists ranges that must give
 * no result. A sweep over many centres and widths then checks general properties instead of fixed
 * values, using Fisso and Esponenziale to turn ticks into label text as a reader would see them.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "plotting/tacche.h"
#include "../stampa.h"

namespace {

using grafica::TaccheTonde;

struct CasoTacche {
    const char* nome;
    double minimo, massimo;
    int quante;
    double passo;
    // The power of ten in the step: 200 is 2·10^2, so 2, and 2E-7 gives -7. Decimals are needed
    // only when it is negative.
    int esponente;
    double prima;
    int decimali;
};

void PrintTo(const CasoTacche& c, std::ostream* os)
{
    *os << c.nome << ": " << Numero(c.minimo) << " … " << Numero(c.massimo) << ", " << c.quante;
}

class PassoEPrima : public testing::TestWithParam<CasoTacche> {};

TEST_P(PassoEPrima, GivesTheRoundStepAndTheFirstTick)
{
    const CasoTacche& c = GetParam();
    const auto tacche = TaccheTonde(c.minimo, c.massimo, c.quante);
    ASSERT_TRUE(tacche);
    EXPECT_EQ(tacche->Passo, c.passo);
    EXPECT_EQ(tacche->Esponente, c.esponente);
    EXPECT_EQ(tacche->Prima, c.prima);
    // -0 == 0 holds, so the comparison above would let a negative zero through, and it would be
    // written as "-0".
    EXPECT_FALSE(std::signbit(tacche->Prima));
    EXPECT_EQ(tacche->Decimali, c.decimali);
}

// The steps fit the width divided by quante - 1, moved to a nearby 1, 2 or 5 times a power of ten.
// DefaultSweep: 235 / 4 = 58.75 becomes 50, and the first multiple from 352.5 up is 400.
// Sweep975To1625: 650 / 4 = 162.5 becomes 200, and the first tick is 1000.
INSTANTIATE_TEST_SUITE_P(
    Casi, PassoEPrima,
    testing::Values(
        // The sweeps that were labelled 352.5 / 411.3 / …, 975 / 1138 / … and 10 / 507.5 / 1005.
        CasoTacche{"DefaultSweep", 352.5, 587.5, 5, 50, 1, 400, 0},
        CasoTacche{"Sweep975To1625", 975, 1625, 5, 200, 2, 1000, 0},
        CasoTacche{"Sweep10To1005", 10, 1005, 5, 200, 2, 200, 0},
        CasoTacche{"OneHertzWideAt470", 470, 470.000001, 5, 2E-7, -7, 470, 7},
        CasoTacche{"HundredGigahertzWide", 0, 100000, 5, 20000, 4, 0, 0},
        CasoTacche{"OneKilohertzWideAtHundredGigahertz", 99999.9995, 100000.0005, 5, 2E-4, -4, 99999.9996, 4},
        CasoTacche{"OneKilohertzWideNearZero", 0.0001, 0.0011, 5, 2E-4, -4, 2E-4, 4},
        CasoTacche{"ReturnLossAxis", 0, 25, 5, 5, 0, 0, 0},
        CasoTacche{"MoreTicks", 0, 25, 11, 2, 0, 0, 0},
        // ceil(−0.74) is −0: the first tick must read 0.
        CasoTacche{"AcrossZero", -3.7, 12.2, 5, 5, 0, 0, 0},
        // 1.1 / 0.1 rounds to 11.000000000000002: 1.1 is still the first tick.
        CasoTacche{"StartOnATickDespiteRounding", 1.1, 1.5, 5, 0.1, -1, 1.1, 1},
        CasoTacche{"Huge", 1E300, 5E300, 5, 1E300, 300, 1E300, 0},
        // One ulp wide: the step is held at four ulps or more, 5E-13.
        CasoTacche{"OneUlpWide", 470, std::nextafter(470.0, 1000.0), 5, 5E-13, -13, 470, 13},
        // Two subnormal units wide: the raw step rounds to 0; the step is 4 units.
        CasoTacche{"SubnormalRange", 0, 1E-323, 5, 2E-323, -323, 0, 323}),
    [](const testing::TestParamInfo<CasoTacche>& info) { return std::string(info.param.nome); });

struct CasoVuoto {
    const char* nome;
    double minimo, massimo;
    int quante;
};

void PrintTo(const CasoVuoto& c, std::ostream* os) { *os << c.nome; }

class SenzaTacche : public testing::TestWithParam<CasoVuoto> {};

TEST_P(SenzaTacche, ForARangeWithoutTicks)
{
    EXPECT_FALSE(TaccheTonde(GetParam().minimo, GetParam().massimo, GetParam().quante));
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Massimo = std::numeric_limits<double>::max();

// In WiderThanADouble both ends are finite but their difference overflows to infinity.
// OneTickWanted has a good range, so the count alone must rule it out.
INSTANTIATE_TEST_SUITE_P(
    Casi, SenzaTacche,
    testing::Values(CasoVuoto{"Empty", 470, 470, 5}, CasoVuoto{"Reversed", 587.5, 352.5, 5},
                    CasoVuoto{"NaN", NaN, 470, 5}, CasoVuoto{"Infinite", 0, Inf, 5},
                    CasoVuoto{"OneTickWanted", 0, 25, 1}, CasoVuoto{"WiderThanADouble", -Massimo, Massimo, 5}),
    [](const testing::TestParamInfo<CasoVuoto>& info) { return std::string(info.param.nome); });

// to_chars writes no terminating null, so the string is built from the start and the returned end.
// The largest double has 309 digits before the point, hence the large buffer.
std::string Fisso(double x, int decimali)
{
    char testo[400];
    const char* fine = std::to_chars(testo, testo + sizeof testo, x, std::chars_format::fixed, decimali).ptr;
    return std::string(static_cast<const char*>(testo), fine);
}

std::string Esponenziale(double x, int cifre)
{
    char testo[64];
    // In scientific format the precision counts digits after the point, one fewer than the
    // significant ones: 10 digits give 4.700000002e+02.
    const char* fine = std::to_chars(testo, testo + sizeof testo, x, std::chars_format::scientific, cifre - 1).ptr;
    return std::string(static_cast<const char*>(testo), fine);
}

// Spans from 1 kHz to 100 GHz, in MHz, around centres from the HF to 100 GHz:
// a round step, the first tick just inside the range, about the number of
// ticks asked, and labels that differ from one tick to the next.
TEST(TaccheTonde, RoundAndReadableForAnySpanFromOneKilohertzToHundredGigahertz)
{
    for (const double centro : {0.0, 1.0, 30.0, 470.0, 2400.0, 100000.0}) {
        for (int k = 0; k <= 32; ++k) {
            // Four widths per decade, from 0.001 at k = 0 to 100000 at k = 32.
            const double ampiezza = std::pow(10.0, -3 + k / 4.0);
            // The centre sits 37% into the range, so the ends are seldom round. Near zero the
            // start is held at 0: centre 30 with width 100 gives 0 to 100, not -7 to 93.
            const double minimo = std::fmax(0.0, centro - ampiezza * 0.37);
            const double massimo = minimo + ampiezza;
            for (const int quante : {5, 6, 8}) {
                SCOPED_TRACE(Numero(minimo) + " … " + Numero(massimo) + ", " + std::to_string(quante));
                const auto t = TaccheTonde(minimo, massimo, quante);
                ASSERT_TRUE(t);
                // m·10^n read from its own text: the nearest double of the round value.
                bool tondo = false;
                for (const char* m : {"1", "2", "5"}) {
                    const std::string testo = std::string(m) + "E" + std::to_string(t->Esponente);
                    double valore = 0;
                    std::from_chars(testo.data(), testo.data() + testo.size(), valore);
                    tondo = tondo || valore == t->Passo;
                }
                EXPECT_TRUE(tondo) << Numero(t->Passo) << " E" << t->Esponente;
                EXPECT_GE(t->Prima, minimo);
                // One step earlier must fall outside the range, or a tick was skipped.
                EXPECT_LT(t->Prima - t->Passo, minimo);
                const double multiplo = t->Prima / t->Passo;
                // Near 100000 with a step of 2E-4 the quotient is about 5E8, where doubles lie
                // some 6E-8 apart, so an exact whole number cannot be asked for.
                EXPECT_NEAR(multiplo, std::round(multiplo), 1E-6);
                // Intervals plus one: 0 to 1 in steps of 0.2 has 6 ticks. The 1E-9 keeps a last
                // tick on massimo when the quotient rounds to just under a whole number.
                const int numero = static_cast<int>(std::floor((massimo - t->Prima) / t->Passo + 1E-9)) + 1;
                EXPECT_GE(numero, 2);
                EXPECT_LE(numero, 2 * quante);
                EXPECT_EQ(t->Decimali, std::max(0, -t->Esponente));
                for (int i = 1; i < numero; ++i) {
                    const double precedente = t->Prima + (i - 1) * t->Passo;
                    const double tacca = t->Prima + i * t->Passo;
                    EXPECT_NE(Fisso(precedente, t->Decimali), Fisso(tacca, t->Decimali));
                    EXPECT_NE(Esponenziale(precedente, t->CifreSignificative),
                              Esponenziale(tacca, t->CifreSignificative));
                }
            }
        }
    }
}

// Written with its decimals, a tick reads as the round value it stands for.
TEST(TaccheTonde, NarrowSweepLabelsAreTheRoundValues)
{
    const auto t = TaccheTonde(470, 470.000001, 5);
    ASSERT_TRUE(t);
    // Three digits before the point and seven after. With nine, 470 and 470.0000002 would both
    // read 4.70000000e+02.
    EXPECT_EQ(t->CifreSignificative, 10);
    EXPECT_EQ(Fisso(t->Prima, t->Decimali), "470.0000000");
    EXPECT_EQ(Fisso(t->Prima + t->Passo, t->Decimali), "470.0000002");
    EXPECT_EQ(Fisso(t->Prima + 4 * t->Passo, t->Decimali), "470.0000008");
    EXPECT_EQ(Esponenziale(t->Prima + t->Passo, t->CifreSignificative), "4.700000002e+02");
}

}  // namespace
