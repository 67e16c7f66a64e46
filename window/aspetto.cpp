#include "aspetto.h"

#include <QApplication>

#include "caratteri.h"

void PreparaAspetto()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    caratteri::RegistraSostituti();
}
