#include "window/posto_finestra.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace finestra_principale {

namespace {

int LungoUnLato(int posto, int lato, int inizio, int spazio)
{
    if (lato >= spazio) {
        return inizio;
    }
    return std::clamp(posto, inizio, inizio + spazio - lato);
}

// The window manager frames the window only once it is shown, and the frame's
// size is known only then: the place is worked out again whenever that size
// changes. A move by the user leaves the size alone, so it is never undone.
class TieniSulloSchermo : public QObject {
public:
    TieniSulloSchermo(QWidget* finestra, QPoint posto) : QObject(finestra), finestra_(finestra), posto_(posto)
    {
        finestra->installEventFilter(this);
        Sistema();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            if (finestra_->frameGeometry().size() != cornice_) {
                Sistema();
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    void Sistema()
    {
        cornice_ = finestra_->frameGeometry().size();
        const QScreen* schermo = QGuiApplication::screenAt(posto_);
        if (schermo == nullptr) {
            schermo = finestra_->screen();
        }
        finestra_->move(PostoSulloSchermo(posto_, cornice_, schermo->availableGeometry()));
    }

    QWidget* finestra_;
    QPoint posto_;
    QSize cornice_;
};

}  // namespace

QPoint PostoSulloSchermo(QPoint posto, QSize cornice, QRect disponibile)
{
    return {LungoUnLato(posto.x(), cornice.width(), disponibile.left(), disponibile.width()),
            LungoUnLato(posto.y(), cornice.height(), disponibile.top(), disponibile.height())};
}

void ApriSulloSchermo(QWidget* finestra, QPoint posto) { new TieniSulloSchermo(finestra, posto); }

}  // namespace finestra_principale
