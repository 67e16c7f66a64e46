/*
 * Drops a layout request that equals the last one let through, and passes other events to
 * QScrollArea.
 */
#include "analysis_window/area_scorrimento.h"

#include <QEvent>

namespace finestra_analisi {

AreaScorrimento::AreaScorrimento(QWidget* genitore) : QScrollArea(genitore) {}

bool AreaScorrimento::event(QEvent* evento)
{
    // The viewport's requests come here too.
    if (evento->type() == QEvent::LayoutRequest && widget() != nullptr) {
        const RichiestaLayout richiesta = RichiestaLayout::Di(*widget(), viewport()->width());
        if (richiesta == ultima_) {
            // Reported as handled, so the base class does no layout for it.
            return true;
        }
        ultima_ = richiesta;
    }
    return QScrollArea::event(evento);
}

}  // namespace finestra_analisi
