#pragma once

#include <QRect>

class QWidget;

namespace finestra_analisi {

// Where a window's frame asked for at `cornice` goes on a screen's available
// area: as asked where it fits; otherwise no larger than the area, and moved
// just enough that all of it, title bar first, is on the area.
QRect PostoNelloSchermo(QRect cornice, QRect disponibile);

// Keeps finestra's frame so, each time the window manager's frame changes
// size: the frame is known only once the window is shown.
void TieniNelloSchermo(QWidget* finestra);

}  // namespace finestra_analisi
