#pragma once

#include <QPointF>

#include <span>
#include <vector>

namespace finestra_analisi {

// A dense line in pixels as it is drawn: each run between points that are
// not finite through the points that shape it to a twentieth of a pixel,
// the runs parted by one such point. A sweep has several points to a
// pixel, and a segment costs as much drawn short as long.
std::vector<QPointF> LineaDisegnata(std::span<const QPointF> punti);

}  // namespace finestra_analisi
