#include <gtest/gtest.h>

#include <complex>
#include <vector>

#include "analysis/ritaratura.h"
#include "oracolo.h"
#include "oracolo_perdite.h"
#include "progetto.h"

namespace {

using analisi::Impedenza;
using analisi::Rete;
using analisi::Verso;

// Zin of the built network around a given transistor, in SI with admittances.
Impedenza IngressoOracolo(const Rete& r, Impedenza zt, double fx)
{
    const auto z1 = oracolo::Parallelo(zt, oracolo::Condensatore(r.C == 0 ? 1E-5 : r.C, fx));
    const auto z2 = z1 + oracolo::Induttanza(r.L1, fx);
    const auto z3 = oracolo::Parallelo(z2, oracolo::Condensatore(r.C2, fx) + oracolo::Induttanza(r.Lpar, fx));
    return z3 + oracolo::Condensatore(r.C1, fx) + oracolo::Induttanza(r.Lpar, fx);
}

// What a VNA referred to R saves for that network, at f and either side of it.
touchstone::Dati Misura(const Rete& r, Impedenza zt, double R, int porte)
{
    touchstone::Dati dati{.Porte = porte, .Riferimento = R, .Frequenze = {}, .S = {}};
    for (double fattore : {0.9, 1.0, 1.1}) {
        const double fx = r.f * fattore;
        const Impedenza z = IngressoOracolo(r, zt, fx);
        dati.Frequenze.push_back(fx);
        // A 2-port's other parameters play no part: port 1 is the network.
        const std::complex<double> altro = porte == 2 ? std::complex<double>(0.3, -0.2) : 0.0;
        dati.S.push_back({(z - R) / (z + R), altro, altro, altro});
    }
    return dati;
}

// The same network as built with lossy parts: each with its series loss
// resistance, found at the design's f from its Q there.
Impedenza IngressoConPerditeOracolo(const Rete& r, const oracolo::Q& q, Impedenza zt, double fx)
{
    const oracolo::Parti p = oracolo::PartiA(r, q, fx);
    const auto z3 = oracolo::Parallelo(oracolo::Parallelo(zt, p.C) + p.L1, p.C2 + oracolo::Induttanza(r.Lpar, fx));
    return z3 + p.C1 + oracolo::Induttanza(r.Lpar, fx);
}

bool Vicine(Impedenza a, Impedenza b, double relativo) { return std::abs(a - b) <= relativo * std::abs(b); }

struct Caso {
    double R;
    int porte;
};

class RitaraDaMisura : public testing::TestWithParam<Caso> {};

// A transistor other than the one designed for, measured in the built
// network: the retuning must find it, and the trimmers that match it.
TEST_P(RitaraDaMisura, FindsTheRealTransistorAndTheTrimmersThatMatchIt)
{
    const auto [R, porte] = GetParam();
    int ritarati = 0;
    for (const Rete& rete : progetto::Progetti()) {
        const Impedenza vero(rete.Ri * 1.3, rete.Xi * 0.8 + 1.5);
        const auto r = analisi::RitaraDaMisura(rete, Misura(rete, vero, R, porte));
        ASSERT_TRUE(r.has_value()) << testing::PrintToString(rete);
        EXPECT_TRUE(Vicine(r->Ingresso, IngressoOracolo(rete, vero, rete.f), 1E-12)) << testing::PrintToString(rete);
        // The network may hide the transistor where a trimmer nearly resonates;
        // the bound is loose enough for those, far below anything shown.
        EXPECT_TRUE(Vicine(r->ZiReale, vero, 1E-7)) << testing::PrintToString(rete) << ": " << r->ZiReale;
        const auto atteso = oracolo::Adattamento(rete.Rs, vero.real(), vero.imag(), rete.Lpar, rete.f, rete.L1, rete.C);
        ASSERT_EQ(r->Adattamento.Riuscito, atteso.has_value()) << testing::PrintToString(rete);
        if (!atteso) {
            EXPECT_EQ(r->VariazioneC1, 0);
            EXPECT_EQ(r->VersoC2, Verso::Invariato);
            continue;
        }
        ++ritarati;
        EXPECT_NEAR(r->Adattamento.C1, atteso->C1, 1E-6 * atteso->C1) << testing::PrintToString(rete);
        EXPECT_NEAR(r->Adattamento.C2, atteso->C2, 1E-6 * atteso->C2) << testing::PrintToString(rete);
        EXPECT_NEAR(r->VariazioneC1, atteso->C1 - rete.C1, 1E-6 * atteso->C1);
        EXPECT_NEAR(r->VariazioneC2, atteso->C2 - rete.C2, 1E-6 * atteso->C2);
        // The transistor differs by far more than a millionth: every trimmer moves.
        EXPECT_EQ(r->VersoC1, atteso->C1 > rete.C1 ? Verso::Aumentare : Verso::Diminuire);
        EXPECT_EQ(r->VersoC2, atteso->C2 > rete.C2 ? Verso::Aumentare : Verso::Diminuire);
    }
    EXPECT_GT(ritarati, 100);
}

INSTANTIATE_TEST_SUITE_P(Riferimenti, RitaraDaMisura,
                         testing::Values(Caso{50, 1}, Caso{75, 1}, Caso{50, 2}));

TEST(RitaraDaMisuraDelProgetto, TheDesignedTransistorAsksForNoChangeWorthShowing)
{
    const Rete rete = progetto::Predefinita();
    const auto r = analisi::RitaraDaMisura(rete, Misura(rete, {rete.Ri, rete.Xi}, 50, 1));
    ASSERT_TRUE(r.has_value());
    ASSERT_TRUE(r->Adattamento.Riuscito);
    EXPECT_NEAR(r->VariazioneC1, 0, 1E-9 * rete.C1);
    EXPECT_NEAR(r->VariazioneC2, 0, 1E-9 * rete.C2);
    EXPECT_EQ(r->VersoC1, Verso::Invariato);
    EXPECT_EQ(r->VersoC2, Verso::Invariato);
}

// The defaults' network built with QL1 100, QC 500, QTrimmer 300 around a
// transistor other than the designed one, and measured: the lossy retuning
// finds that transistor, and trimmers that bring the lossy Zin to Rs.
TEST(RitaraDaMisuraConPerdite, FindsTheTransistorBehindTheLossesAndMatchesIt)
{
    const Rete rete = progetto::Predefinita();
    const oracolo::Q q{100, 500, 300};
    const Impedenza vero(3.2, 6.8);
    touchstone::Dati misura{.Porte = 1, .Riferimento = 50, .Frequenze = {}, .S = {}};
    for (double fattore : {0.9, 1.0, 1.1}) {
        const Impedenza z = IngressoConPerditeOracolo(rete, q, vero, rete.f * fattore);
        misura.Frequenze.push_back(rete.f * fattore);
        misura.S.push_back({(z - 50.0) / (z + 50.0), 0.0, 0.0, 0.0});
    }
    const auto r = analisi::RitaraDaMisura(rete, {q.L1, q.C, q.Trimmer}, misura);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(Vicine(r->ZiReale, vero, 1E-9)) << r->ZiReale;
    ASSERT_TRUE(r->Adattamento.Riuscito);
    // The retuned trimmers carry the loss of their own values, found at f.
    Rete ritarata = rete;
    ritarata.C1 = r->Adattamento.C1;
    ritarata.C2 = r->Adattamento.C2;
    const Impedenza adattata = IngressoConPerditeOracolo(ritarata, q, vero, rete.f);
    EXPECT_LE(std::abs(adattata - rete.Rs), 1E-8 * rete.Rs) << adattata;
    EXPECT_NEAR(r->Adattamento.Rin, adattata.real(), 1E-8 * rete.Rs);
    EXPECT_NEAR(r->VariazioneC1, ritarata.C1 - rete.C1, 1E-12);
    EXPECT_EQ(r->VersoC1, ritarata.C1 > rete.C1 ? Verso::Aumentare : Verso::Diminuire);
    EXPECT_EQ(r->VersoC2, ritarata.C2 > rete.C2 ? Verso::Aumentare : Verso::Diminuire);
    // Not the lossless retuning: the losses moved the trimmers.
    const auto ideale = analisi::RitaraDaMisura(rete, misura);
    ASSERT_TRUE(ideale && ideale->Adattamento.Riuscito);
    EXPECT_GT(std::abs(ideale->Adattamento.C1 - r->Adattamento.C1), 1E-3);
}

TEST(RitaraDaMisuraConPerdite, EmptyForLossesTheNetworkCannotTake)
{
    const Rete rete = progetto::Predefinita();
    EXPECT_FALSE(analisi::RitaraDaMisura(rete, {0, 500, 300}, Misura(rete, {3, 7}, 50, 1)).has_value());
}

TEST(RitaraDaMisuraDelProgetto, EmptyWhereTheMeasurementDoesNotReachF)
{
    Rete rete = progetto::Predefinita();
    const auto misura = Misura(rete, {3, 7}, 50, 1);
    for (double f : {rete.f * 0.8, rete.f * 1.2}) {
        rete.f = f;
        EXPECT_FALSE(analisi::RitaraDaMisura(rete, misura).has_value()) << f;
    }
}

}  // namespace
