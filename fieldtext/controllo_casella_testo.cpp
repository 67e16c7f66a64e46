#include "fieldtext/controllo_casella_testo.h"

#include <algorithm>

namespace fieldtext {

namespace {

// Works byte by byte: every byte of a multi-byte UTF-8 character is foreign.
bool Ammesso(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
}

}  // namespace

void ControlloCasellaTesto(std::string_view Q, std::string_view Frase, std::string_view Frase1,
                           std::int16_t& Bandierina, const MostraMessaggio& mostra)
{
    Bandierina = 0;
    if (Q.empty()) {
        mostra(Frase);
        Bandierina = 1;
        return;
    }
    if (!std::all_of(Q.begin(), Q.end(), Ammesso)) {
        mostra(Frase1);
        Bandierina = 1;
    }
}

}  // namespace fieldtext
