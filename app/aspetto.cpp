#include "app/aspetto.h"

#include <QApplication>
#include <QLibraryInfo>

#include "app/icona.h"
#include "app/traduzione_qt.h"
#include "window/caratteri.h"

namespace programma {

void PreparaAspetto()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    finestra_principale::caratteri::RegistraSostituti();
    // A window with no icon of its own, the message box too, takes this one.
    QApplication::setWindowIcon(IconaFinestra());
    CaricaTraduzioneQt(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace programma
