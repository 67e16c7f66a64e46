#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace programma {

struct FormatoEsportazione;

// What the command line asks for.
struct Comando {
    enum class Azione { Finestra, Aiuto, Versione, Esporta, Errore } Azione = Azione::Finestra;
    QString Progetto;  // Finestra: the project to open, if any; Esporta: the project to export
    const FormatoEsportazione* Formato = nullptr;  // Esporta
    QString Uscita;                                // Esporta
    std::string Errore;  // Errore: what is wrong, in Italian
    // Errore from options it does not know alone, without --esporta: they may
    // be Qt's own (-platform, -style), which the application object takes
    // out; read the line again after it.
    bool ForseDiQt = false;
};

// argomenti as main gets them, the program's name first.
Comando LeggiRigaComando(const QStringList& argomenti);

std::string TestoAiuto();
std::string TestoVersione();

}  // namespace programma
