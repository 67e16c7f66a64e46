// The return-loss plot's axes: ticks at round values for any sweep the fields take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analisi.h"

namespace {

class Assi : public Analisi {
protected:
    // The frequency axis at the bottom, the return loss's at the left; the
    // insertion loss has its own at the right.
    finestra_analisi::AsseGrafico F() { return Grafico()->Disposizione().F; }
    finestra_analisi::AsseGrafico Db() { return Grafico()->Disposizione().Db; }
};

// 1, 2 or 5 times a power of ten.
bool Tondo(double passo)
{
    const double mantissa = passo / std::pow(10.0, std::floor(std::log10(passo)));
    return std::any_of(std::begin({1.0, 2.0, 5.0, 10.0}), std::end({1.0, 2.0, 5.0, 10.0}),
                       [mantissa](double m) { return std::fabs(mantissa - m) < 1E-9 * m; });
}

// The anchor is the first multiple of the step at or above the range's start,
// and a labelled tick stands at every step from it to the range's end.
void TaccheTonde(const finestra_analisi::AsseGrafico& asse)
{
    const double passo = asse.Passo;
    EXPECT_TRUE(Tondo(passo)) << passo;
    const double multiplo = asse.Prima / passo;
    EXPECT_NEAR(multiplo, std::round(multiplo), 1E-6) << asse.Prima;
    EXPECT_GE(asse.Prima, asse.Minimo);
    EXPECT_LT(asse.Prima, asse.Minimo + passo);
    ASSERT_FALSE(asse.Valori.empty());
    EXPECT_EQ(asse.Valori.front(), asse.Prima);
    EXPECT_LE(asse.Valori.back(), asse.Massimo * (1 + 1E-12));
    EXPECT_GT(asse.Valori.back() + passo, asse.Massimo);
    EXPECT_EQ(static_cast<std::size_t>(asse.Etichette.size()), asse.Valori.size());
}

TEST_F(Assi, TheDefaultsTickEveryFiftyMegahertzAndTenDecibels)
{
    const auto f = F();
    TaccheTonde(f);
    // 352.5 … 587.5: 235 MHz, five steps of about 47.
    EXPECT_EQ(f.Passo, 50);
    EXPECT_EQ(f.Prima, 400);
    EXPECT_EQ(f.Etichette, QStringList({"400", "450", "500", "550"}));
    const auto db = Db();
    TaccheTonde(db);
    // The match at f rises beyond the top, which stops at 60 dB.
    EXPECT_EQ(db.Minimo, 0);
    EXPECT_EQ(db.Massimo, 60);
    EXPECT_EQ(db.Passo, 10);
    EXPECT_EQ(db.Etichette, QStringList({"0", "10", "20", "30", "40", "50", "60"}));
    EXPECT_EQ(f.Titolo, "f [MHz]");
    EXPECT_EQ(db.Titolo, "Perdita di ritorno [dB]");
}

// Ticks a tenth of a hertz apart, labelled with the seven decimals that tell them apart.
TEST_F(Assi, ANarrowSweepTicksWithTheDigitsItNeeds)
{
    Scrivi("CampoFMin", "470");
    Scrivi("CampoFMax", "470.000001");
    const auto f = F();
    EXPECT_EQ(f.Minimo, 470);
    EXPECT_EQ(f.Massimo, 470.000001);
    TaccheTonde(f);
    EXPECT_GE(f.Passo, 1E-7 * (1 - 1E-9));
    EXPECT_LE(f.Passo, 5E-7 * (1 + 1E-9));
    EXPECT_EQ(f.Prima, 470);
    ASSERT_GE(f.Etichette.size(), 2);
    EXPECT_EQ(f.Etichette[0], "470.0000000");
    EXPECT_NE(f.Etichette[1], f.Etichette[0]);
    EXPECT_EQ(f.Etichette[1].size(), 11);
}

TEST_F(Assi, WideAndHugeSweepsTickRoundToo)
{
    Scrivi("CampoFMin", "0.001");
    Scrivi("CampoFMax", "100000");
    TaccheTonde(F());
    EXPECT_EQ(F().Passo, 20000);
    EXPECT_EQ(F().Etichette.front(), "20000");
    // Beyond 1E7 the labels are in E notation, one digit for steps of 1E7.
    Scrivi("CampoFMax", "50000000");
    Scrivi("CampoFMin", "10000000");
    TaccheTonde(F());
    EXPECT_EQ(F().Passo, 1E7);
    EXPECT_EQ(F().Etichette, QStringList({"1E+07", "2E+07", "3E+07", "4E+07", "5E+07"}));
}

// A curve that stays low fills the plot: the top is the first round step above it and above the limit.
TEST_F(Assi, ALowCurveIsScaledToItsPeak)
{
    Scrivi("CampoFMax", "420");
    const auto db = Db();
    TaccheTonde(db);
    double picco = 0;
    for (const QPointF& punto : CurvaPerdita()) {
        picco = std::max(picco, punto.y());
    }
    const double soglia = 20 * std::log10(3.0);  // VSWR 2
    EXPECT_LT(db.Massimo, 60);
    EXPECT_GE(db.Massimo, std::max(picco, soglia));
    EXPECT_LT(db.Massimo, std::max(picco, soglia) + db.Passo * (1 + 1E-9) + 1E-9);
    const double passi = db.Massimo / db.Passo;
    EXPECT_NEAR(passi, std::round(passi), 1E-9);
}

}  // namespace
