// A dense line as the plots draw it: each run between gaps thinned, the gaps kept.
#include <gtest/gtest.h>

#include <QPointF>

#include <cmath>
#include <limits>
#include <vector>

#include "analysis_window/linea_disegnata.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

bool Finito(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

TEST(LineaDisegnata, EachRunIsThinnedAndTheGapsBetweenStay)
{
    std::vector<QPointF> punti{{NaN, NaN}};
    for (int i = 0; i <= 50; ++i) {
        punti.emplace_back(i, 100);  // straight: its ends are enough
    }
    punti.emplace_back(51, NaN);
    punti.emplace_back(NaN, 7);
    punti.emplace_back(60, 10);
    punti.emplace_back(65, 40);
    punti.emplace_back(70, 10);  // a corner: all three
    punti.emplace_back(NaN, NaN);
    punti.emplace_back(80, 80);  // alone
    const std::vector<QPointF> linea = finestra_analisi::LineaDisegnata(punti);
    ASSERT_EQ(linea.size(), 8U);
    EXPECT_EQ(linea[0], QPointF(0, 100));
    EXPECT_EQ(linea[1], QPointF(50, 100));
    EXPECT_FALSE(Finito(linea[2]));
    EXPECT_EQ(linea[3], QPointF(60, 10));
    EXPECT_EQ(linea[4], QPointF(65, 40));
    EXPECT_EQ(linea[5], QPointF(70, 10));
    EXPECT_FALSE(Finito(linea[6]));
    EXPECT_EQ(linea[7], QPointF(80, 80));
}

TEST(LineaDisegnata, NothingFiniteDrawsNothing)
{
    EXPECT_TRUE(finestra_analisi::LineaDisegnata({}).empty());
    const std::vector<QPointF> vuoti{{NaN, NaN}, {1, std::numeric_limits<double>::infinity()}};
    EXPECT_TRUE(finestra_analisi::LineaDisegnata(vuoti).empty());
}

// Lines given again come back as they were drawn, and a line that changed,
// even by one point, is drawn anew: never an old line for new points.
TEST(LineeRicordate, GiveTheLineOfTheseVeryPoints)
{
    const auto arco = [](double raggio) {
        std::vector<QPointF> punti;
        for (int i = 0; i <= 200; ++i) {
            const double a = 0.01 * i;
            punti.emplace_back(100 + raggio * std::cos(a), 100 + raggio * std::sin(a));
        }
        return punti;
    };
    finestra_analisi::LineeRicordate linee;
    std::vector<std::vector<QPointF>> date;
    for (int k = 0; k < 12; ++k) {  // more than one layout holds
        date.push_back(arco(20 + 5 * k));
    }
    for (int giro = 0; giro < 2; ++giro) {
        for (const auto& punti : date) {
            EXPECT_EQ(linee.Disegnata(punti), finestra_analisi::LineaDisegnata(punti));
        }
    }
    std::vector<QPointF> mossa = date.back();
    mossa[100] += QPointF(0, 3);
    EXPECT_EQ(linee.Disegnata(mossa), finestra_analisi::LineaDisegnata(mossa));
    EXPECT_NE(linee.Disegnata(mossa), finestra_analisi::LineaDisegnata(date.back()));
    const std::vector<QPointF> conBuco{{0, 0}, {NaN, NaN}, {5, 5}, {6, 7}};
    EXPECT_EQ(linee.Disegnata(conBuco).size(), 4U);
}

// A wide line given again is the one a memory that never saw it makes, for
// these points and this width only; its path is broken where a point is not
// finite, and its outline covers the pen's width about the line.
TEST(LineeRicordate, GiveTheWideLineOfThesePointsAndWidth)
{
    const auto nuova = [](const std::vector<QPointF>& punti, double larghezza) {
        return finestra_analisi::LineeRicordate().Larga(punti, larghezza);
    };
    const auto uguali = [](const finestra_analisi::LineaLarga& a, const finestra_analisi::LineaLarga& b) {
        return a.tracciato == b.tracciato && a.contorno == b.contorno;
    };
    std::vector<QPointF> arco;
    for (int i = 0; i <= 60; ++i) {
        arco.emplace_back(50 + 40 * std::cos(0.04 * i), 50 + 40 * std::sin(0.04 * i));
    }
    std::vector<QPointF> mosso = arco;
    mosso[30] += QPointF(0, 2);
    const std::vector<QPointF> spezzato{{0, 0}, {10, 0}, {NaN, NaN}, {20, 0}, {30, 0}};

    finestra_analisi::LineeRicordate linee;
    for (int giro = 0; giro < 2; ++giro) {
        EXPECT_TRUE(uguali(linee.Larga(arco, 2.2), nuova(arco, 2.2)));
        EXPECT_TRUE(uguali(linee.Larga(mosso, 2.2), nuova(mosso, 2.2)));
        EXPECT_TRUE(uguali(linee.Larga(arco, 6), nuova(arco, 6)));
    }
    // Copied: the next question may move what the memory holds.
    const finestra_analisi::LineaLarga sottile = linee.Larga(arco, 2.2);
    EXPECT_FALSE(uguali(linee.Larga(mosso, 2.2), sottile));
    EXPECT_FALSE(uguali(linee.Larga(arco, 6), sottile));

    const finestra_analisi::LineaLarga& larga = linee.Larga(spezzato, 4);
    EXPECT_EQ(larga.tracciato.toSubpathPolygons().size(), 2U);
    EXPECT_TRUE(larga.contorno.contains(QPointF(5, 1.9)));   // within the pen's half width
    EXPECT_FALSE(larga.contorno.contains(QPointF(5, 2.1)));
    EXPECT_TRUE(larga.contorno.contains(QPointF(-1.9, 0)));  // the round cap
    EXPECT_FALSE(larga.contorno.contains(QPointF(15, 0)));   // the gap stays open
}

}  // namespace
