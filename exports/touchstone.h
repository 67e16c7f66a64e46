#pragma once

#include "analysis/rete.h"
#include "exports/esportazione.h"

namespace esportazione {

// A Touchstone .s1p of the ideal network's input over the analysis sweep:
// the design in "!" lines, then "# MHz S RI R <Rs>" and one line per point,
// "f Re(S11) Im(S11)", with S11 referred to Rs. Refused as Spazza refuses.
Esportazione Touchstone(const analisi::Rete& rete, double fMin, double fMax);

}  // namespace esportazione
