// The markers' table: its columns fit what it shows now, whatever it showed
// before, and a change is painted once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTest>


#include <ostream>
#include <string>
#include <vector>

#include "../conteggio_eventi.h"
#include "analysis_window/tabella_marcatori.h"

namespace {

using finestra_analisi::TabellaMarcatori;

// Feeds made-up short or long figures to marker tables and checks column widths, paint counts and
// scroll ranges, with no design behind them. The history, repaint and font tests take one table
// through earlier states, give a fresh one just the last state, and compare the two, so no width
// in pixels is written down. Events are run before sizes and paints are read, since layout and
// repaints wait for them. Rows depend on the arguments alone: the same call twice gives equal
// rows, which the test of unchanged rows needs.
std::vector<TabellaMarcatori::Riga> Righe(int quante, bool lunghe)
{
    std::vector<TabellaMarcatori::Riga> righe;
    for (int i = 0; i < quante; ++i) {
        const QString n = QString::number(i);
        finestra_analisi::TestiLettura t;
        if (lunghe) {
            // Filled by position, so the order of the texts matters: the fifth is Perdita, which
            // the table shows in column 5.
            t = {QStringLiteral("1234.56") + n, QStringLiteral("12345.6 \u2212 j98765.4"),
                 QStringLiteral("0.01234 + j0.98765"), QStringLiteral("0.99999\u2220\u2212179.99\u00B0"),
                 QStringLiteral("0.0001234"), QStringLiteral("17543.2"), QStringLiteral("12.345 pF")};
        } else {
            t = {QStringLiteral("4") + n, QStringLiteral("5 + j1"), QStringLiteral("2 \u2212 j4"),
                 QStringLiteral("0.1\u22201\u00B0"), QStringLiteral("20"), QStringLiteral("1.2"),
                 QStringLiteral("\u2014")};
        }
        righe.push_back({t, QStringLiteral("Marcatore ") + n});
    }
    return righe;
}

// How a table reached its last state.
struct Storia {
    const char* nome;
    // A plain function pointer: the lambdas given for it must capture nothing.
    void (*prima)(TabellaMarcatori&);  // before the last rows
    int righe;
    bool lunghe;
    bool attenuata;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Storia;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Storia& s, std::ostream* uscita) { *uscita << s.nome; }

// ASSERT_TRUE returns from the function it stands in, so this must return void, and a failure here
// does not stop the calling test.
void Mostrata(TabellaMarcatori& tabella)
{
    tabella.resize(700, tabella.height());
    tabella.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabella));
    QApplication::processEvents();
}

class StoriaTabella : public testing::TestWithParam<Storia> {};

TEST_P(StoriaTabella, LooksAsATableThatOnlyEverShowedItsLastRows)
{
    const Storia& s = GetParam();
    TabellaMarcatori nuova;
    Mostrata(nuova);
    // Greyed before its rows come, while the other table is greyed or restored after them: the
    // look must not depend on that order.
    nuova.ImpostaAttenuato(s.attenuata);
    nuova.Mostra(Righe(s.righe, s.lunghe));
    QApplication::processEvents();

    TabellaMarcatori tabella;
    Mostrata(tabella);
    s.prima(tabella);
    QApplication::processEvents();
    tabella.Mostra(Righe(s.righe, s.lunghe));
    tabella.ImpostaAttenuato(s.attenuata);
    QApplication::processEvents();

    // Checked first and fatally, so that widths and pixels are compared between tables of the
    // expected length; EmptyAfterFull expects 0 rows here.
    ASSERT_EQ(tabella.rowCount(), s.righe);
    for (int colonna = 0; colonna < tabella.columnCount(); ++colonna) {
        EXPECT_EQ(tabella.columnWidth(colonna), nuova.columnWidth(colonna)) << colonna;
    }
    // grab() renders each widget anew, so this compares what the tables draw now, not what earlier
    // repaints left on the screen.
    EXPECT_TRUE(tabella.grab().toImage() == nuova.grab().toImage());
}

// The last argument turns each nome into part of the test's name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cambi, StoriaTabella,
    testing::Values(Storia{"NarrowerAfterWide", [](TabellaMarcatori& t) { t.Mostra(Righe(6, true)); }, 2, false, false},
                    Storia{"WiderAfterNarrow", [](TabellaMarcatori& t) { t.Mostra(Righe(2, false)); }, 6, true, false},
                    Storia{"EmptyAfterFull", [](TabellaMarcatori& t) { t.Mostra(Righe(6, true)); }, 0, false, false},
                    Storia{"GreyedThenNewRows",
                           [](TabellaMarcatori& t) {
                               t.Mostra(Righe(3, false));
                               t.ImpostaAttenuato(true);
                           },
                           4, true, true},
                    Storia{"GreyedAndBack",
                           [](TabellaMarcatori& t) {
                               t.Mostra(Righe(4, true));
                               t.ImpostaAttenuato(true);
                           },
                           4, true, false}),
    [](const testing::TestParamInfo<Storia>& info) { return std::string(info.param.nome); });

// The columns hold their texts whole: none is cut to "…".
TEST(Tabella, EachColumnHoldsItsWidestText)
{
    TabellaMarcatori tabella;
    Mostrata(tabella);
    // Short rows first, so the columns have to grow for the long ones rather than be sized for
    // them from the start.
    tabella.Mostra(Righe(2, false));
    tabella.Mostra(Righe(6, true));
    QApplication::processEvents();
    const QFontMetrics misure = tabella.fontMetrics();
    for (int colonna = 1; colonna < tabella.columnCount(); ++colonna) {
        for (int riga = 0; riga < tabella.rowCount(); ++riga) {
            // Strictly wider than the text, as a column of exactly its width would leave nothing
            // for a cell's margins.
            EXPECT_GT(tabella.columnWidth(colonna), misure.horizontalAdvance(tabella.item(riga, colonna)->text()))
                << riga << ", " << colonna;
        }
    }
}

// The same rows again change no cell, each of which would repaint; one
// figure changed is shown.
TEST(Tabella, TheSameRowsAgainChangeNoCellAndANewFigureIsShown)
{
    TabellaMarcatori tabella;
    tabella.Mostra(Righe(3, false));
    int cambiate = 0;
    // Connected after the first rows, so filling the empty table is not counted.
    QObject::connect(tabella.model(), &QAbstractItemModel::dataChanged, &tabella,
                     [&cambiate](const QModelIndex& da, const QModelIndex& a) {
                         // The signal names the two corners of a block, both included, hence the +
                         // 1: row 1, columns 0 to 6, adds 1 × 7 = 7.
                         cambiate += (a.row() - da.row() + 1) * (a.column() - da.column() + 1);
                     });
    tabella.Mostra(Righe(3, false));
    EXPECT_EQ(cambiate, 0);

    auto righe = Righe(3, false);
    righe[1].Testi.Perdita = QStringLiteral("21");
    tabella.Mostra(righe);
    // Any number above zero will do: how many cells one new figure touches is left open.
    EXPECT_GT(cambiate, 0);
    EXPECT_EQ(tabella.item(1, 5)->text(), "21");
    EXPECT_EQ(tabella.item(0, 5)->text(), "20");
}

// Until nothing is pending, timers at zero included.
void Quiete()
{
    // Handling one round of events can post more, which the next round takes up; the fixed count
    // ends the wait even if something keeps posting.
    for (int i = 0; i < 4; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// Shown narrower than the long figures, which then scroll.
void MostrataStretta(TabellaMarcatori& tabella)
{
    // Narrower than the 700 of Mostrata, so that the scroll bar's range has something to measure.
    tabella.resize(450, tabella.height());
    tabella.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabella));
    Quiete();
}

// Rows before and after a single change; each case switches between short and long figures, so
// that the widths differ.
struct Cambio {
    const char* nome;
    int righePrima;
    bool lunghePrima;
    int righe;
    bool lunghe;
};

void PrintTo(const Cambio& c, std::ostream* uscita) { *uscita << c.nome; }

class CambioTabella : public testing::TestWithParam<Cambio> {};

// New figures whose columns change width: the cells and the header are
// painted once, with the new widths, not a second time after them; the
// scroll bar reaches as far as a fresh table's.
TEST_P(CambioTabella, IsPaintedOnce)
{
    const Cambio& c = GetParam();
    TabellaMarcatori tabella;
    MostrataStretta(tabella);
    tabella.Mostra(Righe(c.righePrima, c.lunghePrima));
    Quiete();
    std::vector<int> prima;
    for (int colonna = 0; colonna < tabella.columnCount(); ++colonna) {
        prima.push_back(tabella.columnWidth(colonna));
    }

    // Counting starts once the first rows have settled, which keeps the paints of showing and
    // filling out of it.
    Conteggio dipinti(QEvent::Paint);
    // Cells and header are each painted on a viewport of their own, so both are watched, not the
    // table widget itself.
    dipinti.Osserva(tabella.viewport());
    dipinti.Osserva(tabella.horizontalHeader()->viewport());
    tabella.Mostra(Righe(c.righe, c.lunghe));
    Quiete();
    std::vector<int> dopo;
    for (int colonna = 0; colonna < tabella.columnCount(); ++colonna) {
        dopo.push_back(tabella.columnWidth(colonna));
    }
    ASSERT_NE(dopo, prima);  // the case is one of new widths
    // Exactly one: 0 would mean the new figures were not painted, 2 that a second paint followed
    // the first.
    EXPECT_EQ(dipinti.Di(tabella.viewport()), 1);
    EXPECT_EQ(dipinti.Di(tabella.horizontalHeader()->viewport()), 1);

    TabellaMarcatori nuova;
    MostrataStretta(nuova);
    nuova.Mostra(Righe(c.righe, c.lunghe));
    Quiete();
    // Widths can change while the scroll bar keeps its old range, so its visibility and its end
    // are compared too.
    EXPECT_EQ(tabella.horizontalScrollBar()->isVisible(), nuova.horizontalScrollBar()->isVisible());
    EXPECT_EQ(tabella.horizontalScrollBar()->maximum(), nuova.horizontalScrollBar()->maximum());
}

INSTANTIATE_TEST_SUITE_P(Cambi, CambioTabella,
                         testing::Values(Cambio{"Wider", 3, false, 3, true}, Cambio{"Narrower", 3, true, 3, false},
                                         Cambio{"WiderWithMoreRows", 2, false, 6, true}),
                         [](const testing::TestParamInfo<Cambio>& info) { return std::string(info.param.nome); });

// A larger font widens the columns outside any change of rows: the scroll
// bar still reaches as far as a fresh table's in that font.
TEST(Tabella, ALargerFontWidensTheColumnsAndTheScrollBarFollows)
{
    QFont grande = QApplication::font();
    grande.setPointSizeF(grande.pointSizeF() * 1.5);

    TabellaMarcatori tabella;
    MostrataStretta(tabella);
    tabella.Mostra(Righe(3, true));
    Quiete();
    const int prima = tabella.horizontalScrollBar()->maximum();
    // The font changes after the rows are in, with no further Mostra: the new widths and range
    // must come from the font change alone. The fresh table has the font before it is shown.
    tabella.setFont(grande);
    Quiete();

    TabellaMarcatori nuova;
    nuova.setFont(grande);
    MostrataStretta(nuova);
    nuova.Mostra(Righe(3, true));
    Quiete();
    // Shows that the larger font does lengthen the range; with the equality below, it proves that
    // the first table's range grew too.
    EXPECT_GT(nuova.horizontalScrollBar()->maximum(), prima);
    EXPECT_EQ(tabella.horizontalScrollBar()->maximum(), nuova.horizontalScrollBar()->maximum());
}

}  // namespace
