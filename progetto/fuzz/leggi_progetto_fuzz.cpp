// libFuzzer entry for the project reader. Whatever the bytes, Leggi must
// return, and a project it accepts must come back equal through Scrivi.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progetto/leggi_progetto.h"
#include "progetto/scrivi_progetto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    const file_progetto::Lettura lettura = file_progetto::Leggi(testo);
    if (lettura.Letto.has_value() == !lettura.Errore.empty()) {
        std::abort();  // a project and a fault at once, or neither
    }
    if (lettura.Letto) {
        const file_progetto::Lettura riletta = file_progetto::Leggi(file_progetto::Scrivi(*lettura.Letto));
        if (riletta.Letto != lettura.Letto) {
            std::abort();
        }
    }
    return 0;
}
