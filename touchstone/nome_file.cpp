/*
 * Takes the port count from an extension such as .s2p, and gives 0 for a name that shows none.
 */
#include <charconv>
#include <cstddef>
#include <system_error>

#include "touchstone/touchstone.h"

namespace touchstone {

int PorteDalNome(std::string_view nomeFile)
{
    // A dot in a folder's name must not pass for the file's.
    const std::size_t cartella = nomeFile.find_last_of("/\\");
    if (cartella != std::string_view::npos) {
        nomeFile.remove_prefix(cartella + 1);
    }
    const std::size_t punto = nomeFile.rfind('.');
    if (punto == std::string_view::npos) {
        return 0;
    }
    const std::string_view estensione = nomeFile.substr(punto + 1);  // "s2p"
    // Three characters at least leave one between the letters, so front below has something to
    // read.
    if (estensione.size() < 3 || (estensione.front() != 's' && estensione.front() != 'S') ||
        (estensione.back() != 'p' && estensione.back() != 'P')) {
        return 0;
    }
    const std::string_view cifre = estensione.substr(1, estensione.size() - 2);
    if (cifre.front() < '0' || cifre.front() > '9') {
        return 0;  // from_chars would take a sign
    }
    int porte = 0;
    const auto [fine, esito] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), porte);
    // s2xp stops at the x, and a count too large for int fails; both give 0.
    if (esito != std::errc() || fine != cifre.data() + cifre.size()) {
        return 0;
    }
    return porte;
}

}  // namespace touchstone
