#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <optional>
#include <ostream>
#include <string>

#include "analysis/adattamento_perdite.h"
#include "analysis/perdite.h"
#include "analysis/rete.h"
#include "matching/calcola_c1c2.h"
#include "oracolo_perdite.h"
#include "progetto.h"

namespace {

using analisi::AdattamentoConPerdite;
using analisi::AdattamentoPerdite;
using analisi::Perdite;
using analisi::Rete;

oracolo::Q Oracolo(const Perdite& p) { return {p.QL1, p.QC, p.QTrimmer}; }

// For a trial C2, the C1 that clears Im Zin is the one whose reactance at f
// is −(XLpar + Im Z3); it must be a capacitor (reactance < 0), and it then
// adds its own loss |X|/Q. What is left of Re Zin − Rs, if that C1 exists.
std::optional<double> Residuo(Rete rete, const Perdite& perdite, double C2)
{
    rete.C2 = C2;
    const auto z3 = oracolo::VersoC2(rete, Oracolo(perdite));
    const double X1 = -(oracolo::Induttanza(rete.Lpar, rete.f).imag() + z3.imag());
    if (!(X1 < 0)) {
        return std::nullopt;
    }
    return z3.real() + std::fabs(X1) / perdite.QTrimmer - rete.Rs;
}

// Whether some C2 in [da, a] (geometric samples), with its C1 > 0, brings
// Re Zin to Rs: a change of sign between neighbouring samples.
bool QualcheCoppia(const Rete& rete, const Perdite& perdite, double da, double a, int campioni)
{
    std::optional<double> prima;
    for (int k = 0; k <= campioni; ++k) {
        const double C2 = da * std::pow(a / da, static_cast<double>(k) / campioni);
        const auto residuo = Residuo(rete, perdite, C2);
        if (residuo && prima && (*residuo > 0) != (*prima > 0)) {
            return true;
        }
        prima = residuo;
    }
    return false;
}

struct InsiemePerdite {
    const char* nome;
    Perdite perdite;
};

void PrintTo(const InsiemePerdite& i, std::ostream* os) { *os << i.nome; }

class Riadattamento : public testing::TestWithParam<InsiemePerdite> {};

// A pair found is a match by the nodal solution; where none is found, no
// pair with both trimmers positive lies within a decade of the lossless C2
// either.
TEST_P(Riadattamento, FindsThePairWhereOneExistsNearTheLosslessOne)
{
    const Perdite perdite = GetParam().perdite;
    const auto progetti = progetto::Progetti();
    ASSERT_GT(progetti.size(), 100u);
    for (const Rete& rete : progetti) {
        const AdattamentoPerdite a = AdattamentoConPerdite(rete, perdite);
        ASSERT_EQ(a.C1.has_value(), a.C2.has_value());
        if (!a.C1) {
            EXPECT_FALSE(QualcheCoppia(rete, perdite, rete.C2 / 10, rete.C2 * 10, 4000))
                << testing::PrintToString(rete) << ": no pair found, but the oracle sees one";
            continue;
        }
        EXPECT_GT(*a.C1, 0);
        EXPECT_GT(*a.C2, 0);
        Rete riadattata = rete;
        riadattata.C1 = *a.C1;
        riadattata.C2 = *a.C2;
        const auto zin = analisi::IngressoConPerdite(riadattata, perdite, rete.f);
        EXPECT_LE(std::abs(zin - rete.Rs), 1E-10 * rete.Rs) << testing::PrintToString(riadattata) << ": " << zin;
        const auto attesa = oracolo::Risolvi(riadattata, Oracolo(perdite), rete.f, 1).Ingresso;
        EXPECT_LE(std::abs(attesa - rete.Rs), 1E-9 * rete.Rs) << testing::PrintToString(riadattata) << ": " << attesa;
    }
}

INSTANTIATE_TEST_SUITE_P(Parti, Riadattamento,
                         testing::Values(InsiemePerdite{"Typical", {100, 500, 300}},
                                         InsiemePerdite{"Poor", {30, 100, 50}},
                                         InsiemePerdite{"VeryPoor", {5, 20, 10}}),
                         [](const testing::TestParamInfo<InsiemePerdite>& info) { return std::string(info.param.nome); });

TEST(AdattamentoConPerdite, WithEveryQAt1E12IsTheLosslessPair)
{
    const Perdite ideali{1E12, 1E12, 1E12};
    for (const Rete& rete : progetto::Progetti()) {
        const AdattamentoPerdite a = AdattamentoConPerdite(rete, ideali);
        ASSERT_TRUE(a.C1 && a.C2) << testing::PrintToString(rete);
        // The loss of 1E-12 moves them by a few thousand times that at most.
        EXPECT_NEAR(*a.C1, rete.C1, 1E-8 * rete.C1) << testing::PrintToString(rete);
        EXPECT_NEAR(*a.C2, rete.C2, 1E-8 * rete.C2) << testing::PrintToString(rete);
    }
}

struct SenzaAdattamento {
    const char* nome;
    progetto::Campi campi;
    Perdite perdite;
};

void PrintTo(const SenzaAdattamento& c, std::ostream* os) { *os << c.nome; }

class NessunAdattamento : public testing::TestWithParam<SenzaAdattamento> {};

// The lossless match exists, the lossy one nowhere: over nine decades of
// C2 no positive pair brings Zin to Rs.
TEST_P(NessunAdattamento, GivesNeitherTrimmer)
{
    const auto& caso = GetParam();
    ASSERT_TRUE(progetto::Risolvibile(caso.campi));
    const Rete rete = progetto::Risolta(caso.campi);
    ASSERT_FALSE(QualcheCoppia(rete, caso.perdite, 1E-3, 1E6, 200000));
    const AdattamentoPerdite a = AdattamentoConPerdite(rete, caso.perdite);
    EXPECT_FALSE(a.C1.has_value());
    EXPECT_FALSE(a.C2.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, NessunAdattamento,
    testing::Values(
        // Lossless, the defaults reach Rs up to about 142 ohm; a coil of Q 100
        // brings that down to about 130.
        SenzaAdattamento{"RsBeyondWhatTheLossyCoilReaches", {140, 2.71, 5.9, 6, 470, 4.58, 0}, {100, 500, 300}},
        SenzaAdattamento{"CoilOfQOne", {}, {1, 500, 300}},
        SenzaAdattamento{"AtTheGigahertz", {75, 2.71, 5.9, 0, 1296, 2, 10}, {100, 500, 300}},
        // A C2 of 0.03 pF with a Q of 300 has 12.5 ohm of its own: the only
        // pair left asks for a negative C1.
        SenzaAdattamento{"TinyTrimmersOwnLoss", {12.5, 2.71, 5.9, 0, 1296, 80, 10}, {100, 500, 300}}),
    [](const testing::TestParamInfo<SenzaAdattamento>& info) { return std::string(info.param.nome); });

TEST(AdattamentoConPerdite, StartsOnlyFromAPositivePair)
{
    for (double Rete::*trimmer : {&Rete::C1, &Rete::C2}) {
        Rete rete = progetto::Predefinita();
        rete.*trimmer = -(rete.*trimmer);
        const AdattamentoPerdite a = AdattamentoConPerdite(rete, {100, 500, 300});
        EXPECT_FALSE(a.C1.has_value());
        EXPECT_FALSE(a.C2.has_value());
    }
}

}  // namespace
