#pragma once

#include <string_view>

// Numbers as Touchstone files write them, read with from_chars alone so that
// no locale can change them. A leading '+' is allowed, which from_chars
// itself does not take. Each refuses with the line's number.
namespace touchstone {

// A finite number, or a refusal naming the word.
double NumeroDaVoce(std::string_view voce, int riga);

// A whole number, or a refusal naming the word and what it stands for.
long long InteroDaVoce(std::string_view voce, int riga, std::string_view cosa);

}  // namespace touchstone
