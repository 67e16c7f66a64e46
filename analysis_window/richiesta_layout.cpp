/*
 * Takes a snapshot of a widget's size requests, with -1 as height where it does not follow the
 * width.
 */
#include "analysis_window/richiesta_layout.h"

#include <QWidget>

namespace finestra_analisi {

RichiestaLayout RichiestaLayout::Di(const QWidget& widget, int larghezza)
{
    return {widget.minimumSizeHint(), widget.sizeHint(), widget.maximumSize(),
            widget.hasHeightForWidth() ? widget.heightForWidth(larghezza) : -1};
}

}  // namespace finestra_analisi
