/*
 * Starts Qt, prepares the look, then shows the main window until the event loop ends.
 */
#include <QApplication>

#include "aspetto.h"
#include "form1.h"

int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    PreparaAspetto();
    Form1 finestra;
    finestra.show();
    return QApplication::exec();
}
