/*
 * Loads the schematic from the Qt resources once and paints it inside a plain box frame.
 */
#include "window/schema.h"

#include <QPainter>

namespace finestra_principale {

Schema::Schema(QWidget* genitore) : QFrame(genitore), disegno_(QStringLiteral(":/assets/schema.svg"))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void Schema::paintEvent(QPaintEvent* evento)
{
    QFrame::paintEvent(evento);
    QPainter pittore(this);
    QRect area(QPoint(0, 0), Dimensione);
    // Centred at its fixed size, so a larger widget adds margin and doesn't stretch the drawing.
    area.moveCenter(contentsRect().center());
    disegno_.render(&pittore, area);
}

}  // namespace finestra_principale
