// The return-loss plot's axes: ticks at round values for any sweep the fields take.
#include <gtest/gtest.h>

#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "analisi.h"

namespace {

class Assi : public Analisi {
protected:
    // The frequency axis at the bottom, the return loss's at the left; the
    // insertion loss has its own at the right.
    QValueAxis* Asse(Qt::Orientation verso)
    {
        const Qt::Alignment lato = verso == Qt::Horizontal ? Qt::AlignBottom : Qt::AlignLeft;
        QValueAxis* trovato = nullptr;
        for (QAbstractAxis* asse : Grafico()->chart()->axes(verso)) {
            if (asse->alignment() == lato) {
                EXPECT_EQ(trovato, nullptr);
                trovato = qobject_cast<QValueAxis*>(asse);
            }
        }
        EXPECT_NE(trovato, nullptr);
        return trovato;
    }
};

// 1, 2 or 5 times a power of ten.
bool Tondo(double passo)
{
    const double mantissa = passo / std::pow(10.0, std::floor(std::log10(passo)));
    return std::any_of(std::begin({1.0, 2.0, 5.0, 10.0}), std::end({1.0, 2.0, 5.0, 10.0}),
                       [mantissa](double m) { return std::fabs(mantissa - m) < 1E-9 * m; });
}

// The anchor is the first multiple of the step at or above the range's start.
void TaccheTonde(QValueAxis* asse)
{
    ASSERT_EQ(asse->tickType(), QValueAxis::TicksDynamic);
    const double passo = asse->tickInterval();
    EXPECT_TRUE(Tondo(passo)) << passo;
    const double multiplo = asse->tickAnchor() / passo;
    EXPECT_NEAR(multiplo, std::round(multiplo), 1E-6) << asse->tickAnchor();
    EXPECT_GE(asse->tickAnchor(), asse->min());
    EXPECT_LT(asse->tickAnchor(), asse->min() + passo);
}

TEST_F(Assi, TheDefaultsTickEveryFiftyMegahertzAndTenDecibels)
{
    QValueAxis* f = Asse(Qt::Horizontal);
    TaccheTonde(f);
    // 352.5 … 587.5: 235 MHz, five steps of about 47.
    EXPECT_EQ(f->tickInterval(), 50);
    EXPECT_EQ(f->tickAnchor(), 400);
    EXPECT_EQ(f->labelFormat(), "%.0f");
    QValueAxis* db = Asse(Qt::Vertical);
    TaccheTonde(db);
    // The match at f rises beyond the top, which stops at 60 dB.
    EXPECT_EQ(db->min(), 0);
    EXPECT_EQ(db->max(), 60);
    EXPECT_EQ(db->tickInterval(), 10);
    EXPECT_EQ(f->titleText(), "f [MHz]");
    EXPECT_EQ(db->titleText(), "Perdita di ritorno [dB]");
}

// Ticks a tenth of a hertz apart, labelled with the seven decimals that tell them apart.
TEST_F(Assi, ANarrowSweepTicksWithTheDigitsItNeeds)
{
    Scrivi("CampoFMin", "470");
    Scrivi("CampoFMax", "470.000001");
    QValueAxis* f = Asse(Qt::Horizontal);
    EXPECT_EQ(f->min(), 470);
    EXPECT_EQ(f->max(), 470.000001);
    TaccheTonde(f);
    EXPECT_GE(f->tickInterval(), 1E-7 * (1 - 1E-9));
    EXPECT_LE(f->tickInterval(), 5E-7 * (1 + 1E-9));
    EXPECT_EQ(f->tickAnchor(), 470);
    EXPECT_EQ(f->labelFormat(), "%.7f");
}

TEST_F(Assi, WideAndHugeSweepsTickRoundToo)
{
    Scrivi("CampoFMin", "0.001");
    Scrivi("CampoFMax", "100000");
    QValueAxis* f = Asse(Qt::Horizontal);
    TaccheTonde(f);
    EXPECT_EQ(f->tickInterval(), 20000);
    EXPECT_EQ(f->labelFormat(), "%.0f");
    // Beyond 1E7 the labels are in E notation, one digit for steps of 1E7.
    Scrivi("CampoFMax", "50000000");
    Scrivi("CampoFMin", "10000000");
    TaccheTonde(f);
    EXPECT_EQ(f->tickInterval(), 1E7);
    EXPECT_EQ(f->labelFormat(), "%.0E");
}

// A curve that stays low fills the plot: the top is the first round step above it and above the limit.
TEST_F(Assi, ALowCurveIsScaledToItsPeak)
{
    Scrivi("CampoFMax", "420");
    QValueAxis* db = Asse(Qt::Vertical);
    TaccheTonde(db);
    double picco = 0;
    for (const QPointF& punto : CurvaPerdita()) {
        picco = std::max(picco, punto.y());
    }
    const double soglia = 20 * std::log10(3.0);  // VSWR 2
    EXPECT_LT(db->max(), 60);
    EXPECT_GE(db->max(), std::max(picco, soglia));
    EXPECT_LT(db->max(), std::max(picco, soglia) + db->tickInterval() * (1 + 1E-9) + 1E-9);
    const double passi = db->max() / db->tickInterval();
    EXPECT_NEAR(passi, std::round(passi), 1E-9);
}

}  // namespace
