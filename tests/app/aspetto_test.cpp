/*
 * Renders the window's icon at two sizes and samples three points of each image: a transparent
 * corner, the yellow sign and the dark arrow.
 */
#include <QIcon>
#include <QImage>

#include "programma.h"

namespace {

using Aspetto = ConProgramma;

TEST_F(Aspetto, IconIsAYellowDiamondAtBothSizes)
{
    const QIcon icona = form.windowIcon();
    for (const int lato : {16, 32}) {
        SCOPED_TRACE(lato);
        const QImage immagine = icona.pixmap(QSize(lato, lato)).toImage();
        ASSERT_EQ(immagine.size(), QSize(lato, lato));
        EXPECT_EQ(qAlpha(immagine.pixel(0, 0)), 0);                    // outside the diamond
        // At 16 this is pixel (8, 3), at 32 it is (16, 6).
        const QColor giallo(immagine.pixel(lato / 2, lato / 6 + 1));   // the sign, above the arrow
        EXPECT_GT(giallo.red(), 200);
        EXPECT_GT(giallo.green(), 200);
        EXPECT_LT(giallo.blue(), 80);
        EXPECT_LT(QColor(immagine.pixel(lato * 11 / 16, lato / 2)).lightness(), 60);  // the arrow's head
    }
}

}  // namespace
