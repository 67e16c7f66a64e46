#include "window/contorno.h"

#include <QPainter>
#include <QPen>

namespace finestra_principale {

void Contorno::paintEvent(QPaintEvent*)
{
    constexpr int Spessore = 2;
    QPainter pittore(this);
    pittore.setPen(QPen(QColor(255, 0, 0), Spessore, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pittore.setBrush(Qt::NoBrush);
    // A pen centred on the path: move it inwards by half its width so all of it shows.
    pittore.drawRect(QRectF(rect()).adjusted(Spessore / 2.0, Spessore / 2.0, -Spessore / 2.0, -Spessore / 2.0));
}

}  // namespace finestra_principale
