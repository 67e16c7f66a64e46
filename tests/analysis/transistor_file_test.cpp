#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "analysis/transistor_file.h"
#include "touchstone/touchstone.h"

namespace {

using analisi::Impedenza;
using Complesso = std::complex<double>;

touchstone::Dati Dati(const std::string& testo)
{
    auto esito = touchstone::Leggi(testo, 0);
    if (const auto* errore = std::get_if<touchstone::Errore>(&esito)) {
        ADD_FAILURE() << errore->Frase;
        return {};
    }
    return std::get<touchstone::Dati>(esito);
}

// Two-ports as makers publish them, at one frequency each (degrees, R 50).
// The first is the GaAs FET at 4 GHz of Pozar's "Microwave Engineering"
// example of a maximum-gain design: K = 1.195, |Δ| = 0.488, Γ_MS = 0.872∠123°.
const std::string FetPozar = "# GHz S MA R 50\n4 0.72 -116 2.60 76 0.03 57 0.73 -54\n";
const std::string FetPotenzialmenteInstabile = "# GHz S MA R 50\n1.9 0.869 -159 4.250 61 0.031 -9 0.507 -117\n";
const std::string BjtStabile = "# GHz S MA R 50\n1.9 0.61 165 3.72 59 0.05 42 0.45 -48\n";
// K > 1 alone is not enough: here |Δ| > 1.
const std::string DeltaOltreUno = "# GHz S MA R 50\n1 0.5 -180 4 0 0.3 60 0.5 30\n";

struct Parametri {
    Complesso S11, S12, S21, S22;
};

Parametri DaDati(const touchstone::Dati& d) { return {d.S[0][0], d.S[0][1], d.S[0][2], d.S[0][3]}; }

// Zin of the 2-port with its output on R, through its Z matrix:
// Z = R(1 + S)(1 − S)⁻¹, Zin = Z11 − Z12·Z21/(Z22 + R). No step is shared
// with R(1 + S11)/(1 − S11).
Complesso ZinDaMatriceZ(const Parametri& s, double R)
{
    const Complesso a11 = 1.0 - s.S11, a12 = -s.S12, a21 = -s.S21, a22 = 1.0 - s.S22;  // 1 − S
    const Complesso det = a11 * a22 - a12 * a21;
    const Complesso i11 = a22 / det, i12 = -a12 / det, i21 = -a21 / det, i22 = a11 / det;
    const Complesso b11 = 1.0 + s.S11, b12 = s.S12, b21 = s.S21, b22 = 1.0 + s.S22;  // 1 + S
    const Complesso z11 = R * (b11 * i11 + b12 * i21), z12 = R * (b11 * i12 + b12 * i22);
    const Complesso z21 = R * (b21 * i11 + b22 * i21), z22 = R * (b21 * i12 + b22 * i22);
    return z11 - z12 * z21 / (z22 + R);
}

// Γ_in and Γ_out of the 2-port with the other port on ΓL or ΓS.
Complesso GammaIngresso(const Parametri& s, Complesso gammaL) { return s.S11 + s.S12 * s.S21 * gammaL / (1.0 - s.S22 * gammaL); }
Complesso GammaUscita(const Parametri& s, Complesso gammaS) { return s.S22 + s.S12 * s.S21 * gammaS / (1.0 - s.S11 * gammaS); }

// μ as Edwards and Sinsky define it: the distance from the chart's centre to
// the nearest load for which |Γ_in| = 1. Those loads are
// ΓL = (Γ − S11)/(S22·Γ − Δ) for Γ on the unit circle: sampled, then refined.
double MuGeometrico(const Parametri& s)
{
    const Complesso delta = s.S11 * s.S22 - s.S12 * s.S21;
    const auto distanza = [&](double fi) {
        const Complesso gamma = std::polar(1.0, fi);
        return std::abs((gamma - s.S11) / (s.S22 * gamma - delta));
    };
    constexpr int passi = 100000;
    const double passo = 2 * std::numbers::pi / passi;
    int migliore = 0;
    for (int i = 1; i < passi; ++i) {
        if (distanza(i * passo) < distanza(migliore * passo)) {
            migliore = i;
        }
    }
    double a = (migliore - 1) * passo, b = (migliore + 1) * passo;
    for (int i = 0; i < 200; ++i) {
        const double m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
        if (distanza(m1) < distanza(m2)) {
            b = m2;
        } else {
            a = m1;
        }
    }
    return distanza((a + b) / 2);
}

struct CasoDuePorte {
    const char* nome;
    const std::string* testo;
    // From scikit-rf 0.15.4 on the same file, worked out once:
    // Network.stability, |S11·S22 − S12·S21| and Network.s11.z.
    double K, moduloDelta;
    Complesso zin;
    bool adattabile;  // K > 1 and |Δ| < 1
};

void PrintTo(const CasoDuePorte& c, std::ostream* os) { *os << c.nome; }

class DuePorte : public testing::TestWithParam<CasoDuePorte> {};

TEST_P(DuePorte, InputImpedanceWithTheOutputOnTheReference)
{
    const auto& c = GetParam();
    const auto dati = Dati(*c.testo);
    const auto zi = analisi::ImpedenzaIngresso(dati, dati.Frequenze[0]);
    ASSERT_TRUE(zi.has_value());
    EXPECT_LE(std::abs(*zi - c.zin), 1E-12 * std::abs(c.zin)) << *zi << " against scikit-rf " << c.zin;
    const Complesso oracolo = ZinDaMatriceZ(DaDati(dati), dati.Riferimento);
    EXPECT_LE(std::abs(*zi - oracolo), 1E-12 * std::abs(oracolo)) << *zi << " against " << oracolo;
}

TEST_P(DuePorte, StabilityFactors)
{
    const auto& c = GetParam();
    const auto dati = Dati(*c.testo);
    const auto stabilita = analisi::StabilitaA(dati, dati.Frequenze[0]);
    ASSERT_TRUE(stabilita.has_value());
    EXPECT_NEAR(stabilita->K, c.K, 1E-12 * c.K);
    EXPECT_NEAR(stabilita->ModuloDelta, c.moduloDelta, 1E-12 * c.moduloDelta);
    EXPECT_NEAR(stabilita->Mu, MuGeometrico(DaDati(dati)), 1E-9);
    // Both tests of unconditional stability must agree.
    EXPECT_EQ(stabilita->Mu > 1, c.adattabile);
}

TEST_P(DuePorte, SimultaneousMatchConjugatesBothPorts)
{
    const auto& c = GetParam();
    const auto dati = Dati(*c.testo);
    const auto zi = analisi::ImpedenzaAdattamentoSimultaneo(dati, dati.Frequenze[0]);
    ASSERT_EQ(zi.has_value(), c.adattabile);
    if (!zi) {
        return;
    }
    // The source the match presents is conj(Zi); with the load that
    // conjugates the output, the input must then be conjugated too.
    const double R = dati.Riferimento;
    const Complesso sorgente = std::conj(*zi);
    const Complesso gammaS = (sorgente - R) / (sorgente + R);
    ASSERT_LT(std::abs(gammaS), 1);
    const Parametri s = DaDati(dati);
    const Complesso gammaL = std::conj(GammaUscita(s, gammaS));
    ASSERT_LT(std::abs(gammaL), 1);
    EXPECT_LE(std::abs(gammaS - std::conj(GammaIngresso(s, gammaL))), 1E-12) << gammaS;
}

INSTANTIATE_TEST_SUITE_P(
    Transistori, DuePorte,
    testing::Values(CasoDuePorte{"FetOfPozarsExample", &FetPozar, 1.1947592616576406, 0.48752686574033216,
                                 {11.20180035660303, -30.103987779109687}, true},
                    CasoDuePorte{"PotentiallyUnstableFet", &FetPotenzialmenteInstabile, 0.3825748331995004,
                                 0.33618219546559625, {3.6243194508527443, -9.21987019434196}, false},
                    CasoDuePorte{"StableBjt", &BjtStabile, 1.1752364870455765, 0.10857243287757026,
                                 {12.309208695932318, 6.190072179633058}, true}),
    [](const testing::TestParamInfo<CasoDuePorte>& info) { return std::string(info.param.nome); });

TEST(DuePorte, PublishedFiguresOfPozarsExample)
{
    const auto dati = Dati(FetPozar);
    const auto stabilita = analisi::StabilitaA(dati, 4000);
    ASSERT_TRUE(stabilita.has_value());
    EXPECT_NEAR(stabilita->K, 1.195, 0.0005);
    EXPECT_NEAR(stabilita->ModuloDelta, 0.488, 0.0005);
    const auto zi = analisi::ImpedenzaAdattamentoSimultaneo(dati, 4000);
    ASSERT_TRUE(zi.has_value());
    const Complesso sorgente = std::conj(*zi);
    const Complesso gammaMS = (sorgente - 50.0) / (sorgente + 50.0);
    EXPECT_NEAR(std::abs(gammaMS), 0.872, 0.0005);
    EXPECT_NEAR(std::arg(gammaMS) * 180 / std::numbers::pi, 123, 0.5);
}

TEST(DuePorte, KAboveOneWithDeltaAboveOneHasNoSimultaneousMatch)
{
    const auto dati = Dati(DeltaOltreUno);
    const auto stabilita = analisi::StabilitaA(dati, 1000);
    ASSERT_TRUE(stabilita.has_value());
    EXPECT_GT(stabilita->K, 1);
    EXPECT_GT(stabilita->ModuloDelta, 1);
    EXPECT_LT(stabilita->Mu, 1);
    EXPECT_NEAR(stabilita->Mu, MuGeometrico(DaDati(dati)), 1E-9);
    EXPECT_FALSE(analisi::ImpedenzaAdattamentoSimultaneo(dati, 1000).has_value());
}

TEST(DuePorte, UnilateralHasNoStabilityFactor)
{
    const auto dati = Dati("# MHz S RI R 50\n100 0.5 0.1 3 1 0 0 0.4 -0.2\n");
    EXPECT_FALSE(analisi::StabilitaA(dati, 100).has_value());
    EXPECT_FALSE(analisi::ImpedenzaAdattamentoSimultaneo(dati, 100).has_value());
    EXPECT_TRUE(analisi::ImpedenzaIngresso(dati, 100).has_value());
}

TEST(UnaPorta, HasAnInputImpedanceAndNoStability)
{
    // S11 = 0.2 on 75 ohm: 75·1.2/0.8; S11 = j: 75·(1 + j)/(1 − j) = 75j.
    const auto dati = Dati("# MHz S RI R 75\n100 0.2 0\n200 0 1\n");
    const auto a = analisi::ImpedenzaIngresso(dati, 100), b = analisi::ImpedenzaIngresso(dati, 200);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->real(), 112.5, 1E-12);
    EXPECT_NEAR(a->imag(), 0, 1E-12);
    EXPECT_NEAR(b->real(), 0, 1E-12);
    EXPECT_NEAR(b->imag(), 75, 1E-12);
    EXPECT_FALSE(analisi::StabilitaA(dati, 100).has_value());
    EXPECT_FALSE(analisi::ImpedenzaAdattamentoSimultaneo(dati, 100).has_value());
}

TEST(UnaPorta, BetweenDataPointsTheImpedanceOfTheBlendedS11)
{
    // S11 blends to 0.1 + 0.5j halfway: 50·(1.1 + 0.5j)/(0.9 − 0.5j).
    const auto dati = Dati("# MHz S RI R 50\n100 0.2 0\n200 0 1\n");
    const auto zi = analisi::ImpedenzaIngresso(dati, 150);
    ASSERT_TRUE(zi.has_value());
    const Complesso atteso = 50.0 * Complesso(1.1, 0.5) / Complesso(0.9, -0.5);
    EXPECT_LE(std::abs(*zi - atteso), 1E-12 * std::abs(atteso));
}

TEST(UnaPorta, OpenCircuitHasNoImpedance)
{
    const auto dati = Dati("# MHz S RI R 50\n100 1 0\n");
    EXPECT_FALSE(analisi::ImpedenzaIngresso(dati, 100).has_value());
}

TEST(ZiDalFile, FollowsTheChoiceAndStopsWithTheData)
{
    const auto dati = Dati(BjtStabile);
    EXPECT_EQ(analisi::ZiDalFile(dati, analisi::SceltaZi::UscitaChiusaSuR, 1900), analisi::ImpedenzaIngresso(dati, 1900));
    EXPECT_EQ(analisi::ZiDalFile(dati, analisi::SceltaZi::AdattamentoSimultaneo, 1900),
              analisi::ImpedenzaAdattamentoSimultaneo(dati, 1900));
    EXPECT_NE(analisi::ZiDalFile(dati, analisi::SceltaZi::UscitaChiusaSuR, 1900),
              analisi::ZiDalFile(dati, analisi::SceltaZi::AdattamentoSimultaneo, 1900));
    for (const auto scelta : {analisi::SceltaZi::UscitaChiusaSuR, analisi::SceltaZi::AdattamentoSimultaneo}) {
        EXPECT_FALSE(analisi::ZiDalFile(dati, scelta, 1899.9).has_value());
        EXPECT_FALSE(analisi::ZiDalFile(dati, scelta, 1900.1).has_value());
    }
}

}  // namespace
