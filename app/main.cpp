#include <QApplication>

#include "app/aspetto.h"
#include "app/programma.h"

int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    programma::PreparaAspetto();
    programma::Programma programma;
    programma.Principale().show();
    return QApplication::exec();
}
