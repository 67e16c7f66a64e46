/*
 * Renders the SVG resource afresh at each size onto its own transparent pixmap, so the small icon
 * is drawn from the vector, not scaled down.
 */
#include "app/icona.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace programma {

QIcon IconaFinestra()
{
    QSvgRenderer disegno(QStringLiteral(":/assets/icona.svg"));
    QIcon icona;
    for (const int lato : {16, 32}) {
        QPixmap immagine(lato, lato);
        immagine.fill(Qt::transparent);
        QPainter pittore(&immagine);
        disegno.render(&pittore);
        pittore.end();
        icona.addPixmap(immagine);
    }
    return icona;
}

}  // namespace programma
