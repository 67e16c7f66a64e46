/*
 * Checks the impedances that PuntiRete finds along a matched network, from the transistor to the
 * input, at f and away from it. The networks come already solved from progetto.h, so their C1 and
 * C2 fit their own f; the expected values come from the oracle and from the match itself. A shared
 * table of pointers to members of Stadi lets one loop go through the stages by name. The stages
 * then feed Elementi, and its elements feed Percorso; those two are checked against the stages
 * they were given, not against the oracle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <complex>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "analysis/rete.h"
#include "matching/calcola_c1c2.h"
#include "oracolo.h"
#include "progetto.h"

namespace {

using analisi::Impedenza;
using analisi::PuntiRete;
using analisi::ReattanzaTransistor;
using analisi::Rete;
using analisi::Stadi;

// The sign of Xi picks the law: a positive one scales with fx/f, a negative one with f/fx, so -10
// at 470 becomes -10 · 470/235 = -20 at 235.
struct CasoTransistor {
    double Xi, f, fx, atteso;
};

void PrintTo(const CasoTransistor& c, std::ostream* os)
{
    *os << "Xi " << c.Xi << " f " << c.f << " fx " << c.fx << " -> " << c.atteso;
}

class Transistor : public testing::TestWithParam<CasoTransistor> {};

TEST_P(Transistor, KeepsTheSeriesPartFoundAtF)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(ReattanzaTransistor(c.Xi, c.f, c.fx), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi, Transistor,
                         testing::Values(CasoTransistor{5.9, 470, 470, 5.9},      // at f, as given
                                         CasoTransistor{5.9, 470, 940, 11.8},     // an inductance doubles
                                         CasoTransistor{5.9, 470, 235, 2.95},
                                         CasoTransistor{-10, 470, 940, -5},       // a capacitance halves
                                         CasoTransistor{-10, 470, 235, -20},
                                         CasoTransistor{0, 470, 1000, 0}));       // a pure resistance

TEST(ReattanzaTransistor, NaNIsNotTakenForZero)
{
    // NaN compares false with 0 from either side, so a chain of sign tests that ends in "else
    // zero" would return a plausible 0 here.
    EXPECT_TRUE(std::isnan(ReattanzaTransistor(std::numeric_limits<double>::quiet_NaN(), 470, 450)));
}

// In ladder order, with the name for the failure message. A stage added to Stadi is compared by
// these loops once it has a row here.
const std::array<std::pair<const char*, Impedenza Stadi::*>, 5> TuttiGliStadi{{
    {"Transistore", &Stadi::Transistore},
    {"ConC", &Stadi::ConC},
    {"ConL1", &Stadi::ConL1},
    {"ConC2", &Stadi::ConC2},
    {"Ingresso", &Stadi::Ingresso},
}};

// The tolerance scales with b, so the expected value goes second. With b = 0 it accepts exact
// equality alone, and a NaN on either side makes it false.
bool Vicine(Impedenza a, Impedenza b, double relativo) { return std::abs(a - b) <= relativo * std::abs(b); }

// Every stage against the admittance evaluation, at and well away from f.
TEST(PuntiRete, EveryStageAgreesWithAnIndependentEvaluation)
{
    const auto progetti = progetto::Progetti();
    // Progetti drops the combinations that have no match; without this floor an empty list would
    // pass with nothing compared.
    ASSERT_GT(progetti.size(), 100u);
    for (const Rete& rete : progetti) {
        for (double fattore : {1 / 3.0, 0.8, 1.0, 1.3, 4.0}) {
            const double fx = rete.f * fattore;
            const auto punti = PuntiRete(rete, fx);
            const auto attesi = oracolo::Stadi(rete, fx);
            for (const auto& [nome, stadio] : TuttiGliStadi) {
                EXPECT_TRUE(Vicine(punti.*stadio, attesi.*stadio, 1E-9))
                    << testing::PrintToString(rete) << " fx " << fx << " stage " << nome << ": " << punti.*stadio
                    << " against " << attesi.*stadio;
            }
        }
    }
}

// At f the last stage is the match's own check of Zi.
TEST(PuntiRete, AtFIsTheMatchsCheck)
{
    const auto progetti = progetto::Progetti();
    ASSERT_GT(progetti.size(), 100u);
    for (const Rete& r : progetti) {
        // The same inputs that gave r its C1 and C2, so Rin and Xin belong to this very network.
        const auto esito = matching::CalcolaC1C2(r.Rs, r.Ri, r.Xi, r.Lpar, r.f, r.L1, r.C);
        ASSERT_TRUE(esito.Riuscito);
        const Impedenza verifica(esito.Rin, esito.Xin);
        EXPECT_TRUE(Vicine(PuntiRete(r, r.f).Ingresso, verifica, 1E-9))
            << testing::PrintToString(r) << ": " << PuntiRete(r, r.f).Ingresso << " against " << verifica;
    }
}

TEST(PuntiRete, ZeroCIsTheTinyOneOfTheMatch)
{
    Rete zero = progetto::Predefinita();
    Rete minuscola = zero;
    // Only C changes; C1 and C2 stay those found for zero. The comparison below is exact, so a
    // zero C handled in a way that merely comes close to this value fails.
    minuscola.C = 0.00001;
    for (double fx : {300.0, 470.0, 700.0}) {
        const Stadi a = PuntiRete(zero, fx), b = PuntiRete(minuscola, fx);
        for (const auto& [nome, stadio] : TuttiGliStadi) {
            EXPECT_EQ(a.*stadio, b.*stadio) << "fx " << fx << " stage " << nome;
        }
    }
}

// campo selects the one field of a solved network to spoil with valore. nome also ends the test's
// name, so it must be unique and alphanumeric.
struct CasoNonFinito {
    const char* nome;
    double Rete::*campo;
    double valore;
};

void PrintTo(const CasoNonFinito& c, std::ostream* os) { *os << c.nome << " = " << c.valore; }

class NonFinito : public testing::TestWithParam<CasoNonFinito> {};

// An infinite C would otherwise read as a short and give a finite Zin.
TEST_P(NonFinito, LeavesNoStageThatLooksReal)
{
    Rete rete = progetto::Predefinita();
    rete.*GetParam().campo = GetParam().valore;
    const Stadi punti = PuntiRete(rete, 450);
    for (const auto& [nome, stadio] : TuttiGliStadi) {
        const Impedenza z = punti.*stadio;
        // Both parts must be NaN, in the stages ahead of the spoiled part too: a NaN C1, last in
        // the ladder, also has to blank Transistore.
        EXPECT_TRUE(std::isnan(z.real()) && std::isnan(z.imag())) << nome << " " << z;
    }
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Campi, NonFinito,
    testing::Values(CasoNonFinito{"Ri", &Rete::Ri, NaN}, CasoNonFinito{"Xi", &Rete::Xi, NaN},
                    CasoNonFinito{"Lpar", &Rete::Lpar, Inf}, CasoNonFinito{"f", &Rete::f, -Inf},
                    CasoNonFinito{"L1", &Rete::L1, NaN}, CasoNonFinito{"C", &Rete::C, Inf},
                    CasoNonFinito{"C1", &Rete::C1, NaN}, CasoNonFinito{"C2", &Rete::C2, Inf}),
    [](const testing::TestParamInfo<CasoNonFinito>& info) { return std::string(info.param.nome); });

TEST(PuntiRete, NonFiniteFrequencyLeavesNoStage)
{
    const auto punti = PuntiRete(progetto::Predefinita(), NaN);
    EXPECT_TRUE(std::isnan(punti.Ingresso.real()));
}

// The schematic's ladder from Q1: C across, L1 in series, C2 across, C1 in series.
TEST(Elementi, RunFromTheTransistorToTheInputStageByStage)
{
    const Stadi s = PuntiRete(progetto::Predefinita(), 470);
    const auto elementi = analisi::Elementi(s);
    const char* const nomi[] = {"C", "L1", "C2", "C1"};
    const analisi::Collegamento modi[] = {analisi::Collegamento::Parallelo, analisi::Collegamento::Serie,
                                          analisi::Collegamento::Parallelo, analisi::Collegamento::Serie};
    // Four elements join five stages: element i runs from stadi[i] to stadi[i + 1]. The loop takes
    // its bound from elementi, so these arrays must keep pace with it.
    const Impedenza stadi[] = {s.Transistore, s.ConC, s.ConL1, s.ConC2, s.Ingresso};
    for (std::size_t i = 0; i < elementi.size(); ++i) {
        EXPECT_STREQ(elementi[i].Nome, nomi[i]);
        EXPECT_EQ(elementi[i].Modo, modi[i]) << nomi[i];
        EXPECT_EQ(elementi[i].Da, stadi[i]) << nomi[i];
        EXPECT_EQ(elementi[i].A, stadi[i + 1]) << nomi[i];
    }
}

// A reactive part leaves the conductance alone when it is across the stage,
// the resistance when it is in series; its path runs from one stage to the next.
TEST(Percorso, KeepsWhatTheReactivePartCannotChange)
{
    const Stadi s = PuntiRete(progetto::Dimensionata(), 470);
    for (const analisi::Elemento& e : analisi::Elementi(s)) {
        SCOPED_TRACE(e.Nome);
        const auto percorso = analisi::Percorso(e, 8);
        // Eight steps give nine points, both ends included, which puts the halfway point at index
        // 4. The assertion stops the test before a shorter path is indexed.
        ASSERT_EQ(percorso.size(), 9u);
        EXPECT_TRUE(Vicine(percorso.front(), e.Da, 1E-12)) << percorso.front() << " against " << e.Da;
        EXPECT_TRUE(Vicine(percorso.back(), e.A, 1E-12)) << percorso.back() << " against " << e.A;
        for (const Impedenza z : percorso) {
            if (e.Modo == analisi::Collegamento::Parallelo) {
                // The margin follows the whole admittance, not its real part: a small conductance
                // beside a large susceptance carries the rounding of the larger one.
                EXPECT_NEAR((1.0 / z).real(), (1.0 / e.Da).real(), std::abs(1.0 / e.Da) * 1E-12) << z;
            } else {
                EXPECT_NEAR(z.real(), e.Da.real(), std::abs(e.Da) * 1E-12) << z;
            }
        }
        // Halfway in the plane where the part adds.
        const Impedenza mezzo = percorso[4];
        if (e.Modo == analisi::Collegamento::Parallelo) {
            // Parts across the stage add in admittance. From 1 to 0.2 - j0.4 (admittances 1 and 1
            // + j2) halfway is 1/(1 + j) = 0.5 - j0.5, not the 0.6 - j0.2 midway between the
            // impedances.
            EXPECT_TRUE(Vicine(1.0 / mezzo, (1.0 / e.Da + 1.0 / e.A) / 2.0, 1E-12)) << mezzo;
        } else {
            EXPECT_TRUE(Vicine(mezzo, (e.Da + e.A) / 2.0, 1E-12)) << mezzo;
        }
    }
}

}  // namespace
