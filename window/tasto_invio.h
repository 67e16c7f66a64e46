#pragma once

class QPushButton;
class QWidget;

namespace finestra_principale {

// Return and keypad Enter, as on every desktop: on a focused button of
// finestra they press it; in any of its entry fields they press principale.
void PremiConInvio(QWidget* finestra, QPushButton* principale);

}  // namespace finestra_principale
