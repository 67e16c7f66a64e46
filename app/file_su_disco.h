#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Files read and written whole, with what went wrong in Italian: a clause such
// as "la cartella «/x» non esiste", for the caller's sentence.
namespace programma {

struct FileLetto {
    std::optional<std::string> Testo;  // at most limite + 1 bytes: enough for a reader to see it is too long
    std::string Difetto;               // else why not
};

FileLetto LeggiFile(const QString& percorso, std::size_t limite);

// Through QSaveFile: the file is whole or, on any fault, just as it was
// before (or still absent). "" when written.
std::string ScriviFile(const QString& percorso, std::string_view testo);

// A path as the user's file manager shows it, between « and ».
std::string Citato(const QString& percorso);

}  // namespace programma
