#pragma once

#include <string>
#include <vector>

#include "analysis/perdite.h"
#include "analysis/rete.h"

namespace esportazione {

// The design in a few plain ASCII lines, for an export's comments: the
// fields, and C1 and C2 as found.
std::vector<std::string> Descrizione(const analisi::Rete& rete);

// The lossy parts in the same way: the three Q and the series loss
// resistances they give at f.
std::vector<std::string> DescrizionePerdite(const analisi::Perdite& perdite,
                                            const analisi::ResistenzePerdita& resistenze);

}  // namespace esportazione
