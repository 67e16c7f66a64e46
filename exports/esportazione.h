#pragma once

#include <optional>
#include <string>

namespace esportazione {

// An exported file's text, or why there is none.
struct Esportazione {
    std::optional<std::string> Testo;
    std::string Errore;  // one Italian sentence, when there is no text
};

}  // namespace esportazione
