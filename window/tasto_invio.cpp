/*
 * Makes Return and Enter click a button in one window. PremiConInvio installs an event filter on
 * the window; at each matching key press the filter looks up the focused widget and picks the
 * button to click.
 */
#include "window/tasto_invio.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace finestra_principale {

namespace {

// Fields and buttons leave Enter unhandled, so it reaches the window, where
// this filter sees it.
class TastoInvio : public QObject {
public:
    TastoInvio(QWidget* finestra, QPushButton* principale)
        : QObject(finestra), finestra_(finestra), principale_(principale)
    {
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress && Invio(*static_cast<QKeyEvent*>(evento))) {
            QWidget* fuoco = finestra_->focusWidget();
            QPushButton* pulsante = qobject_cast<QPushButton*>(fuoco);
            if (qobject_cast<QLineEdit*>(fuoco) != nullptr) {
                pulsante = principale_;
            }
            // With no focus, pulsante is null and fuoco is not dereferenced. A disabled button
            // lets the key pass on instead of swallowing it.
            if (pulsante != nullptr && fuoco->window() == finestra_ && pulsante->isEnabled()) {
                pulsante->click();
                return true;
            }
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    static bool Invio(const QKeyEvent& tasto)
    {
        // Keypad Enter carries KeypadModifier, so that one is ignored; Ctrl+Return and the like
        // are left alone.
        return (tasto.key() == Qt::Key_Return || tasto.key() == Qt::Key_Enter) &&
               (tasto.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }

    QWidget* finestra_;
    QPushButton* principale_;
};

}  // namespace

// The window, as parent, deletes the filter.
void PremiConInvio(QWidget* finestra, QPushButton* principale) { new TastoInvio(finestra, principale); }

}  // namespace finestra_principale
