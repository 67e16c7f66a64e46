#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QTextLayout;

namespace finestra_analisi {

// One line of a text as painted: a line of the whole text's layout, or the
// only line of one of its own, for a line drawn otherwise.
struct LineaImpaginata {
    std::shared_ptr<const QTextLayout> Testo;
    int Riga;
    QSizeF Misura;
};

// A text laid out in at most a number of lines of one width, the last one
// ending in "…" when the rest does not fit in it.
struct Impaginazione {
    std::vector<LineaImpaginata> Linee;
    bool Troncata = false;
};

Impaginazione Impagina(const QString& testo, const QFont& carattere, int larghezza, int righe);

// As Impagina, laid out once for every line of every window with the same
// text, font, width and number of lines: each new window shows the same lines.
std::shared_ptr<const Impaginazione> ImpaginazioneCondivisa(const QString& testo, const QFont& carattere,
                                                            int larghezza, int righe);

}  // namespace finestra_analisi
