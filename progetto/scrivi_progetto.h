#pragma once

#include <string>

#include "progetto/progetto.h"

namespace file_progetto {

// The project as UTF-8 JSON, pretty-printed with the keys in a fixed order
// so that diffs stay readable, and ending in a newline. Absent fields and
// files are left out; "analisi" and "file" are written even when empty.
// A text that is not valid UTF-8 (no window can produce one) has each bad
// byte replaced by U+FFFD: the file is always valid, writing never fails.
std::string Scrivi(const Progetto& progetto);

}  // namespace file_progetto
