#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace fieldtext {

// Shows one message to the user and returns when it has been acknowledged.
using MostraMessaggio = std::function<void(std::string_view messaggio)>;

// Checks a field's UTF-8 text before it is parsed. An empty text shows Frase,
// a text with any character other than digits, ".", "e", "E", "-" and "+"
// shows Frase1; either way Bandierina becomes 1 and the caller stops.
// Otherwise Bandierina is 0 and nothing is shown. How the admitted characters
// are arranged is the parse's business, not the check's.
void ControlloCasellaTesto(std::string_view Q, std::string_view Frase, std::string_view Frase1,
                           std::int16_t& Bandierina, const MostraMessaggio& mostra);

}  // namespace fieldtext
