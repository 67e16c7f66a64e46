/*
 * Lets the user set up the caller's printer in place, through a dialog that blocks until closed.
 */
#include "app/scelta_stampante.h"

#include <QPrintDialog>

namespace programma {

bool ChiediConDialogoStampa(QWidget* sopra, QPrinter& stampante)
{
    QPrintDialog dialogo(&stampante, sopra);
    dialogo.setWindowTitle(QStringLiteral("Stampa il foglio di costruzione"));
    return dialogo.exec() == QDialog::Accepted;
}

}  // namespace programma
