#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace programma {

// What a file dialog is asked.
struct RichiestaFile {
    enum class Scopo { Apri, Salva } Scopo;
    QString Titolo;
    QString Filtro;    // "Progetti Brelvano (*.brelvano)"
    QString Suffisso;  // given to a name typed without one, when saving
    QString Proposto;  // the path offered at first; may be empty
};

// Asks for one file over sopra: the path chosen, or nothing when cancelled.
using ChiediFile = std::function<std::optional<QString>(QWidget* sopra, const RichiestaFile& richiesta)>;

// The real thing: a modal QFileDialog, which asks itself before a file is overwritten.
std::optional<QString> ChiediConDialogo(QWidget* sopra, const RichiestaFile& richiesta);

}  // namespace programma
