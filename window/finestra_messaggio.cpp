/*
 * Shows a UTF-8 message, passed with its explicit length, in an icon-free box and blocks until it
 * is dismissed.
 */
#include "finestra_messaggio.h"

#include <QMessageBox>
#include <QString>

void MostraFinestraMessaggio(QWidget* genitore, std::string_view messaggio)
{
    QMessageBox finestra(QMessageBox::NoIcon, QStringLiteral("brelvano"),
                         QString::fromUtf8(messaggio.data(), static_cast<qsizetype>(messaggio.size())),
                         QMessageBox::Ok, genitore);
    finestra.exec();
}
