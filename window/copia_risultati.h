#pragma once

#include <QString>

#include <vector>

class QLabel;
class QObject;

namespace finestra_principale {

struct RisultatoCopiabile {
    QString nome;   // as the line of "Copia tutti i risultati" names it
    QString unita;
    QLabel* etichetta;
};

// Gives each result label a context menu, "Copia" for its value as shown and
// "Copia tutti i risultati" for all of them, a line each ("C1 = 39.59E-01 pF"),
// and makes a double click select the whole value. An empty result copies
// nothing: "Copia" is then disabled, and so is "Copia tutti i risultati"
// unless every result shows a value.
void RendiCopiabili(std::vector<RisultatoCopiabile> risultati, QObject* genitore);

}  // namespace finestra_principale
