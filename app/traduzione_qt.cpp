/*
 * Installs Qt's Italian catalogue for the whole application, or leaves nothing behind on failure.
 */
#include "app/traduzione_qt.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace programma {

bool CaricaTraduzioneQt(const QString& cartella)
{
    // Parented to the application, since installing a translator does not take ownership of it.
    auto* traduzione = new QTranslator(QCoreApplication::instance());
    if (!traduzione->load(QStringLiteral("qtbase_it"), cartella) || !QCoreApplication::installTranslator(traduzione)) {
        delete traduzione;
        return false;
    }
    return true;
}

}  // namespace programma
