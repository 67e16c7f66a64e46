// A line of the analysis window: its height, its "…", and what a screen reader is told.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <ostream>
#include <string>

#include "analysis_window/posto_analisi.h"
#include "analysis_window/riga_testo.h"

namespace {

using finestra_analisi::RigaTesto;

// Its length matters: it must overflow two lines at 300 px, and one line at 300 px, yet fit whole
// at 3000 px.
const QString Lunga = QStringLiteral(
    "Errore di inserimento dati per la tolleranza di L1 e C in percento. Puoi scrivere soltanto numeri razionali "
    "con il punto o la virgola come separatore decimale, anche in forma esponenziale.");

TEST(Riga, KeepsItsHeightAndSaysItsWholeTextWhenCutShort)
{
    RigaTesto riga(2, QAccessible::StatusBar);
    riga.setAccessibleName(QStringLiteral("Stato"));
    riga.resize(300, riga.sizeHint().height());
    riga.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&riga));
    // The height follows from the number of lines and the font, never from the text: with a line
    // spacing of 17 px it is 2 * 17 + 2 = 36.
    const int altezza = 2 * riga.fontMetrics().lineSpacing() + 2;
    EXPECT_EQ(riga.sizeHint().height(), altezza);
    EXPECT_EQ(riga.minimumSizeHint().height(), altezza);

    riga.Scrivi(QStringLiteral("Breve"));
    EXPECT_FALSE(riga.Troncato());
    EXPECT_EQ(riga.toolTip(), "");
    riga.Scrivi(Lunga);
    EXPECT_TRUE(riga.Troncato());
    EXPECT_EQ(riga.toolTip(), Lunga);
    EXPECT_EQ(riga.accessibleDescription(), Lunga);
    EXPECT_EQ(riga.sizeHint().height(), altezza);
    // With room for it, it is whole again.
    riga.resize(3000, altezza);
    // Only the width has changed since the last Scrivi, so the cut has to be judged again on a
    // resize too.
    EXPECT_FALSE(riga.Troncato());
    EXPECT_EQ(riga.toolTip(), "");

    // Qt owns the interface, so it is not deleted here. The same one is asked again after the text
    // is emptied, and must answer with the text of that moment.
    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(&riga);
    ASSERT_NE(accessibile, nullptr);
    EXPECT_EQ(accessibile->role(), QAccessible::StatusBar);
    EXPECT_EQ(accessibile->text(QAccessible::Name), "Stato");
    // The line is whole by now and its tooltip gone, but the description still carries the full
    // text: it does not depend on the cut.
    EXPECT_EQ(accessibile->text(QAccessible::Description), Lunga);
    // Emptied, both are empty.
    riga.Scrivi(QString());
    EXPECT_EQ(accessibile->text(QAccessible::Description), "");
    EXPECT_FALSE(riga.Troncato());
}

// What a line went through before it reached one state; each path ends in
// bold, 250 px wide, showing Media.
const QString Media = QStringLiteral("Banda con VSWR \u2264 2: da 454.63 a 484.66 MHz (30.03 MHz, 6.390 %)");
constexpr int LarghezzaFinale = 250;

// Changes a copy of the font and sets it back, which is what tells the widget that its font has
// changed.
void Grassetto(RigaTesto& riga)
{
    QFont carattere = riga.font();
    carattere.setBold(true);
    riga.setFont(carattere);
}

// The height is asked of the line at the time of the call, so it belongs to the font the line has
// then.
void Finale(RigaTesto& riga) { riga.resize(LarghezzaFinale, riga.sizeHint().height()); }

// Shown and painted, so that a later change meets what the last paint left.
void Dipingi(RigaTesto& riga)
{
    riga.show();
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&riga));
    riga.repaint();
    QApplication::processEvents();
}

// The path is a plain function pointer, so the lambdas given below cannot capture anything.
struct Storia {
    const char* nome;
    void (*percorri)(RigaTesto&);
};

void PrintTo(const Storia& s, std::ostream* uscita) { *uscita << s.nome; }

class StoriaRiga : public testing::TestWithParam<Storia> {};

// Whatever came before, it paints as a line that was only ever in this state.
TEST_P(StoriaRiga, PaintsAsALineBuiltInItsLastState)
{
    // The reference: bold, sized and written once, and painted only after that.
    RigaTesto nuova(2, QAccessible::StaticText);
    Grassetto(nuova);
    Finale(nuova);
    nuova.Scrivi(Media);
    Dipingi(nuova);

    RigaTesto riga(2, QAccessible::StaticText);
    GetParam().percorri(riga);
    // Run after every path, whatever size it left: the 90 px and 900 px lines come to 250 here,
    // and the line that turned bold last takes its height again from the bold font.
    Finale(riga);
    Dipingi(riga);

    // Fatal, as pictures of different sizes could not be equal and would say nothing about the
    // text.
    ASSERT_EQ(riga.size(), nuova.size());
    EXPECT_EQ(riga.Troncato(), nuova.Troncato());
    EXPECT_EQ(riga.toolTip(), nuova.toolTip());
    // Compares the pixels, so a trace of an earlier text, width or font shows up even where the
    // cut and the tooltip agree.
    EXPECT_TRUE(riga.grab().toImage() == nuova.grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(
    Cambi, StoriaRiga,
    testing::Values(Storia{"AnotherTextBefore",
                           [](RigaTesto& r) {
                               Grassetto(r);
                               Finale(r);
                               r.Scrivi(Lunga);
                               Dipingi(r);
                               // Left unpainted: the paint in the test is the first to meet the
                               // new text, after one that was cut short.
                               r.Scrivi(Media);
                           }},
                    Storia{"NarrowerBefore",
                           [](RigaTesto& r) {
                               Grassetto(r);
                               r.resize(90, r.sizeHint().height());
                               r.Scrivi(Media);
                               // Painted at 90 px; the widening to 250 then comes with no new text
                               // to prompt a fresh layout.
                               Dipingi(r);
                           }},
                    Storia{"WiderBefore",
                           [](RigaTesto& r) {
                               Grassetto(r);
                               r.resize(900, r.sizeHint().height());
                               r.Scrivi(Media);
                               Dipingi(r);
                           }},
                    Storia{"PlainBefore",
                           [](RigaTesto& r) {
                               Finale(r);
                               r.Scrivi(Media);
                               Dipingi(r);
                               // Only the font changes after the paint: text and width are already
                               // the final ones.
                               Grassetto(r);
                           }},
                    Storia{"WrittenBeforeItShowed",
                           [](RigaTesto& r) {
                               Grassetto(r);
                               r.resize(90, r.sizeHint().height());
                               // Two texts in a row with no paint between them, at a width that is
                               // not the final one.
                               r.Scrivi(Lunga);
                               r.Scrivi(Media);
                           }},
                    Storia{"EmptiedBefore",
                           [](RigaTesto& r) {
                               Grassetto(r);
                               Finale(r);
                               r.Scrivi(Lunga);
                               Dipingi(r);
                               r.Scrivi(QString());
                               // The empty line is painted as well, so Media follows a paint that
                               // had no text to lay out.
                               Dipingi(r);
                               r.Scrivi(Media);
                           }}),
    [](const testing::TestParamInfo<Storia>& info) { return std::string(info.param.nome); });

// A line not yet on show knows already whether its text is cut short.
TEST(Riga, KnowsItIsCutShortBeforeItShows)
{
    RigaTesto riga(1, QAccessible::StaticText);
    // Never shown or painted: the size and the text alone must be enough for the answer, both when
    // the text is cut and when a shorter one replaces it.
    riga.resize(300, riga.sizeHint().height());
    riga.Scrivi(Lunga);
    EXPECT_TRUE(riga.Troncato());
    riga.Scrivi(QStringLiteral("Breve"));
    EXPECT_FALSE(riga.Troncato());
}

// The rectangles are x, y, width and height: the frame wanted, the room the screen offers, and the
// frame expected.
struct CasoPosto {
    const char* nome;
    QRect cornice, disponibile, atteso;
};

void PrintTo(const CasoPosto& c, std::ostream* uscita) { *uscita << c.nome; }

class Posto : public testing::TestWithParam<CasoPosto> {};

TEST_P(Posto, TheWholeFrameTitleBarFirstOnTheScreen)
{
    EXPECT_EQ(finestra_analisi::PostoNelloSchermo(GetParam().cornice, GetParam().disponibile), GetParam().atteso);
}

// A frame is moved before it is shrunk. OffTheBottomRight would end at 1000 + 800 = 1800 of 1280,
// so it starts at 1280 - 800 = 480, and at 800 - 600 = 200 from the top, its size kept. TooTall
// loses height, from 760 to 720, but keeps its x, since 200 + 1000 fits in 1280. On SecondScreen
// the left edge is 1366, not 0, so x goes from 1300 to 1366.
INSTANTIATE_TEST_SUITE_P(
    Schermi, Posto,
    testing::Values(CasoPosto{"FitsWhereAsked", {200, 120, 1000, 760}, {0, 0, 1400, 1000}, {200, 120, 1000, 760}},
                    CasoPosto{"TooTall", {200, 120, 1000, 760}, {0, 0, 1280, 720}, {200, 0, 1000, 720}},
                    // 1280 × 800 at a scale of 2, with a panel on top.
                    CasoPosto{"TooLargeBothWays", {-40, -70, 1000, 760}, {0, 24, 640, 376}, {0, 24, 640, 376}},
                    CasoPosto{"OffTheTopLeft", {-40, -70, 800, 600}, {0, 0, 1280, 800}, {0, 0, 800, 600}},
                    CasoPosto{"OffTheBottomRight", {1000, 700, 800, 600}, {0, 0, 1280, 800}, {480, 200, 800, 600}},
                    CasoPosto{"SecondScreen", {1300, 100, 1000, 760}, {1366, 0, 1280, 1024}, {1366, 100, 1000, 760}}),
    [](const testing::TestParamInfo<CasoPosto>& info) { return std::string(info.param.nome); });

}  // namespace
