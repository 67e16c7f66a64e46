#pragma once

#include <string>

namespace esportazione {

// The shortest text that reads back to the same double (std::to_chars), with
// "." as the decimal point whatever the locale. x must be finite.
std::string Numero(double x);

}  // namespace esportazione
