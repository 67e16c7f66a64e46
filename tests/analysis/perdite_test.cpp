#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <ostream>
#include <vector>

#include "analysis/adattamento_perdite.h"
#include "analysis/bilancio.h"
#include "analysis/perdite.h"
#include "analysis/rete.h"
#include "oracolo_perdite.h"
#include "progetto.h"

namespace {

using analisi::Bilancio;
using analisi::BilancioPotenza;
using analisi::Impedenza;
using analisi::IngressoConPerdite;
using analisi::Perdite;
using analisi::Rete;
using analisi::Sollecitazione;

constexpr double Fattori[] = {1 / 3.0, 0.8, 1.0, 1.3, 4.0};  // fx over f

bool Vicine(Impedenza a, Impedenza b, double relativo) { return std::abs(a - b) <= relativo * std::abs(b); }
bool Vicini(double a, double b, double relativo) { return std::fabs(a - b) <= relativo * std::fabs(b); }

// With parts this good the losses are 1E-12 of each reactance. The sharpest
// transformations here (C1 of 0.013 pF at 1296 MHz against Rs 50) magnify
// that about 6000 times, so the lossy figures are held to the lossless ones
// within 1E-8: of Zin, and of the available power.
const Perdite Ideali{1E12, 1E12, 1E12};
constexpr double Trascurabile = 1E-8;

TEST(IngressoConPerdite, WithEveryQAt1E12IsTheLosslessZin)
{
    const auto progetti = progetto::Progetti();
    ASSERT_GT(progetti.size(), 100u);
    for (const Rete& rete : progetti) {
        for (double fattore : Fattori) {
            const double fx = rete.f * fattore;
            const Impedenza lossless = analisi::PuntiRete(rete, fx).Ingresso;
            EXPECT_TRUE(Vicine(IngressoConPerdite(rete, Ideali, fx), lossless, Trascurabile))
                << testing::PrintToString(rete) << " fx " << fx << ": " << IngressoConPerdite(rete, Ideali, fx)
                << " against " << lossless;
        }
    }
}

// A lossless network passes on all the power it takes: the transistor gets
// P·(1 − |Γ|²), and nothing is dissipated. The losses in dB are compared as
// the shares of the power they stand for.
TEST(BilancioPotenza, WithEveryQAt1E12IsTheLosslessBalance)
{
    const auto progetti = progetto::Progetti();
    for (const Rete& rete : progetti) {
        for (double fattore : Fattori) {
            const double fx = rete.f * fattore;
            const Impedenza zin = analisi::PuntiRete(rete, fx).Ingresso;
            const double presa = 1 - std::norm(zin - rete.Rs) / std::norm(zin + rete.Rs);
            const double P = 2;
            const Bilancio b = BilancioPotenza(rete, Ideali, fx, P);
            const auto dove = testing::PrintToString(rete) + " fx " + testing::PrintToString(fx);
            EXPECT_NEAR(b.PotenzaTransistor, P * presa, Trascurabile * P) << dove;
            EXPECT_NEAR(std::pow(10, -b.PerditaInserzione / 10), presa, Trascurabile) << dove;
            EXPECT_NEAR(std::pow(10, -b.PerditaDisadattamento / 10), presa, Trascurabile) << dove;
            EXPECT_NEAR(b.L1.Potenza + b.C.Potenza + b.C1.Potenza + b.C2.Potenza, 0, Trascurabile * P) << dove;
        }
    }
}

// With no resistance at all the lossy ladder is PuntiRete itself, step for step.
TEST(ScalaConPerdite, WithNoResistanceIsPuntiReteExactly)
{
    const analisi::ResistenzePerdita nessuna{0, 0, 0, 0};
    for (const Rete& rete : {progetto::Predefinita(), progetto::Dimensionata()}) {
        for (double fx : {300.0, 470.0, 700.0}) {
            const auto scala =
                analisi::ScalaConPerdite(rete, nessuna, analisi::TransistoreDaiCampi(rete, fx), fx).Impedenze;
            const auto punti = analisi::PuntiRete(rete, fx);
            EXPECT_EQ(scala.Transistore, punti.Transistore);
            EXPECT_EQ(scala.ConC, punti.ConC);
            EXPECT_EQ(scala.ConL1, punti.ConL1);
            EXPECT_EQ(scala.ConC2, punti.ConC2);
            EXPECT_EQ(scala.Ingresso, punti.Ingresso);
        }
    }
}

struct InsiemePerdite {
    const char* nome;
    Perdite perdite;
};

void PrintTo(const InsiemePerdite& i, std::ostream* os) { *os << i.nome; }

class ConPerdite : public testing::TestWithParam<InsiemePerdite> {};

oracolo::Q Oracolo(const Perdite& p) { return {p.QL1, p.QC, p.QTrimmer}; }

void ControllaParte(const std::string& dove, const char* nome, const Sollecitazione& s, std::complex<double> i,
                    std::complex<double> v, double R)
{
    EXPECT_TRUE(Vicini(s.Corrente, std::abs(i), 1E-9)) << dove << " " << nome << " current " << s.Corrente;
    EXPECT_TRUE(Vicini(s.Tensione, std::abs(v), 1E-9)) << dove << " " << nome << " voltage " << s.Tensione;
    EXPECT_TRUE(Vicini(s.TensionePicco, std::sqrt(2.0) * std::abs(v), 1E-9)) << dove << " " << nome << " peak";
    EXPECT_TRUE(Vicini(s.Potenza, std::norm(i) * R, 1E-9)) << dove << " " << nome << " power " << s.Potenza;
}

// Zin, every current, voltage and power against the nodal solution of the
// same circuit, at and well away from f.
TEST_P(ConPerdite, EveryFigureAgreesWithTheNodalSolution)
{
    const Perdite perdite = GetParam().perdite;
    const auto progetti = progetto::Progetti();
    for (const Rete& rete : progetti) {
        const oracolo::Resistenze R = oracolo::Resistenza(rete, Oracolo(perdite));
        for (double fattore : Fattori) {
            const double fx = rete.f * fattore;
            const double P = 3;
            const auto attesa = oracolo::Risolvi(rete, Oracolo(perdite), fx, P);
            const auto dove = testing::PrintToString(rete) + " fx " + testing::PrintToString(fx);
            EXPECT_TRUE(Vicine(IngressoConPerdite(rete, perdite, fx), attesa.Ingresso, 1E-9))
                << dove << ": " << IngressoConPerdite(rete, perdite, fx) << " against " << attesa.Ingresso;
            const Bilancio b = BilancioPotenza(rete, perdite, fx, P);
            EXPECT_TRUE(Vicini(b.PotenzaTransistor, attesa.Transistore, 1E-9)) << dove;
            // The losses in dB are compared as the powers they stand for.
            EXPECT_TRUE(Vicini(P * std::pow(10, -b.PerditaInserzione / 10), attesa.Transistore, 1E-9)) << dove;
            EXPECT_TRUE(Vicini(P * std::pow(10, -b.PerditaDisadattamento / 10), attesa.Assorbita, 1E-9)) << dove;
            EXPECT_TRUE(Vicini(std::pow(10, -b.PerditaDissipativa / 10), attesa.Transistore / attesa.Assorbita, 1E-9))
                << dove;
            ControllaParte(dove, "L1", b.L1, attesa.Correnti[0], attesa.Tensioni[0], R.L1);
            ControllaParte(dove, "C", b.C, attesa.Correnti[1], attesa.Tensioni[1], R.C);
            ControllaParte(dove, "C1", b.C1, attesa.Correnti[2], attesa.Tensioni[2], R.C1);
            ControllaParte(dove, "C2", b.C2, attesa.Correnti[3], attesa.Tensioni[3], R.C2);
        }
    }
}

// What the transistor gets, what the parts burn and what is sent back make
// up the available power, whatever the power and however lossy the parts.
TEST_P(ConPerdite, PowersAddUpToTheAvailableOne)
{
    const Perdite perdite = GetParam().perdite;
    const auto progetti = progetto::Progetti();
    for (const Rete& rete : progetti) {
        for (double fattore : Fattori) {
            const double fx = rete.f * fattore;
            const Impedenza zin = IngressoConPerdite(rete, perdite, fx);
            const double gamma2 = std::norm(zin - rete.Rs) / std::norm(zin + rete.Rs);
            for (double P : {1E-3, 1.0, 1E3}) {
                const Bilancio b = BilancioPotenza(rete, perdite, fx, P);
                const double somma =
                    b.PotenzaTransistor + b.L1.Potenza + b.C.Potenza + b.C1.Potenza + b.C2.Potenza + P * gamma2;
                EXPECT_TRUE(Vicini(somma, P, 1E-9))
                    << testing::PrintToString(rete) << " fx " << fx << " P " << P << ": " << somma;
                EXPECT_GT(b.L1.Potenza + b.C.Potenza + b.C1.Potenza + b.C2.Potenza, 0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Parti, ConPerdite,
                         testing::Values(InsiemePerdite{"Typical", {100, 500, 300}},
                                         InsiemePerdite{"Poor", {20, 60, 40}},
                                         InsiemePerdite{"QOfOne", {1, 1, 1}}),
                         [](const testing::TestParamInfo<InsiemePerdite>& info) { return std::string(info.param.nome); });

// At a perfect match with nearly ideal parts, 1 − |Γ|² and G_T sit at the
// last bit below 1, where rounding could tip a loss below 0 dB.
TEST(BilancioPotenza, NoLossIsEverNegative)
{
    for (double Q : {1E6, 1E9, 1E12, 1E15}) {
        const Perdite perdite{Q, Q, Q};
        for (Rete rete : progetto::Progetti()) {
            const auto a = analisi::AdattamentoConPerdite(rete, perdite);
            ASSERT_TRUE(a.C1 && a.C2);
            rete.C1 = *a.C1;
            rete.C2 = *a.C2;
            for (double fattore : {0.999, 1.0, 1.001}) {
                const Bilancio b = BilancioPotenza(rete, perdite, rete.f * fattore, 1);
                const auto dove = testing::PrintToString(rete) + " Q " + testing::PrintToString(Q);
                EXPECT_GE(b.PerditaDisadattamento, 0) << dove;
                EXPECT_GE(b.PerditaInserzione, 0) << dove;
                EXPECT_GE(b.PerditaDissipativa, 0) << dove;
            }
        }
    }
}

TEST(BilancioPotenza, CurrentsGrowAsTheSquareRootOfThePowerAndLossesInDbStay)
{
    const Rete rete = progetto::Predefinita();
    const Perdite perdite{100, 500, 300};
    const Bilancio uno = BilancioPotenza(rete, perdite, 470, 1);
    const Bilancio dieci = BilancioPotenza(rete, perdite, 470, 10);
    EXPECT_TRUE(Vicini(dieci.PotenzaTransistor, 10 * uno.PotenzaTransistor, 1E-12));
    EXPECT_TRUE(Vicini(dieci.L1.Corrente, std::sqrt(10.0) * uno.L1.Corrente, 1E-12));
    EXPECT_TRUE(Vicini(dieci.C2.Tensione, std::sqrt(10.0) * uno.C2.Tensione, 1E-12));
    EXPECT_TRUE(Vicini(dieci.C1.Potenza, 10 * uno.C1.Potenza, 1E-12));
    EXPECT_NEAR(dieci.PerditaInserzione, uno.PerditaInserzione, 1E-12);
    EXPECT_NEAR(dieci.PerditaDissipativa, uno.PerditaDissipativa, 1E-12);
}

// A trimmer's loss follows its own capacitance: doubling C2 halves its
// reactance at f and so its resistance.
TEST(ResistenzeDiPerdita, FollowEachPartsOwnReactanceAtF)
{
    Rete rete = progetto::Predefinita();
    const Perdite perdite{100, 500, 300};
    const auto prima = analisi::ResistenzeDiPerdita(rete, perdite);
    rete.C2 *= 2;
    const auto dopo = analisi::ResistenzeDiPerdita(rete, perdite);
    ASSERT_TRUE(prima && dopo);
    EXPECT_DOUBLE_EQ(dopo->C2, prima->C2 / 2);
    EXPECT_EQ(dopo->C1, prima->C1);
    EXPECT_EQ(dopo->L1, prima->L1);
    // Each is the part's reactance at f over its Q.
    const auto R = oracolo::Resistenza(progetto::Predefinita(), {100, 500, 300});
    EXPECT_DOUBLE_EQ(prima->L1, R.L1);
    EXPECT_DOUBLE_EQ(prima->C, R.C);
    EXPECT_DOUBLE_EQ(prima->C1, R.C1);
    EXPECT_DOUBLE_EQ(prima->C2, R.C2);
}

}  // namespace
