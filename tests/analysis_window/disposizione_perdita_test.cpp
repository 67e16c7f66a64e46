// The return-loss plot's layout: at any size the window gives it, for any
// sweep, its texts and the legend stay inside it, clear of each other and
// of the plot area.
#include <gtest/gtest.h>

#include <QRectF>
#include <QSize>
#include <QStringList>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../analysis/progetto.h"
#include "analysis/analisi_progetto.h"
#include "analysis_window/grafico_perdita.h"

namespace {

struct Caso {
    const char* nome;
    QSize dimensione;
    double fMin, fMax;
    bool perdite;  // the insertion loss's axis at the right
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class DisposizionePerdita : public testing::TestWithParam<Caso> {};

std::shared_ptr<const analisi::AnalisiProgetto> Analizza(double fMin, double fMax)
{
    return std::make_shared<const analisi::AnalisiProgetto>(analisi::AnalizzaProgetto(
        progetto::Predefinita(),
        {.FMin = fMin, .FMax = fMax, .VswrLimite = 2, .DispersioneTransistor = 20, .TolleranzaLC = 5}));
}

// Sharing an area; touching edges do not count.
bool Sovrapposti(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

TEST_P(DisposizionePerdita, TextsAndLegendStayInsideAndClearOfEachOtherAndOfTheArea)
{
    const Caso& c = GetParam();
    finestra_analisi::GraficoPerdita grafico;
    grafico.resize(c.dimensione);
    const auto a = Analizza(c.fMin, c.fMax);
    grafico.Mostra(a);
    std::vector<analisi::PuntoPerdite> perdite;
    if (c.perdite) {
        for (const analisi::PuntoFrequenza& p : a->Spazzata) {
            perdite.push_back({.F = p.F, .Zin = {}, .PerditaRitorno = p.PerditaRitorno, .PerditaInserzione = 7.3});
        }
    }
    grafico.MostraPerdite(perdite, {});
    const auto& d = grafico.Disposizione();
    EXPECT_EQ(d.Il.Visibile, c.perdite);
    const QRectF tutto(QPointF(0, 0), QSizeF(c.dimensione));
    ASSERT_TRUE(d.Area.isValid());
    EXPECT_TRUE(tutto.contains(d.Area));
    // The plot keeps much of the room, beside two axes and the legend.
    EXPECT_GT(d.Area.width(), c.dimensione.width() / 4.0);
    EXPECT_GT(d.Area.height(), c.dimensione.height() / 2.0);
    std::vector<QRectF> posati;
    QStringList nomi;
    for (const auto& t : d.Testi) {
        EXPECT_FALSE(t.Testo.isEmpty());
        posati.push_back(t.Rettangolo);
        nomi.append(t.Testo);
    }
    for (const auto& [quadretto, colore] : d.Quadretti) {
        posati.push_back(quadretto);
        nomi.append(QStringLiteral("legend square"));
    }
    // Each axis labels every tick, and the legend names each curve shown.
    EXPECT_GE(d.F.Etichette.size(), 1);
    EXPECT_EQ(d.Quadretti.size(), c.perdite ? 6U : 3U);
    for (std::size_t i = 0; i < posati.size(); ++i) {
        const std::string nome = nomi[static_cast<qsizetype>(i)].toStdString();
        EXPECT_TRUE(tutto.contains(posati[i])) << nome;
        EXPECT_FALSE(Sovrapposti(posati[i], d.Area)) << nome;
        for (std::size_t j = i + 1; j < posati.size(); ++j) {
            EXPECT_FALSE(Sovrapposti(posati[i], posati[j])) << nome << " and " << nomi[static_cast<qsizetype>(j)].toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, DisposizionePerdita,
    testing::Values(Caso{"Defaults", {609, 225}, 352.5, 587.5, false},
                    Caso{"DefaultsLossy", {609, 225}, 352.5, 587.5, true},
                    Caso{"TicksAtBothEnds", {360, 225}, 400, 600, true},
                    Caso{"TicksAtBothEndsNoLoss", {360, 225}, 400, 600, false},
                    Caso{"WideSweep", {1200, 500}, 0.001, 100000, true},
                    Caso{"ENotation", {360, 225}, 1E7, 5E7, true},
                    Caso{"NarrowSweepLongLabels", {360, 225}, 470, 470.000001, false},
                    Caso{"NarrowSweepLongLabelsLossy", {640, 300}, 470, 470.000001, true}),
    [](const testing::TestParamInfo<Caso>& info) { return info.param.nome; });

}  // namespace
