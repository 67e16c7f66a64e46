#pragma once

#include <QFont>

// The faces the window asks for, with the free faces that stand in for them
// (Liberation Sans has Arial's metrics, the nearest to MS Sans Serif).
namespace finestra_principale::caratteri {

// Call once, before any widget is made (the program does, as it starts).
void RegistraSostituti();

QFont Finestra();       // the heading and the explanations
QFont Contatto();       // the contact address
QFont Campi();          // fields, results, buttons, names and units
QFont Ohm();            // the bracketed omega of the ohm labels
QFont Intestazione();   // the "Zi" name

}  // namespace finestra_principale::caratteri
