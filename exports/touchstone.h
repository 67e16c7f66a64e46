#pragma once

#include "analysis/perdite.h"
#include "analysis/rete.h"
#include "exports/esportazione.h"

namespace esportazione {

// A Touchstone .s1p of the ideal network's input over the analysis sweep:
// the design in "!" lines, then "# MHz S RI R <Rs>" and one line per point,
// "f Re(S11) Im(S11)", with S11 referred to Rs. Refused as Spazza refuses.
Esportazione Touchstone(const analisi::Rete& rete, double fMin, double fMax);

// The same for the design's C1, C2 built with lossy parts, the three Q and
// the loss resistances in "!" lines too. Refused as Spazza and
// SpazzaConPerdite refuse.
Esportazione TouchstonePerdite(const analisi::Rete& rete, const analisi::Perdite& perdite, double fMin, double fMax);

}  // namespace esportazione
