#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace programma {

// Asks over sopra where and how to print, setting up stampante; false when
// cancelled.
using ChiediStampante = std::function<bool(QWidget* sopra, QPrinter& stampante)>;

// The real thing: a modal QPrintDialog.
bool ChiediConDialogoStampa(QWidget* sopra, QPrinter& stampante);

}  // namespace programma
