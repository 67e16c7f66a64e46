// libFuzzer entry for the project reader. Whatever the bytes, Leggi must
// return, and a project it accepts must come back equal through Scrivi. The
// same bytes as a field's text, valid UTF-8 or not, must make a file that
// reads back and writes again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "progetto/leggi_progetto.h"
#include "progetto/scrivi_progetto.h"

namespace {

void Verifica(bool condizione)
{
    if (!condizione) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    const file_progetto::Lettura lettura = file_progetto::Leggi(testo);
    Verifica(lettura.Letto.has_value() != !lettura.Errore.empty());  // a project or a fault, never both
    if (lettura.Letto) {
        Verifica(file_progetto::Leggi(file_progetto::Scrivi(*lettura.Letto)).Letto == lettura.Letto);
    }

    file_progetto::Progetto campo;
    campo.Campi.Xi = std::string(testo);
    campo.File.Misura = file_progetto::FileIncluso{"m.s1p", std::string(testo)};
    const std::string scritto = file_progetto::Scrivi(campo);
    const file_progetto::Lettura riletta = file_progetto::Leggi(scritto);
    Verifica(riletta.Letto.has_value() && file_progetto::Scrivi(*riletta.Letto) == scritto);
    return 0;
}
