// What the lossy network's functions give for inputs they cannot work with:
// an empty result of their own kind, never a figure that looks real.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "analysis/adattamento_perdite.h"
#include "analysis/banda_mezza_potenza.h"
#include "analysis/bilancio.h"
#include "analysis/perdite.h"
#include "progetto.h"

namespace {

using analisi::Perdite;
using analisi::Rete;

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The defaults make a working design, so when a case changes one value, an empty result can only
// come from that value. The Qs set the loss resistances at rete.f, while fx is the separate
// frequency at which the network is evaluated.
struct Ingressi {
    Rete rete = progetto::Predefinita();
    Perdite perdite{100, 500, 300};
    double fx = 450;
    double potenza = 1;
};

// One of the three member pointers is set and the other two are null; altro must be set whenever
// campo and q are null, because it is then dereferenced without a check.
struct CasoIngresso {
    const char* nome;
    double Rete::*campo;      // or
    double Perdite::*q;       // or
    double Ingressi::*altro;  // the one value set to
    double valore;
    // Functions that take no power would still return good figures here, so expecting them to be
    // empty would fail.
    bool soloBilancio;  // the power: BilancioPotenza alone takes it
    bool soloPunto;     // fx: IngressoConPerdite and BilancioPotenza alone take it
};

void PrintTo(const CasoIngresso& c, std::ostream* os) { *os << c.nome << " = " << c.valore; }

// Starts from the working defaults and overwrites one value: RsZero gives rete.Rs = 0 and leaves
// the Qs, fx and power as they were.
Ingressi Guasti(const CasoIngresso& c)
{
    Ingressi in;
    if (c.campo) {
        in.rete.*c.campo = c.valore;
    } else if (c.q) {
        in.perdite.*c.q = c.valore;
    } else {
        in.*c.altro = c.valore;
    }
    return in;
}

// One finite figure among the four is enough to fail, so a half-filled result does not pass as
// empty.
bool TuttoNaN(const analisi::Sollecitazione& s)
{
    return std::isnan(s.Corrente) && std::isnan(s.Tensione) && std::isnan(s.TensionePicco) && std::isnan(s.Potenza);
}

class IngressoInvalido : public testing::TestWithParam<CasoIngresso> {};

TEST_P(IngressoInvalido, GivesEachFunctionsEmptyResult)
{
    const Ingressi in = Guasti(GetParam());

    if (!GetParam().soloBilancio) {
        const auto zin = analisi::IngressoConPerdite(in.rete, in.perdite, in.fx);
        EXPECT_TRUE(std::isnan(zin.real()) && std::isnan(zin.imag())) << zin;
    }

    // Runs for every case, since this function takes all four inputs: network, Qs, fx and power.
    const auto b = analisi::BilancioPotenza(in.rete, in.perdite, in.fx, in.potenza);
    EXPECT_TRUE(std::isnan(b.PotenzaTransistor));
    // An infinite loss would not pass: isnan accepts NaN alone, which keeps invalid input distinct
    // from a network that passes no power.
    EXPECT_TRUE(std::isnan(b.PerditaInserzione) && std::isnan(b.PerditaDisadattamento) &&
                std::isnan(b.PerditaDissipativa));
    EXPECT_TRUE(TuttoNaN(b.L1) && TuttoNaN(b.C) && TuttoNaN(b.C1) && TuttoNaN(b.C2));

    // The match and the band take only the network and the Qs. With FxZero those are still the
    // defaults, for which both functions do find a result.
    if (!GetParam().soloPunto && !GetParam().soloBilancio) {
        const auto adattamento = analisi::AdattamentoConPerdite(in.rete, in.perdite);
        EXPECT_FALSE(adattamento.C1.has_value());
        EXPECT_FALSE(adattamento.C2.has_value());
        const auto banda = analisi::BandaMezzaPotenza(in.rete, in.perdite);
        EXPECT_FALSE(banda.Inferiore.has_value());
        EXPECT_FALSE(banda.Superiore.has_value());
    }
}

// The builders fill CasoIngresso by position, so the nulls and the two flags must follow its
// member order.
CasoIngresso Campo(const char* nome, double Rete::*campo, double valore)
{
    return {nome, campo, nullptr, nullptr, valore, false, false};
}
CasoIngresso Fattore(const char* nome, double Perdite::*q, double valore)
{
    return {nome, nullptr, q, nullptr, valore, false, false};
}
CasoIngresso Frequenza(const char* nome, double valore)
{
    return {nome, nullptr, nullptr, &Ingressi::fx, valore, false, true};
}
CasoIngresso Potenza(const char* nome, double valore)
{
    return {nome, nullptr, nullptr, &Ingressi::potenza, valore, true, false};
}

// An infinite Q is refused rather than read as lossless; nearly ideal parts need a large finite Q.
// Each nome becomes part of a GoogleTest name, so it must be unique here and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casi, IngressoInvalido,
    testing::Values(
        Campo("RsNaN", &Rete::Rs, NaN), Campo("RsZero", &Rete::Rs, 0), Campo("RsNegative", &Rete::Rs, -50),
        Campo("RiInfinite", &Rete::Ri, Inf), Campo("RiZero", &Rete::Ri, 0), Campo("RiNegative", &Rete::Ri, -2.71),
        Campo("XiNaN", &Rete::Xi, NaN), Campo("LparInfinite", &Rete::Lpar, Inf), Campo("FrequencyNaN", &Rete::f, NaN),
        Campo("FrequencyZero", &Rete::f, 0), Campo("FrequencyNegative", &Rete::f, -470),
        Campo("L1Infinite", &Rete::L1, -Inf), Campo("CInfinite", &Rete::C, Inf), Campo("C1NaN", &Rete::C1, NaN),
        Campo("C2Infinite", &Rete::C2, Inf),
        // A trimmer of 0 pF has an infinite reactance, and so an infinite loss.
        Campo("C1Zero", &Rete::C1, 0), Campo("C2Zero", &Rete::C2, 0),
        Fattore("QL1Zero", &Perdite::QL1, 0), Fattore("QL1Negative", &Perdite::QL1, -100),
        Fattore("QL1NaN", &Perdite::QL1, NaN), Fattore("QCZero", &Perdite::QC, 0),
        Fattore("QCInfinite", &Perdite::QC, Inf), Fattore("QTrimmerNegative", &Perdite::QTrimmer, -300),
        Fattore("QTrimmerInfinite", &Perdite::QTrimmer, Inf), Fattore("QTrimmerNaN", &Perdite::QTrimmer, NaN),
        Frequenza("FxNaN", NaN), Frequenza("FxInfinite", Inf), Frequenza("FxZero", 0), Frequenza("FxNegative", -450),
        Potenza("PowerZero", 0), Potenza("PowerNegative", -1), Potenza("PowerNaN", NaN),
        Potenza("PowerInfinite", Inf)),
    [](const testing::TestParamInfo<CasoIngresso>& info) { return std::string(info.param.nome); });

// The valid neighbours of the cases above give figures: what is refused is
// the bad value, not the design.
TEST(IngressoInvalido, TheDesignItselfWorks)
{
    const Ingressi in;
    const auto b = analisi::BilancioPotenza(in.rete, in.perdite, in.fx, in.potenza);
    // isfinite rules out infinity as well as NaN, so this asks for more than the opposite of the
    // checks above.
    EXPECT_TRUE(std::isfinite(b.PotenzaTransistor) && std::isfinite(b.PerditaDissipativa));
    EXPECT_TRUE(analisi::AdattamentoConPerdite(in.rete, in.perdite).C1.has_value());
    EXPECT_TRUE(analisi::BandaMezzaPotenza(in.rete, in.perdite).Inferiore.has_value());
}

}  // namespace
