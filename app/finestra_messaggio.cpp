#include "app/finestra_messaggio.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QString>

#include "window/caratteri.h"

namespace programma {

void MostraFinestraMessaggio(QWidget* genitore, std::string_view messaggio)
{
    QMessageBox finestra(QMessageBox::NoIcon, QStringLiteral("brelvano"), QString::fromUtf8(messaggio),
                         QMessageBox::Ok, genitore);
    // A window of its own inherits neither font nor palette: take the window's,
    // and the face of its buttons, so the box reads as part of the program.
    if (genitore != nullptr) {
        finestra.setFont(genitore->window()->font());
        finestra.setPalette(genitore->window()->palette());
    }
    QAbstractButton* ok = finestra.button(QMessageBox::Ok);
    ok->setFont(finestra_principale::caratteri::Campi());
    ok->setIcon(QIcon());  // the window's buttons have none
    finestra.exec();
}

}  // namespace programma
