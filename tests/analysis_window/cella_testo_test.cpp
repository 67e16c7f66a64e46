// A table cell of plain text looks as the style draws it, whether its text
// fits, is cut to "…", selected or greyed, and takes the room the style gives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QImage>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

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

// Fusion with a wider margin about a cell's text.
class MarginiLarghi : public QProxyStyle {
public:
    MarginiLarghi() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric metrica, const QStyleOption* opzione, const QWidget* widget) const override
    {
        return metrica == PM_FocusFrameHMargin ? 12 : QProxyStyle::pixelMetric(metrica, opzione, widget);
    }
};

// Columns that fit their contents, with texts of several widths, one cell
// with an icon and one in a font of its own, each as wide with our cells as
// with the style's: in the
// table's font, in a larger one, and in the larger one after the first, as
// a table whose font changes; and in another style.
TEST(CellaTesto, TakesTheRoomTheStyleGivesIt)
{
    const QStringList testi = {QStringLiteral("1"), QStringLiteral("8.348 \u2212 j62.31"),
                               QStringLiteral("0.7470\u2220\u221295.35\u00B0"), QStringLiteral("12345.6 pF")};
    const auto larghezze = [&testi](bool nostra, const std::vector<QFont>& caratteri, QStyle* stile = nullptr) {
        QTableWidget tabella(3, static_cast<int>(testi.size()));
        if (stile != nullptr) {
            tabella.setStyle(stile);
        }
        if (nostra) {
            tabella.setItemDelegate(new finestra_analisi::CellaTesto(&tabella));
        }
        tabella.setWordWrap(false);
        for (int riga = 0; riga < tabella.rowCount(); ++riga) {
            for (int colonna = 0; colonna < tabella.columnCount(); ++colonna) {
                // Each column's texts grow down it, so that its widest is not its
                // first; the first column's are alike, one of them beside an icon.
                tabella.setItem(riga, colonna,
                                new QTableWidgetItem(testi[colonna].repeated(colonna == 0 ? 1 : riga + 1)));
            }
        }
        QPixmap quadrato(10, 10);
        quadrato.fill(Qt::red);
        tabella.item(1, 0)->setIcon(QIcon(quadrato));
        // And in the last column a cell of the same text in a font of its own.
        tabella.item(2, 3)->setText(tabella.item(1, 3)->text());
        QFont proprio = tabella.font();
        proprio.setPointSizeF(proprio.pointSizeF() * 1.3);
        tabella.item(2, 3)->setFont(proprio);
        for (const QFont& carattere : caratteri) {
            tabella.setFont(carattere);
            tabella.resizeColumnsToContents();
        }
        std::vector<int> misure;
        for (int colonna = 0; colonna < tabella.columnCount(); ++colonna) {
            misure.push_back(tabella.columnWidth(colonna));
        }
        return misure;
    };
    const QFont base = QApplication::font();
    QFont grande = base;
    grande.setPointSizeF(base.pointSizeF() * 1.5);
    EXPECT_EQ(larghezze(true, {base}), larghezze(false, {base}));
    EXPECT_EQ(larghezze(true, {grande}), larghezze(false, {grande}));
    EXPECT_EQ(larghezze(true, {base, grande}), larghezze(false, {grande}));
    EXPECT_NE(larghezze(false, {grande}), larghezze(false, {base}));  // the fonts measure apart

    // A table in another style, after the same texts were measured in this one.
    const auto altro = std::make_unique<MarginiLarghi>();
    EXPECT_EQ(larghezze(true, {base}, altro.get()), larghezze(false, {base}, altro.get()));
    EXPECT_NE(larghezze(false, {base}, altro.get()), larghezze(false, {base}));  // the styles measure apart
}

}  // namespace
