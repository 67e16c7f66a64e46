#pragma once

#include <cstddef>
#include <string_view>

namespace file_progetto {

// Both counted from 1, as an editor shows them.
struct Posizione {
    std::size_t Riga, Colonna;
    bool operator==(const Posizione&) const = default;
};

// Where the byte at offset (from 0) lies. Lines end at "\n"; the column
// counts UTF-8 characters, not bytes, and skips a byte order mark at the very
// start. An offset past the end names the place just after the last byte.
Posizione PosizioneDi(std::string_view testo, std::size_t offset);

}  // namespace file_progetto
