/*
 * Keeps a window and its frame within its screen's available area. PostoNelloSchermo is the plain
 * geometry, and Custode applies it from an event filter when the frame's margins change.
 */
#include "analysis_window/posto_analisi.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace finestra_analisi {

namespace {

// One side: the start, at the area's start where the frame is as large.
int Inizio(int inizio, int lato, int areaInizio, int areaLato)
{
    // On an area from 0 to 1000, a side of 400 asked for at 800 starts at 600. The size test comes
    // first because a larger side would put clamp's upper bound below its lower one.
    return lato >= areaLato ? areaInizio : std::clamp(inizio, areaInizio, areaInizio + areaLato - lato);
}

class Custode : public QObject {
public:
    explicit Custode(QWidget* finestra) : QObject(finestra), finestra_(finestra)
    {
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        const auto tipo = evento->type();
        // The margins start at -1, which forces a first pass. While they stay the same, the user's
        // own moves and resizes are left alone.
        if ((tipo == QEvent::Show || tipo == QEvent::Resize || tipo == QEvent::Move) &&
            finestra_->frameGeometry().size() - finestra_->size() != margini_) {
            Sistema();
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    void Sistema()
    {
        // Stored before anything is resized or moved, since those calls send events back through
        // the filter, which would otherwise start this again.
        margini_ = finestra_->frameGeometry().size() - finestra_->size();
        const QScreen* schermo = finestra_->screen();
        if (schermo == nullptr) {
            return;
        }
        const QRect disponibile = schermo->availableGeometry();
        // The window may have to be smaller than its layout would like, frame and all.
        finestra_->setMinimumSize(finestra_->minimumSize().boundedTo(disponibile.size() - margini_));
        const QRect cornice = PostoNelloSchermo(finestra_->frameGeometry(), disponibile);
        // resize takes the size without the frame, while move takes the frame's corner: a 1000 by
        // 700 frame with margins of 16 by 40 leaves 984 by 660 inside.
        const QSize dentro = cornice.size() - margini_;
        if (dentro != finestra_->size()) {
            finestra_->resize(dentro);
        }
        if (cornice.topLeft() != finestra_->frameGeometry().topLeft()) {
            finestra_->move(cornice.topLeft());
        }
    }

    QWidget* finestra_;
    QSize margini_{-1, -1};
};

}  // namespace

QRect PostoNelloSchermo(QRect cornice, QRect disponibile)
{
    const QSize lato = cornice.size().boundedTo(disponibile.size());
    return {QPoint(Inizio(cornice.left(), lato.width(), disponibile.left(), disponibile.width()),
                   Inizio(cornice.top(), lato.height(), disponibile.top(), disponibile.height())),
            lato};
}

// The window is the guard's parent and deletes it, so no pointer is kept.
void TieniNelloSchermo(QWidget* finestra) { new Custode(finestra); }

}  // namespace finestra_analisi
