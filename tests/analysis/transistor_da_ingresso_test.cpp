#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

#include "analysis/perdite.h"
#include "analysis/rete.h"
#include "matching/calcola_c1c2.h"
#include "matching/reattanze.h"
#include "oracolo.h"
#include "oracolo_perdite.h"
#include "progetto.h"

namespace {

using analisi::Impedenza;
using analisi::PuntiRete;
using analisi::Rete;
using analisi::Stadi;
using analisi::TransistorDaIngresso;

bool Vicine(Impedenza a, Impedenza b, double relativo) { return std::abs(a - b) <= relativo * std::abs(b); }

// The ladder from a given transistor impedance, in SI with admittances.
Stadi StadiOracolo(const Rete& r, Impedenza zt, double fx)
{
    const double C = r.C == 0 ? 1E-5 : r.C;
    const auto z1 = oracolo::Parallelo(zt, oracolo::Condensatore(C, fx));
    const auto z2 = z1 + oracolo::Induttanza(r.L1, fx);
    const auto z3 = oracolo::Parallelo(z2, oracolo::Condensatore(r.C2, fx) + oracolo::Induttanza(r.Lpar, fx));
    const auto z4 = z3 + oracolo::Condensatore(r.C1, fx) + oracolo::Induttanza(r.Lpar, fx);
    return {.Transistore = zt, .ConC = z1, .ConL1 = z2, .ConC2 = z3, .Ingresso = z4};
}

// How many times the relative error of a measured Zin grows on the way back
// to Zt: each shunt branch Zb scales dZ by (Zb/(Z + Zb))², series parts not
// at all. Where a branch nearly shorts the path, as a trimmer at its
// self-resonance does, Zin carries little of the transistor.
double Amplificazione(const Rete& r, Impedenza zt, double fx)
{
    const auto stadi = StadiOracolo(r, zt, fx);
    const auto zC = oracolo::Condensatore(r.C == 0 ? 1E-5 : r.C, fx);
    const auto zC2 = oracolo::Condensatore(r.C2, fx) + oracolo::Induttanza(r.Lpar, fx);
    const auto derivata = std::pow(zC / (zt + zC), 2) * std::pow(zC2 / (stadi.ConL1 + zC2), 2);
    return std::abs(stadi.Ingresso) / std::abs(zt) / std::abs(derivata);
}

// A transistor other than the one designed for, as a real part may be.
Impedenza Reale(const Rete& r) { return {r.Ri * 1.3, r.Xi * 0.8 + 1.5}; }

const std::array<std::pair<const char*, Impedenza Stadi::*>, 5> TuttiGliStadi{{
    {"Transistore", &Stadi::Transistore},
    {"ConC", &Stadi::ConC},
    {"ConL1", &Stadi::ConL1},
    {"ConC2", &Stadi::ConC2},
    {"Ingresso", &Stadi::Ingresso},
}};

TEST(PuntiReteDaTransistore, EveryStageAgreesWithAnIndependentEvaluation)
{
    const auto progetti = progetto::Progetti();
    ASSERT_GT(progetti.size(), 100u);
    for (const Rete& rete : progetti) {
        for (double fattore : {0.5, 1.0, 2.0}) {
            const double fx = rete.f * fattore;
            const Impedenza zt = Reale(rete);
            const auto punti = PuntiRete(rete, zt, fx);
            const auto attesi = StadiOracolo(rete, zt, fx);
            for (const auto& [nome, stadio] : TuttiGliStadi) {
                EXPECT_TRUE(Vicine(punti.*stadio, attesi.*stadio, 1E-9))
                    << testing::PrintToString(rete) << " fx " << fx << " stage " << nome;
            }
        }
    }
}

TEST(PuntiReteDaTransistore, ANonFiniteTransistorLeavesNoStage)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Impedenza zt : {Impedenza(nan, 1), Impedenza(3, std::numeric_limits<double>::infinity())}) {
        const auto punti = PuntiRete(progetto::Predefinita(), zt, 470);
        EXPECT_TRUE(std::isnan(punti.Ingresso.real()) && std::isnan(punti.ConC.imag())) << zt;
    }
}

// Measure the built network with a transistor other than the designed one,
// work back to it, and retune: the trimmers must be those that match it.
TEST(TransistorDaIngresso, GivesBackTheTransistorReallyPresent)
{
    const auto progetti = progetto::Progetti();
    std::size_t ritarati = 0, nascosti = 0;
    for (const Rete& rete : progetti) {
        const Impedenza vero = Reale(rete);
        for (double fattore : {0.7, 1.0, 1.4}) {
            const double fx = rete.f * fattore;
            for (const Impedenza misura : {PuntiRete(rete, vero, fx).Ingresso, StadiOracolo(rete, vero, fx).Ingresso}) {
                const auto ritrovato = TransistorDaIngresso(rete, misura, fx);
                ASSERT_TRUE(ritrovato.has_value()) << testing::PrintToString(rete) << " fx " << fx;
                // 1E-9 wherever the network lets the transistor show; where it
                // all but hides it, as close as the rounding of Zin allows.
                const double amplificazione = Amplificazione(rete, vero, fx);
                const double tolleranza = amplificazione < 1E5 ? 1E-9 : amplificazione * 1E-14;
                EXPECT_TRUE(Vicine(*ritrovato, vero, tolleranza))
                    << testing::PrintToString(rete) << " fx " << fx << ": " << *ritrovato << " against " << vero
                    << ", error grown " << amplificazione << " times";
                nascosti += amplificazione < 1E5 ? 0 : 1;
            }
        }

        const auto ritrovato = TransistorDaIngresso(rete, PuntiRete(rete, vero, rete.f).Ingresso, rete.f);
        ASSERT_TRUE(ritrovato.has_value());
        const auto ritaratura =
            matching::CalcolaC1C2(rete.Rs, ritrovato->real(), ritrovato->imag(), rete.Lpar, rete.f, rete.L1, rete.C);
        const auto atteso = oracolo::Adattamento(rete.Rs, vero.real(), vero.imag(), rete.Lpar, rete.f, rete.L1, rete.C);
        ASSERT_EQ(ritaratura.Riuscito, atteso.has_value()) << testing::PrintToString(rete);
        if (!atteso) {
            continue;
        }
        ++ritarati;
        EXPECT_NEAR(ritaratura.C1, atteso->C1, 1E-9 * atteso->C1) << testing::PrintToString(rete);
        EXPECT_NEAR(ritaratura.C2, atteso->C2, 1E-9 * atteso->C2) << testing::PrintToString(rete);
        // And as the match itself would have solved it, knowing the transistor.
        const auto diretta = matching::CalcolaC1C2(rete.Rs, vero.real(), vero.imag(), rete.Lpar, rete.f, rete.L1, rete.C);
        EXPECT_NEAR(ritaratura.C1, diretta.C1, 1E-9 * diretta.C1) << testing::PrintToString(rete);
        EXPECT_NEAR(ritaratura.C2, diretta.C2, 1E-9 * diretta.C2) << testing::PrintToString(rete);
        Rete ritarata = rete;
        ritarata.C1 = ritaratura.C1;
        ritarata.C2 = ritaratura.C2;
        const Impedenza adattata = StadiOracolo(ritarata, vero, rete.f).Ingresso;
        EXPECT_LE(std::abs(adattata - rete.Rs), 1E-9 * rete.Rs) << testing::PrintToString(ritarata) << ": " << adattata;
    }
    EXPECT_GT(ritarati, progetti.size() / 2);
    EXPECT_LT(nascosti, progetti.size() / 50);  // only near a self-resonance
}

// The lossy ladder built in SI around a transistor, for a measurement of the
// network as built.
Impedenza IngressoConPerditeOracolo(const Rete& r, const oracolo::Q& q, Impedenza zt, double fx)
{
    const oracolo::Parti p = oracolo::PartiA(r, q, fx);
    const auto z1 = oracolo::Parallelo(zt, p.C);
    const auto z3 = oracolo::Parallelo(z1 + p.L1, p.C2 + oracolo::Induttanza(r.Lpar, fx));
    return z3 + p.C1 + oracolo::Induttanza(r.Lpar, fx);
}

TEST(TransistorDaIngressoConPerdite, GivesBackTheTransistorBehindLossyParts)
{
    const oracolo::Q q{100, 500, 300};
    std::size_t nascosti = 0, provati = 0;
    for (const Rete& rete : progetto::Progetti()) {
        const Impedenza vero = Reale(rete);
        for (double fattore : {0.7, 1.0, 1.4}) {
            const double fx = rete.f * fattore;
            const auto ritrovato = analisi::TransistorDaIngressoConPerdite(
                rete, {q.L1, q.C, q.Trimmer}, IngressoConPerditeOracolo(rete, q, vero, fx), fx);
            if (!analisi::ResistenzeDiPerdita(rete, {q.L1, q.C, q.Trimmer})) {
                EXPECT_FALSE(ritrovato.has_value());
                continue;
            }
            ASSERT_TRUE(ritrovato.has_value()) << testing::PrintToString(rete) << " fx " << fx;
            ++provati;
            // As for the ideal ladder: the losses only damp how much a branch hides.
            const double amplificazione = Amplificazione(rete, vero, fx);
            if (amplificazione < 1E5) {
                EXPECT_TRUE(Vicine(*ritrovato, vero, 1E-9))
                    << testing::PrintToString(rete) << " fx " << fx << ": " << *ritrovato << " against " << vero;
            } else {
                ++nascosti;
            }
        }
    }
    EXPECT_GT(provati, 0U);
    EXPECT_LT(nascosti, provati / 50);
}

// The ideal inverse would take the losses for part of the transistor.
TEST(TransistorDaIngressoConPerdite, DiffersFromTheIdealInverseByTheLosses)
{
    const Rete rete = progetto::Predefinita();
    const oracolo::Q q{100, 500, 300};
    const Impedenza vero(2.71, 5.9);
    const Impedenza misura = IngressoConPerditeOracolo(rete, q, vero, rete.f);
    const auto conPerdite = analisi::TransistorDaIngressoConPerdite(rete, {q.L1, q.C, q.Trimmer}, misura, rete.f);
    const auto ideale = analisi::TransistorDaIngresso(rete, misura, rete.f);
    ASSERT_TRUE(conPerdite && ideale);
    EXPECT_TRUE(Vicine(*conPerdite, vero, 1E-9)) << *conPerdite;
    EXPECT_GT(std::abs(*ideale - vero), 0.05) << *ideale;
}

TEST(TransistorDaIngressoConPerdite, EmptyForRefusedLossesOrInputs)
{
    const Rete rete = progetto::Predefinita();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(analisi::TransistorDaIngressoConPerdite(rete, {0, 500, 300}, {50, 0}, rete.f));
    EXPECT_FALSE(analisi::TransistorDaIngressoConPerdite(rete, {100, 500, 300}, {nan, 0}, rete.f));
    EXPECT_FALSE(analisi::TransistorDaIngressoConPerdite(rete, {100, 500, 300}, {50, 0}, 0));
}

TEST(TransistorDaIngresso, EmptyWhereTheShuntBranchHidesTheRest)
{
    // C1 = C2 and no Lpar: an input of C1 and C2 in series alone is what an
    // open L1 branch gives, and nothing behind it can be told.
    Rete rete = progetto::Predefinita();
    rete.Lpar = 0;
    rete.C2 = rete.C1;
    const double fx = 470;
    const Impedenza ingresso(0, 2 * matching::ReattanzaCapacita(rete.C1, fx));
    EXPECT_FALSE(TransistorDaIngresso(rete, ingresso, fx).has_value());
}

TEST(TransistorDaIngresso, EmptyForValuesThatAreNotFinite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Rete rete = progetto::Predefinita();
    EXPECT_FALSE(TransistorDaIngresso(rete, Impedenza(nan, 0), 470).has_value());
    EXPECT_FALSE(TransistorDaIngresso(rete, Impedenza(50, 0), nan).has_value());
    Rete senzaL1 = rete;
    senzaL1.L1 = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(TransistorDaIngresso(senzaL1, Impedenza(50, 0), 470).has_value());
}

}  // namespace
