#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include "analysis/banda.h"
#include "analysis/riflessione.h"
#include "oracolo.h"
#include "progetto.h"

namespace {

using analisi::Banda;
using analisi::BandaEntro;
using analisi::Rete;

double VswrOracolo(const Rete& rete, double fx) { return oracolo::Vswr(oracolo::Stadi(rete, fx).Ingresso, rete.Rs); }

struct CasoBanda {
    const char* nome;
    progetto::Campi campi;
    double limite;
    bool inferiore, superiore;  // whether each side reaches the limit within a decade
};

void PrintTo(const CasoBanda& c, std::ostream* os)
{
    *os << c.nome << ", VSWR " << c.limite << ", expected sides " << c.inferiore << " " << c.superiore;
}

class Bordi : public testing::TestWithParam<CasoBanda> {};

// Each edge found is the first crossing of the limit seen from f: the
// independent evaluation stays below the limit all the way in, and has
// reached it just past the edge.
void ControllaBordo(const Rete& rete, double limite, double bordo)
{
    EXPECT_LT(VswrOracolo(rete, rete.f + (bordo - rete.f) * (1 - 1E-7)), limite);
    EXPECT_GE(VswrOracolo(rete, rete.f + (bordo - rete.f) * (1 + 1E-7)), limite);
    for (int i = 0; i < 500; ++i) {
        const double fx = rete.f + (bordo - rete.f) * (i / 500.0);
        ASSERT_LT(VswrOracolo(rete, fx), limite) << "fx " << fx;
    }
}

TEST_P(Bordi, AreTheFirstCrossingsOfTheLimit)
{
    const CasoBanda& caso = GetParam();
    ASSERT_TRUE(progetto::Risolvibile(caso.campi));
    const Rete rete = progetto::Risolta(caso.campi);
    const Banda banda = BandaEntro(rete, caso.limite);
    ASSERT_EQ(banda.Inferiore.has_value(), caso.inferiore);
    ASSERT_EQ(banda.Superiore.has_value(), caso.superiore);
    if (banda.Inferiore) {
        EXPECT_LT(*banda.Inferiore, rete.f);
        EXPECT_GE(*banda.Inferiore, rete.f / 10);
        ControllaBordo(rete, caso.limite, *banda.Inferiore);
    }
    if (banda.Superiore) {
        EXPECT_GT(*banda.Superiore, rete.f);
        EXPECT_LE(*banda.Superiore, rete.f * 10);
        ControllaBordo(rete, caso.limite, *banda.Superiore);
    }
}

// Within a decade of f the defaults reach a VSWR of about 5320 below f and
// far more above it. Low-Q matches stay lower: a real transistor peaks at
// about 11.6 below f and 237 above, the inductive one at 105 and 16.9.
const progetto::Campi Dimensionati{50, 2.71, 5.9, 6, 470, 4.425862, 23.69761};
const progetto::Campi Capacitivo{50, 2.71, -30, 6, 470, 20, 0};
const progetto::Campi Reale{12.5, 10, 0, 0, 470, 2, 0};
const progetto::Campi Induttivo{12.5, 10, 5.9, 0, 470, 2, 1.5};

INSTANTIATE_TEST_SUITE_P(
    Casi, Bordi,
    testing::Values(CasoBanda{"DefaultsNarrow", {}, 1.05, true, true},
                    CasoBanda{"DefaultsVswr2", {}, 2, true, true},
                    CasoBanda{"DefaultsVswr10", {}, 10, true, true},
                    CasoBanda{"DefaultsLowerSideEmpty", {}, 6000, false, true},
                    CasoBanda{"SizedVswr2", Dimensionati, 2, true, true},
                    CasoBanda{"CapacitiveVswr2", Capacitivo, 2, true, true},
                    CasoBanda{"LowQLowerSideEmpty", Reale, 20, false, true},
                    CasoBanda{"LowQBothSidesEmpty", Reale, 300, false, false},
                    CasoBanda{"LowQUpperSideEmpty", Induttivo, 20, true, false}),
    [](const testing::TestParamInfo<CasoBanda>& info) { return std::string(info.param.nome); });

// Detuned trimmers: the VSWR at f is already about 2.3.
Rete Stonata()
{
    Rete rete = progetto::Predefinita();
    rete.C1 *= 2;
    return rete;
}

void EntrambiInF(const Rete& rete, double limite)
{
    const Banda banda = BandaEntro(rete, limite);
    ASSERT_TRUE(banda.Inferiore && banda.Superiore);
    EXPECT_EQ(*banda.Inferiore, rete.f);
    EXPECT_EQ(*banda.Superiore, rete.f);
}

class AlLimiteGiaInF : public testing::TestWithParam<double> {};

TEST_P(AlLimiteGiaInF, BothEdgesAreF)
{
    const Rete rete = Stonata();
    ASSERT_GE(VswrOracolo(rete, rete.f), GetParam());
    EntrambiInF(rete, GetParam());
}

// 1 and below: every VSWR reaches it, the perfect match at f included.
INSTANTIATE_TEST_SUITE_P(Limiti, AlLimiteGiaInF, testing::Values(0.5, 1.0, 1.5, 2.0));

TEST(BandaEntro, LimitOfOneIsReachedAtFEvenByAPerfectMatch) { EntrambiInF(progetto::Predefinita(), 1); }

// Reaching the limit includes meeting it exactly.
TEST(BandaEntro, LimitEqualToTheVswrAtFGivesBothEdgesAtF)
{
    const Rete rete = Stonata();
    EntrambiInF(rete, analisi::RapportoOndeStazionarie(
                         analisi::ModuloRiflessione(analisi::PuntiRete(rete, rete.f).Ingresso, rete.Rs)));
}

TEST(BandaEntro, DetunedBandIsNotAtF)
{
    const Banda banda = BandaEntro(Stonata(), 3);
    ASSERT_TRUE(banda.Inferiore && banda.Superiore);
    EXPECT_LT(*banda.Inferiore, 470);
    EXPECT_GT(*banda.Superiore, 470);
}

// A network that once froze the search: at a subnormal f the bisection's
// relative stop underflows to 0 and two neighbouring doubles have no
// midpoint. The same network with f and C scaled by 1E15 is an ordinary
// one, with the same edges over f.
TEST(BandaEntro, EndsForASubnormalFrequency)
{
    const progetto::Campi subnormale{1E17, 2E15, 5E16, 0, 1E-315, 0, 1.6E303};
    const progetto::Campi normale{1E17, 2E15, 5E16, 0, 1E-300, 0, 1.6E288};
    ASSERT_TRUE(progetto::Risolvibile(subnormale));
    ASSERT_LT(subnormale.f, std::numeric_limits<double>::min());
    const Banda piccola = BandaEntro(progetto::Risolta(subnormale), 2);
    const Banda attesa = BandaEntro(progetto::Risolta(normale), 2);
    ASSERT_TRUE(attesa.Inferiore && attesa.Superiore);
    ASSERT_TRUE(piccola.Inferiore && piccola.Superiore);
    EXPECT_NEAR(*piccola.Inferiore / subnormale.f, *attesa.Inferiore / normale.f, 1E-6);
    EXPECT_NEAR(*piccola.Superiore / subnormale.f, *attesa.Superiore / normale.f, 1E-6);
}

struct CasoNonFinito {
    const char* nome;
    double Rete::*campo;  // nullptr: the limit is the bad value
    double valore;
};

void PrintTo(const CasoNonFinito& c, std::ostream* os) { *os << c.nome << " = " << c.valore; }

class BandaNonFinita : public testing::TestWithParam<CasoNonFinito> {};

TEST_P(BandaNonFinita, HasNoEdges)
{
    const auto& caso = GetParam();
    Rete rete = progetto::Predefinita();
    double limite = 2;
    if (caso.campo) {
        rete.*caso.campo = caso.valore;
    } else {
        limite = caso.valore;
    }
    const Banda banda = BandaEntro(rete, limite);
    EXPECT_FALSE(banda.Inferiore.has_value());
    EXPECT_FALSE(banda.Superiore.has_value());
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Casi, BandaNonFinita,
    testing::Values(CasoNonFinito{"LimitNaN", nullptr, NaN}, CasoNonFinito{"LimitInfinite", nullptr, Inf},
                    CasoNonFinito{"RsNaN", &Rete::Rs, NaN}, CasoNonFinito{"RiInfinite", &Rete::Ri, Inf},
                    CasoNonFinito{"XiNaN", &Rete::Xi, NaN}, CasoNonFinito{"LparNaN", &Rete::Lpar, NaN},
                    CasoNonFinito{"FrequencyInfinite", &Rete::f, Inf}, CasoNonFinito{"FrequencyZero", &Rete::f, 0},
                    CasoNonFinito{"FrequencyNegative", &Rete::f, -470}, CasoNonFinito{"L1NaN", &Rete::L1, NaN},
                    CasoNonFinito{"CInfinite", &Rete::C, Inf}, CasoNonFinito{"C1NaN", &Rete::C1, NaN},
                    CasoNonFinito{"C2Infinite", &Rete::C2, -Inf}),
    [](const testing::TestParamInfo<CasoNonFinito>& info) { return std::string(info.param.nome); });

}  // namespace
