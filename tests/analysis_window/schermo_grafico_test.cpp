// What the return-loss plot leaves on screen: its repaints touch only what
// changed, so the screen after a run of edits and pointer moves must hold
// what a plot drawn once, for the last state alone, holds.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "../analysis/progetto.h"
#include "../conteggio_eventi.h"
#include "analysis/analisi_progetto.h"
#include "analysis_window/grafico_perdita.h"

namespace {

using Analisi = std::shared_ptr<const analisi::AnalisiProgetto>;

// The event loop run until it has nothing left: the scene's posted updates,
// then the repaints they ask for.
void Quiete()
{
    QCoreApplication::sendPostedEvents();
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
}

Analisi Analizza(double fMin, double fMax, double vswr)
{
    return std::make_shared<const analisi::AnalisiProgetto>(
        analisi::AnalizzaProgetto(progetto::Predefinita(), {.FMin = fMin,
                                                            .FMax = fMax,
                                                            .VswrLimite = vswr,
                                                            .DispersioneTransistor = 20,
                                                            .TolleranzaLC = 5}));
}

// The plot as a window of its own, at a fixed size.
struct Grafico {
    finestra_analisi::GraficoPerdita grafico;

    Grafico()
    {
        grafico.resize(640, 300);
        grafico.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grafico));
        Quiete();
    }

    // Its pixels as the screen holds them, not painted again for the asking.
    QImage Schermo()
    {
        Quiete();
        return grafico.screen()->grabWindow(grafico.winId()).toImage();
    }
};

// Lossy and measured curves of a shape of their own, and −3 dB edges, over a
// sweep: what the plot draws of them does not depend on where they came from.
struct Aggiunte {
    double scala;  // of the ideal return loss
    double fondo;  // dB, the insertion loss's least
    analisi::Banda mezzaPotenza;
    bool misura;
};

struct Stato {
    Analisi analisi;
    std::vector<std::size_t> marcatori;
    std::optional<std::size_t> puntatore;
    bool attenuato = false;
    std::optional<Aggiunte> aggiunte = std::nullopt;
};

void Porta(finestra_analisi::GraficoPerdita& g, const Stato& s)
{
    g.Mostra(s.analisi);
    std::vector<analisi::PuntoPerdite> perdite;
    std::vector<analisi::PuntoMisura> misura;
    if (s.aggiunte) {
        for (const analisi::PuntoFrequenza& p : s.analisi->Spazzata) {
            perdite.push_back({.F = p.F, .Zin = {}, .PerditaRitorno = p.PerditaRitorno * s.aggiunte->scala,
                               .PerditaInserzione = s.aggiunte->fondo + std::fabs(p.F - 470) / 40});
            if (s.aggiunte->misura && p.F > 440 && p.F < 500) {
                misura.push_back({.F = p.F + 0.1, .Zin = {}, .PerditaRitorno = p.PerditaRitorno * 0.5});
            }
        }
    }
    g.MostraPerdite(perdite, s.aggiunte ? s.aggiunte->mezzaPotenza : analisi::Banda{});
    g.MostraMisura(misura);
    g.MostraMarcatori(s.marcatori);
    g.MostraPuntatore(s.puntatore);
    g.ImpostaAttenuato(s.attenuato);
}

// Whether the screen shows something over the white ground at the curve's
// points: a plot that draws no curve would equal another that draws none.
bool CurvaSulloSchermo(Grafico& g)
{
    const QImage schermo = g.Schermo();
    const qreal scala = schermo.devicePixelRatio();
    for (const std::size_t i : {100U, 300U, 700U, 900U}) {
        const auto punto = g.grafico.PosizionePunto(i);
        if (!punto) {
            return false;
        }
        bool segnato = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint pixel = (*punto * scala).toPoint() + QPoint(dx, dy);
                segnato = segnato || (schermo.rect().contains(pixel) && schermo.pixelColor(pixel) != QColor(Qt::white));
            }
        }
        if (!segnato) {
            return false;
        }
    }
    return true;
}

void ComeNuovo(Grafico& passo, const Stato& ultimo);

// Each state painted on top of the one before, its changes made one by one
// or held together; the last one compared with a plot that only ever showed it.
void Confronta(const std::vector<Stato>& stati, bool insieme = false)
{
    Grafico passo;
    for (const Stato& s : stati) {
        std::optional<finestra_analisi::GraficoPerdita::Insieme> tenute;
        if (insieme) {
            tenute.emplace(passo.grafico);
        }
        Porta(passo.grafico, s);
        tenute.reset();
        passo.Schermo();
    }
    ComeNuovo(passo, stati.back());
}

// The screen of a plot brought to ultimo compared with one that only ever showed it.
void ComeNuovo(Grafico& passo, const Stato& ultimo)
{
    Grafico fresco;
    Porta(fresco.grafico, ultimo);
    const QImage atteso = fresco.Schermo();
    ASSERT_FALSE(atteso.isNull());
    const QImage visto = passo.Schermo();
    ASSERT_EQ(visto.size(), atteso.size());
    int diversi = 0;
    for (int y = 0; y < atteso.height(); ++y) {
        for (int x = 0; x < atteso.width(); ++x) {
            diversi += visto.pixel(x, y) != atteso.pixel(x, y);
        }
    }
    EXPECT_EQ(diversi, 0);
    EXPECT_TRUE(CurvaSulloSchermo(fresco));
}

TEST(SchermoGrafico, APointerMovedAlongTheCurveLeavesNoTrace)
{
    const Analisi a = Analizza(352.5, 587.5, 2);
    std::vector<Stato> stati;
    for (const std::size_t i : {400U, 600U, 401U, 0U, 1000U, 520U}) {
        stati.push_back({.analisi = a, .marcatori = {}, .puntatore = i});
    }
    stati.push_back({.analisi = a, .marcatori = {}, .puntatore = std::nullopt});
    Confronta(stati);
}

TEST(SchermoGrafico, EditsOfTheLimitAndTheSweepRedrawTheCurveAndItsLines)
{
    Confronta({{.analisi = Analizza(352.5, 587.5, 2), .marcatori = {100, 700}, .puntatore = 300},
               {.analisi = Analizza(352.5, 587.5, 2.1), .marcatori = {100, 700}, .puntatore = 650},
               {.analisi = Analizza(300, 700, 2.1), .marcatori = {200}, .puntatore = 500},
               {.analisi = Analizza(300, 700, 1.3), .marcatori = {200, 800}, .puntatore = std::nullopt},
               {.analisi = Analizza(465, 475, 1.3), .marcatori = {800}, .puntatore = 10}});
}

TEST(SchermoGrafico, FiguresGreyedAndBackAreDrawnAsNew)
{
    const Analisi a = Analizza(400, 560, 1.8);
    Confronta({{.analisi = a, .marcatori = {300}, .puntatore = 300},
               {.analisi = a, .marcatori = {300}, .puntatore = 300, .attenuato = true},
               {.analisi = Analizza(400, 560, 2.5), .marcatori = {300}, .puntatore = 700, .attenuato = true},
               {.analisi = Analizza(400, 560, 2.5), .marcatori = {300}, .puntatore = 700, .attenuato = false}});
}

TEST(SchermoGrafico, LossyAndMeasuredCurvesComingGoingAndChangingLeaveNoTrace)
{
    const Analisi a = Analizza(352.5, 587.5, 2);
    const analisi::Banda mezza{.Inferiore = 430, .Superiore = 520};
    Confronta({{.analisi = a, .marcatori = {300}, .puntatore = 400},
               {.analisi = a, .marcatori = {300}, .puntatore = 400,
                .aggiunte = Aggiunte{.scala = 0.8, .fondo = 0.4, .mezzaPotenza = mezza, .misura = false}},
               {.analisi = a, .marcatori = {300, 500}, .puntatore = 450,
                .aggiunte = Aggiunte{.scala = 0.7, .fondo = 1.5, .mezzaPotenza = {.Inferiore = 440, .Superiore = std::nullopt}, .misura = true}},
               {.analisi = Analizza(352.5, 587.5, 1.5), .marcatori = {500}, .puntatore = 460,
                .aggiunte = Aggiunte{.scala = 0.7, .fondo = 1.5, .mezzaPotenza = mezza, .misura = true}},
               {.analisi = a, .marcatori = {500}, .puntatore = 200}});
}

// As a new design brings them: each state's sweep, curves and marks laid
// out together, once.
TEST(SchermoGrafico, ChangesHeldTogetherLeaveNoTrace)
{
    const Analisi a = Analizza(352.5, 587.5, 2);
    const analisi::Banda mezza{.Inferiore = 430, .Superiore = 520};
    Confronta({{.analisi = a, .marcatori = {300}, .puntatore = 400},
               {.analisi = Analizza(300, 700, 2.1), .marcatori = {200, 800}, .puntatore = 500,
                .aggiunte = Aggiunte{.scala = 0.8, .fondo = 0.4, .mezzaPotenza = mezza, .misura = true}},
               {.analisi = Analizza(300, 700, 1.3), .marcatori = {800}, .puntatore = std::nullopt, .attenuato = true,
                .aggiunte = Aggiunte{.scala = 0.7, .fondo = 1.5, .mezzaPotenza = mezza, .misura = false}},
               {.analisi = a, .marcatori = {100, 500}, .puntatore = 10}},
              true);
}

// Only the marks change while held: they are posed when it goes.
TEST(SchermoGrafico, MarksHeldTogetherAreDrawnWhenReleased)
{
    const Analisi a = Analizza(352.5, 587.5, 2);
    Grafico passo;
    Porta(passo.grafico, {.analisi = a, .marcatori = {300}, .puntatore = 400});
    passo.Schermo();
    {
        const finestra_analisi::GraficoPerdita::Insieme tenute(passo.grafico);
        passo.grafico.MostraMarcatori({100, 700});
        passo.grafico.MostraPuntatore(650);
    }
    ComeNuovo(passo, {.analisi = a, .marcatori = {100, 700}, .puntatore = 650});
}

// Only the lossy return loss changes: the axes, the legend and the marks stay.
TEST(SchermoGrafico, ACurveChangingAloneIsDrawnAgain)
{
    const Analisi a = Analizza(352.5, 587.5, 2);
    const analisi::Banda mezza{.Inferiore = 430, .Superiore = 520};
    Confronta({{.analisi = a, .marcatori = {300}, .puntatore = 400,
                .aggiunte = Aggiunte{.scala = 0.8, .fondo = 0.4, .mezzaPotenza = mezza, .misura = true}},
               {.analisi = a, .marcatori = {300}, .puntatore = 400,
                .aggiunte = Aggiunte{.scala = 0.6, .fondo = 0.4, .mezzaPotenza = mezza, .misura = true}}});
}

TEST(SchermoGrafico, TheLossyCurvesLastShownAreDrawnWhole)
{
    const Analisi a = Analizza(400, 560, 2);
    Confronta({{.analisi = a, .marcatori = {}, .puntatore = std::nullopt},
               {.analisi = a, .marcatori = {100}, .puntatore = 700, .attenuato = true,
                .aggiunte = Aggiunte{.scala = 0.9, .fondo = 0.2, .mezzaPotenza = {.Inferiore = std::nullopt, .Superiore = 530}, .misura = true}}});
}

// An edit of the limit moves its line and the band's edges: the markers,
// where they were, are not painted again.
TEST(SchermoGrafico, AnEditOfTheLimitRepaintsNoMarkerThatStayed)
{
    // Far from the band's edges, low on the curve, well under the limit's line.
    const std::vector<std::size_t> marcatori{60, 150, 880, 960};
    Grafico g;
    Porta(g.grafico, {.analisi = Analizza(352.5, 587.5, 2), .marcatori = marcatori, .puntatore = std::nullopt});
    g.Schermo();
    Conteggio pitture(QEvent::Paint);
    pitture.Osserva(&g.grafico);
    Porta(g.grafico, {.analisi = Analizza(352.5, 587.5, 2.1), .marcatori = marcatori, .puntatore = std::nullopt});
    g.Schermo();
    const QRegion dipinta = pitture.Dipinto(&g.grafico);
    ASSERT_FALSE(dipinta.isEmpty());  // the limit's line moved
    for (const std::size_t i : marcatori) {
        const auto punto = g.grafico.PosizionePunto(i);
        ASSERT_TRUE(punto.has_value());
        // Inside the triangle over the point.
        EXPECT_FALSE(dipinta.contains((*punto - QPointF(0, 4)).toPoint())) << i;
    }
}

}  // namespace
