#pragma once

#include <QSize>

class QWidget;

namespace finestra_analisi {

// What a widget asks of the layout it sits in. Where it asks what it asked
// before, a layout request of it changes nothing, and Qt's scroll area and
// tab widget would repaint themselves whole for it all the same.
struct RichiestaLayout {
    QSize minima, preferita, massima;
    int altezza = -1;  // at the width given, where the height follows the width

    static RichiestaLayout Di(const QWidget& widget, int larghezza);
    bool operator==(const RichiestaLayout&) const = default;
};

}  // namespace finestra_analisi
