// The markers' table: its columns fit what it shows now, whatever it showed before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>

#include <ostream>
#include <string>
#include <vector>

#include "analysis_window/tabella_marcatori.h"

namespace {

using finestra_analisi::TabellaMarcatori;

std::vector<TabellaMarcatori::Riga> Righe(int quante, bool lunghe)
{
    std::vector<TabellaMarcatori::Riga> righe;
    for (int i = 0; i < quante; ++i) {
        const QString n = QString::number(i);
        finestra_analisi::TestiLettura t;
        if (lunghe) {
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
    void (*prima)(TabellaMarcatori&);  // before the last rows
    int righe;
    bool lunghe;
    bool attenuata;
};

void PrintTo(const Storia& s, std::ostream* uscita) { *uscita << s.nome; }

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

    ASSERT_EQ(tabella.rowCount(), s.righe);
    for (int colonna = 0; colonna < tabella.columnCount(); ++colonna) {
        EXPECT_EQ(tabella.columnWidth(colonna), nuova.columnWidth(colonna)) << colonna;
    }
    EXPECT_TRUE(tabella.grab().toImage() == nuova.grab().toImage());
}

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
    tabella.Mostra(Righe(2, false));
    tabella.Mostra(Righe(6, true));
    QApplication::processEvents();
    const QFontMetrics misure = tabella.fontMetrics();
    for (int colonna = 1; colonna < tabella.columnCount(); ++colonna) {
        for (int riga = 0; riga < tabella.rowCount(); ++riga) {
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
    QObject::connect(tabella.model(), &QAbstractItemModel::dataChanged, &tabella,
                     [&cambiate](const QModelIndex& da, const QModelIndex& a) {
                         cambiate += (a.row() - da.row() + 1) * (a.column() - da.column() + 1);
                     });
    tabella.Mostra(Righe(3, false));
    EXPECT_EQ(cambiate, 0);

    auto righe = Righe(3, false);
    righe[1].Testi.Perdita = QStringLiteral("21");
    tabella.Mostra(righe);
    EXPECT_GT(cambiate, 0);
    EXPECT_EQ(tabella.item(1, 5)->text(), "21");
    EXPECT_EQ(tabella.item(0, 5)->text(), "20");
}

}  // namespace
