#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "progetto/progetto.h"

namespace file_progetto {

// Beyond this a text is refused unread: no project comes near it.
inline constexpr std::size_t LimiteByte = 64 * 1024 * 1024;

struct Lettura {
    std::optional<Progetto> Letto;  // the whole project, or nothing of it
    std::string Errore;             // else the fault, one Italian sentence
};

// The project in a .brelvano text. Refused, with the first fault found: a
// text over LimiteByte; one that is not JSON (with the line and column where
// the parser stopped); one that is not a Brelvano project; a newer or a
// non-existent "versione"; a key of the format given twice; a missing key of
// "campi", or of a file in "file"; a key of the wrong type, named in full
// ("campi.Rs"). Keys the format does not know are ignored.
Lettura Leggi(std::string_view testo);

}  // namespace file_progetto
