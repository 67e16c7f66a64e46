#pragma once

#include <string_view>

namespace fieldtext {

// The number that the longest leading part of the text forms: an optional
// sign, digits with at most one "." among them, then optionally "E" or "e"
// with an optional sign and digits. The rest of the text is ignored; no such
// part gives 0. The separator is always ".", whatever the locale.
// Beyond the double range the result is an infinity of the number's sign;
// below it, the correctly rounded subnormal or a zero of the number's sign.
double LeggiNumero(std::string_view testo);

}  // namespace fieldtext
