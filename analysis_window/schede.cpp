/*
 * Compares each layout request with the last one passed on to QTabWidget and swallows it when
 * equal; the first goes through, since ultima_ starts empty.
 */
#include "analysis_window/schede.h"

#include <QEvent>
#include <QTabBar>

namespace finestra_analisi {

Schede::Schede(QWidget* genitore) : QTabWidget(genitore) {}

bool Schede::event(QEvent* evento)
{
    if (evento->type() == QEvent::LayoutRequest) {
        const auto richiesta =
            std::pair{RichiestaLayout::Di(*this, width()), RichiestaLayout::Di(*tabBar(), tabBar()->width())};
        if (richiesta == ultima_) {
            return true;
        }
        ultima_ = richiesta;
    }
    return QTabWidget::event(evento);
}

}  // namespace finestra_analisi
