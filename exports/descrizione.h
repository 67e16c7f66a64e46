#pragma once

#include <string>
#include <vector>

#include "analysis/rete.h"

namespace esportazione {

// The design in a few plain ASCII lines, for an export's comments: the
// fields, and C1 and C2 as found.
std::vector<std::string> Descrizione(const analisi::Rete& rete);

}  // namespace esportazione
