/*
 * Sets the application-wide style, registers the font substitutes, then hands Qt's own
 * translations directory to the translation loader.
 */
#include "aspetto.h"

#include <QApplication>
#include <QLibraryInfo>

#include "caratteri.h"
#include "traduzione_qt.h"

void PreparaAspetto()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    caratteri::RegistraSostituti();
    CaricaTraduzioneQt(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
