#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace finestra_principale {

// Where a window of frame size cornice opens, asked for at posto: there, when
// the whole frame fits the available area; otherwise moved just enough to fit,
// and to the area's left or top edge along a side where it is the larger.
QPoint PostoSulloSchermo(QPoint posto, QSize cornice, QRect disponibile);

// Opens finestra at posto, or as near it as keeps its whole frame on the
// screen it opens on. Call before showing it.
void ApriSulloSchermo(QWidget* finestra, QPoint posto);

}  // namespace finestra_principale
