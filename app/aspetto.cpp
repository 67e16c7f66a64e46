#include "app/aspetto.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QThreadPool>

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
    // Qt's raster engine hands each large fill to the shared thread pool as
    // a task for each strip of lines, and waits for them all. With a thread
    // per core, each task wakes a thread of its own for a few microseconds
    // of work, and on a machine of many cores those wake-ups cost the GUI
    // thread more than the fills: one thread takes the tasks in turn.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

}  // namespace programma
