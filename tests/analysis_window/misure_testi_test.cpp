// The measures shared among the plots, charts and tables: one set for each
// font, given again for the same font, never another font's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>

#include <memory>
#include <vector>

#include "analysis_window/misure_testi.h"

namespace {

using finestra_analisi::MisureCondivise;
using finestra_analisi::MisureTesti;

// The font comes in by value, so the caller's own stays as it was. It must be sized in points: for
// a font set in pixels pointSizeF() gives -1, and there would be nothing to scale.
QFont Grande(QFont carattere, double volte)
{
    carattere.setPointSizeF(carattere.pointSizeF() * volte);
    return carattere;
}

TEST(MisureCondivise, OneSetForEachFontAndTheSameForItAgain)
{
    const QFont normale = QApplication::font();
    const QFont doppio = Grande(normale, 2);
    const std::shared_ptr<MisureTesti> prime = MisureCondivise(normale);
    const std::shared_ptr<MisureTesti> grandi = MisureCondivise(doppio);
    // Compares the pointers, so this asks for the very same set, not for another with equal
    // measures.
    EXPECT_EQ(MisureCondivise(normale), prime);
    EXPECT_NE(grandi, prime);
    EXPECT_EQ(prime->Base(), normale);
    EXPECT_EQ(grandi->Base(), doppio);

    // Each measures in its own font.
    const QString testo = QStringLiteral("484.66 MHz");
    EXPECT_DOUBLE_EQ(prime->Larghezza(testo), QFontMetricsF(normale).horizontalAdvance(testo));
    // Each expected width comes from metrics built afresh on that font, so a set that measured in
    // the first font asked for would fail here.
    EXPECT_DOUBLE_EQ(grandi->Larghezza(testo), QFontMetricsF(doppio).horizontalAdvance(testo));
    EXPECT_GT(grandi->Larghezza(testo), prime->Larghezza(testo));
}

TEST(MisureCondivise, ASetInUseOutlivesBeingForgotten)
{
    const QFont normale = QApplication::font();
    const std::shared_ptr<MisureTesti> tenute = MisureCondivise(normale);
    std::vector<std::shared_ptr<MisureTesti>> altre;
    // From 2 to 11 times the size: ten fonts, none of them the normal one.
    for (int k = 2; k < 12; ++k) {  // more fonts than are kept
        altre.push_back(MisureCondivise(Grande(normale, k)));
        EXPECT_EQ(altre.back()->Base(), Grande(normale, k));
    }
    const QString testo = QStringLiteral("C1 3.959 pF");
    EXPECT_DOUBLE_EQ(tenute->Larghezza(testo), QFontMetricsF(normale).horizontalAdvance(testo));
    // Not compared with tenute: the set may be the one still held or a new one, as long as its
    // font and its widths are right.
    const std::shared_ptr<MisureTesti> ancora = MisureCondivise(normale);
    EXPECT_EQ(ancora->Base(), normale);
    EXPECT_DOUBLE_EQ(ancora->Larghezza(testo), QFontMetricsF(normale).horizontalAdvance(testo));
}

}  // namespace
