// A table cell of plain text looks as the style draws it, whether its text
// fits, is cut to "…", selected or greyed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <QTest>

#include <ostream>
#include <string>

#include "analysis_window/cella_testo.h"

namespace {

struct Caso {
    const char* nome;
    int larghezza;  // px: the table, its last column stretched to fill it
    Qt::Alignment allineamento;
    bool selezione;
    bool attenuata;
};

void PrintTo(const Caso& c, std::ostream* uscita) { *uscita << c.nome; }

QImage Tabella(const Caso& c, bool nostra)
{
    QTableWidget tabella(3, 3);
    if (nostra) {
        tabella.setItemDelegate(new finestra_analisi::CellaTesto(&tabella));
    }
    tabella.setWordWrap(false);  // a wrapped cell is the style's own
    tabella.horizontalHeader()->setStretchLastSection(true);
    tabella.resize(c.larghezza, 120);
    const QString testi[] = {QStringLiteral("8.348 \u2212 j62.31"), QStringLiteral("0.7470\u2220\u221295.35\u00B0"),
                             QStringLiteral("6.613 pF")};
    for (int riga = 0; riga < 3; ++riga) {
        for (int colonna = 0; colonna < 3; ++colonna) {
            auto* cella = new QTableWidgetItem(testi[colonna]);
            cella->setTextAlignment(c.allineamento);
            if (c.attenuata) {
                cella->setForeground(tabella.palette().color(QPalette::Disabled, QPalette::Text));
            }
            tabella.setItem(riga, colonna, cella);
        }
    }
    if (c.selezione) {
        tabella.selectRow(1);
    }
    tabella.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&tabella));
    QApplication::processEvents();
    return tabella.grab().toImage();
}

class CellaComeLoStile : public testing::TestWithParam<Caso> {};

TEST_P(CellaComeLoStile, IsDrawnPixelForPixelAsTheStyleDrawsIt)
{
    const QImage stile = Tabella(GetParam(), false);
    const QImage nostra = Tabella(GetParam(), true);
    ASSERT_FALSE(stile.isNull());
    EXPECT_TRUE(nostra == stile);
}

INSTANTIATE_TEST_SUITE_P(
    Celle, CellaComeLoStile,
    testing::Values(Caso{"FitsRightAligned", 400, Qt::AlignRight | Qt::AlignVCenter, false, false},
                    Caso{"CutToEllipsis", 150, Qt::AlignRight | Qt::AlignVCenter, false, false},
                    Caso{"SelectedRow", 400, Qt::AlignRight | Qt::AlignVCenter, true, false},
                    Caso{"GreyedAndCut", 200, Qt::AlignRight | Qt::AlignVCenter, true, true},
                    Caso{"Centred", 400, Qt::AlignCenter, false, false},
                    Caso{"LeftAligned", 250, Qt::AlignLeft | Qt::AlignVCenter, true, false}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

}  // namespace
