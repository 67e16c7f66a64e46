#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <ostream>
#include <string>

#include "finestra.h"
#include "window/posto_finestra.h"

namespace {

struct CasoPosto {
    const char* nome;
    QPoint posto;
    QSize cornice;
    QRect disponibile;
    QPoint atteso;
};

void PrintTo(const CasoPosto& c, std::ostream* uscita)
{
    *uscita << c.nome << ": frame " << c.cornice.width() << "x" << c.cornice.height() << " at " << c.posto.x()
            << "," << c.posto.y() << " in " << c.disponibile.width() << "x" << c.disponibile.height() << "+"
            << c.disponibile.x() << "+" << c.disponibile.y();
}

class Posto : public testing::TestWithParam<CasoPosto> {};

TEST_P(Posto, KeepsThePlaceOrMovesJustEnoughToFit)
{
    const CasoPosto& c = GetParam();
    EXPECT_EQ(finestra_principale::PostoSulloSchermo(c.posto, c.cornice, c.disponibile), c.atteso);
}

// The window's frame: 828 x 462 inside, with a 4 px border and a 23 px caption bar.
constexpr QSize Cornice{836, 489};
constexpr QPoint Suo{88, 160};

INSTANTIATE_TEST_SUITE_P(
    Schermi, Posto,
    testing::Values(
        CasoPosto{"FullHdKeepsItsPlace", Suo, Cornice, {0, 0, 1920, 1050}, Suo},
        CasoPosto{"ExactFitKeepsItsPlace", Suo, Cornice, {0, 0, 924, 649}, Suo},
        // 1366 x 768 at a factor of 1.5: 910 x 512 left, too short and too narrow.
        CasoPosto{"Laptop1366At1_5", Suo, Cornice, {0, 0, 910, 512}, {74, 23}},
        // 1920 x 1080 at 2: wide enough, too short.
        CasoPosto{"FullHdAt2", Suo, Cornice, {0, 0, 960, 540}, {88, 51}},
        CasoPosto{"PanelOnTopKeepsItsPlace", Suo, Cornice, {0, 32, 1366, 736}, Suo},
        CasoPosto{"PanelBelowTheCaption", {88, 10}, Cornice, {0, 32, 1366, 736}, {88, 32}},
        CasoPosto{"PanelOnTheLeft", Suo, Cornice, {100, 0, 1266, 768}, {100, 160}},
        CasoPosto{"WiderThanTheArea", Suo, {1000, 489}, {0, 24, 910, 488}, {0, 24}},
        CasoPosto{"TallerThanTheArea", Suo, {836, 600}, {0, 24, 910, 488}, {74, 24}},
        CasoPosto{"OffToTheLeft", {-50, 160}, Cornice, {0, 0, 1366, 768}, {0, 160}},
        CasoPosto{"SecondScreen", {1700, 900}, Cornice, {1366, 0, 1280, 1024}, {1700, 535}}),
    [](const testing::TestParamInfo<CasoPosto>& info) { return std::string(info.param.nome); });

// The offscreen platform's screen is narrower than the window, and tall
// enough for it at its own height.
TEST_F(Finestra, OpensWholeOnAScreenTooNarrowForItsPlace)
{
    const QRect disponibile = form.screen()->availableGeometry();
    const QRect cornice = form.frameGeometry();
    ASSERT_LT(disponibile.width(), cornice.width());
    ASSERT_LE(160 + cornice.height(), disponibile.bottom() + 1);
    EXPECT_EQ(cornice.topLeft(), QPoint(disponibile.left(), 160));
}

// Once open, the window is the user's to move, even partly off the screen.
TEST_F(Finestra, StaysWhereTheUserMovesIt)
{
    form.move(300, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(300, 400));
}

}  // namespace
