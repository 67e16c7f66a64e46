#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "analysis/dispersione.h"
#include "matching/calcola_c1c2.h"
#include "oracolo.h"
#include "progetto.h"

namespace {

using analisi::Dispersione;
using analisi::DispersioneComponenti;
using analisi::Rete;

struct Intervallo {
    double minimo = std::numeric_limits<double>::infinity();
    double massimo = -std::numeric_limits<double>::infinity();
    void Allarga(double v)
    {
        minimo = std::min(minimo, v);
        massimo = std::max(massimo, v);
    }
};

struct Attesa {
    Intervallo C1, C2;
    int senzaAdattamento = 0;
    double peggiore = std::numeric_limits<double>::infinity();
};

// The same 6561 cases, matched and evaluated by admittances.
Attesa DispersioneOracolo(const Rete& r, double t, double tLC)
{
    const auto valori = [](double centro, double scarto, int i) { return centro - scarto + 2 * scarto * i / 8; };
    Attesa attesa;
    for (int a = 0; a < 9; ++a) {
        for (int b = 0; b < 9; ++b) {
            for (int c = 0; c < 9; ++c) {
                for (int d = 0; d < 9; ++d) {
                    const double Ri = valori(r.Ri, r.Ri * t, a);
                    const double Xi = valori(r.Xi, std::fabs(r.Xi) * t, b);
                    const double L1 = valori(r.L1, r.L1 * tLC, c);
                    const double C = valori(r.C, r.C * tLC, d);
                    if (const auto trimmer = oracolo::Adattamento(r.Rs, Ri, Xi, r.Lpar, r.f, L1, C)) {
                        attesa.C1.Allarga(trimmer->C1);
                        attesa.C2.Allarga(trimmer->C2);
                    } else {
                        ++attesa.senzaAdattamento;
                    }
                    const Rete variata{.Rs = r.Rs, .Ri = Ri, .Xi = Xi, .Lpar = r.Lpar, .f = r.f, .L1 = L1, .C = C,
                                       .C1 = r.C1, .C2 = r.C2};
                    attesa.peggiore =
                        std::min(attesa.peggiore, oracolo::PerditaRitorno(oracolo::Stadi(variata, r.f).Ingresso, r.Rs));
                }
            }
        }
    }
    return attesa;
}

struct CasoDispersione {
    const char* nome;
    progetto::Campi campi;
    double t, tLC;
};

void PrintTo(const CasoDispersione& c, std::ostream* os) { *os << c.nome << " t " << c.t << " tLC " << c.tLC; }

class ControOracolo : public testing::TestWithParam<CasoDispersione> {};

void ControllaIntervallo(const std::optional<double>& minimo, const std::optional<double>& massimo,
                         const Intervallo& atteso)
{
    ASSERT_TRUE(minimo && massimo);
    EXPECT_NEAR(*minimo, atteso.minimo, atteso.minimo * 1E-9);
    EXPECT_NEAR(*massimo, atteso.massimo, atteso.massimo * 1E-9);
}

TEST_P(ControOracolo, RangesCountAndWorstReturnLossAgree)
{
    const CasoDispersione& caso = GetParam();
    const Rete rete = progetto::Risolta(caso.campi);
    ASSERT_TRUE(progetto::Risolvibile(caso.campi));
    const Dispersione d = DispersioneComponenti(rete, caso.t, caso.tLC);
    const Attesa attesa = DispersioneOracolo(rete, caso.t, caso.tLC);

    EXPECT_EQ(d.SenzaAdattamento, attesa.senzaAdattamento);
    ControllaIntervallo(d.C1Min, d.C1Max, attesa.C1);
    ControllaIntervallo(d.C2Min, d.C2Max, attesa.C2);
    ASSERT_TRUE(std::isfinite(d.PerditaRitornoPeggiore));
    EXPECT_NEAR(d.PerditaRitornoPeggiore, attesa.peggiore, std::max(1.0, attesa.peggiore) * 1E-9);
}

// Rs 130 is close to what these L1 and C can match: a larger Ri with a
// smaller Xi cannot be brought up to it.
const progetto::Campi AlLimite{130, 2.71, 5.9, 6, 470, 4.58, 0};
const progetto::Campi Dimensionati{50, 2.71, 5.9, 6, 470, 4.425862, 23.69761};
const progetto::Campi Capacitivo{50, 2.71, -30, 6, 470, 20, 0};

INSTANTIATE_TEST_SUITE_P(
    Casi, ControOracolo,
    testing::Values(CasoDispersione{"Defaults", {}, 0.20, 0.05}, CasoDispersione{"Sized", Dimensionati, 0.20, 0.05},
                    CasoDispersione{"Capacitive", Capacitivo, 0.30, 0.10},
                    CasoDispersione{"NearTheEdge", AlLimite, 0.20, 0.05},
                    // Ri down to a hundredth, near the largest spread accepted.
                    CasoDispersione{"RiDownToAHundredth", {}, 0.99, 0.05}),
    [](const testing::TestParamInfo<CasoDispersione>& info) { return std::string(info.param.nome); });

TEST(DispersioneComponenti, SomeCasesWithoutMatchAreCountedNotHidden)
{
    const Dispersione d = DispersioneComponenti(progetto::Risolta(AlLimite), 0.20, 0.05);
    EXPECT_GT(d.SenzaAdattamento, 0);
    EXPECT_LT(d.SenzaAdattamento, 6561);
    EXPECT_TRUE(d.C1Min && d.C2Max);
}

// Ri = 0 makes the match divide by zero: counted as no match, and its purely
// reactive Zin is a total reflection, 0 dB.
TEST(DispersioneComponenti, OutOfScaleCasesCountAsNoMatch)
{
    Rete rete = progetto::Predefinita();
    rete.Ri = 0;
    const Dispersione d = DispersioneComponenti(rete, 0.2, 0.05);
    EXPECT_EQ(d.SenzaAdattamento, 6561);
    EXPECT_NEAR(d.PerditaRitornoPeggiore, 0, 1E-12);
}

// A spread the window lets through, with Ri and Xi almost down to zero and a
// wide tolerance: the worst case is close to a total reflection, and rounding
// must not make it read below 0 dB.
TEST(DispersioneComponenti, WorstReturnLossOfAPassiveNetworkIsNotNegative)
{
    const progetto::Campi campi{204, 6.37, -87.4, 0, 5000, 199, 100};
    ASSERT_TRUE(progetto::Risolvibile(campi));
    const Dispersione d = DispersioneComponenti(progetto::Risolta(campi), 0.996, 0.678);
    EXPECT_GE(d.PerditaRitornoPeggiore, 0);
    EXPECT_FALSE(std::signbit(d.PerditaRitornoPeggiore));
    EXPECT_LT(d.PerditaRitornoPeggiore, 0.1);
}

TEST(DispersioneComponenti, NoSpreadLeavesTheDesignAsItIs)
{
    const Rete rete = progetto::Predefinita();
    const Dispersione d = DispersioneComponenti(rete, 0, 0);
    ASSERT_TRUE(d.C1Min && d.C1Max && d.C2Min && d.C2Max);
    EXPECT_EQ(*d.C1Min, rete.C1);
    EXPECT_EQ(*d.C1Max, rete.C1);
    EXPECT_EQ(*d.C2Min, rete.C2);
    EXPECT_EQ(*d.C2Max, rete.C2);
    EXPECT_EQ(d.SenzaAdattamento, 0);
    // Matched to rounding: a very high return loss, but a finite one.
    EXPECT_TRUE(std::isfinite(d.PerditaRitornoPeggiore));
    EXPECT_GT(d.PerditaRitornoPeggiore, 200);
}

struct CasoNonGiudicabile {
    const char* nome;
    double Rete::*campo;  // nullptr: only the tolerances are bad
    double valore;
    double t = 0.2, tLC = 0.05;
};

void PrintTo(const CasoNonGiudicabile& c, std::ostream* os)
{
    *os << c.nome << " = " << c.valore << " t " << c.t << " tLC " << c.tLC;
}

class NessunCasoGiudicabile : public testing::TestWithParam<CasoNonGiudicabile> {};

// Nothing can be judged, or the tolerances are not accepted: no range, every
// case without a match, and the worst return loss is that of a total reflection.
TEST_P(NessunCasoGiudicabile, GivesNoRangeAndTotalReflection)
{
    const auto& caso = GetParam();
    Rete rete = progetto::Predefinita();
    if (caso.campo) {
        rete.*caso.campo = caso.valore;
    }
    const Dispersione d = DispersioneComponenti(rete, caso.t, caso.tLC);
    EXPECT_FALSE(d.C1Min || d.C1Max || d.C2Min || d.C2Max);
    EXPECT_EQ(d.SenzaAdattamento, 6561);
    EXPECT_EQ(d.PerditaRitornoPeggiore, 0);
    EXPECT_FALSE(std::signbit(d.PerditaRitornoPeggiore));
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Casi, NessunCasoGiudicabile,
    testing::Values(CasoNonGiudicabile{"TransistorToleranceNaN", nullptr, 0, NaN},
                    CasoNonGiudicabile{"TransistorToleranceInfinite", nullptr, 0, Inf},
                    CasoNonGiudicabile{"LcToleranceNaN", nullptr, 0, 0.2, NaN},
                    // From 100 % up Ri·(1 − t) or L1·(1 − t) reaches zero or below.
                    CasoNonGiudicabile{"TransistorToleranceOneHundredPercent", nullptr, 0, 1.0},
                    CasoNonGiudicabile{"TransistorToleranceAboveOneHundredPercent", nullptr, 0, 1.5},
                    CasoNonGiudicabile{"LcToleranceOneHundredPercent", nullptr, 0, 0.2, 1.0},
                    CasoNonGiudicabile{"LcToleranceAboveOneHundredPercent", nullptr, 0, 0.2, 3},
                    CasoNonGiudicabile{"TransistorToleranceNegative", nullptr, 0, -0.1},
                    CasoNonGiudicabile{"LcToleranceNegative", nullptr, 0, 0.2, -1E-9},
                    CasoNonGiudicabile{"RsNaN", &Rete::Rs, NaN}, CasoNonGiudicabile{"XiInfinite", &Rete::Xi, Inf},
                    CasoNonGiudicabile{"C1NaN", &Rete::C1, NaN}, CasoNonGiudicabile{"C2Infinite", &Rete::C2, Inf},
                    // Finite, but nothing can be worked out at f = 0.
                    CasoNonGiudicabile{"FrequencyZero", &Rete::f, 0}),
    [](const testing::TestParamInfo<CasoNonGiudicabile>& info) { return std::string(info.param.nome); });

}  // namespace
