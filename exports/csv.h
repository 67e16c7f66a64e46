#pragma once

#include <optional>
#include <string>

#include "analysis/perdite.h"
#include "analysis/rete.h"
#include "exports/esportazione.h"

namespace esportazione {

// The analysis sweep as CSV: a header row, then per point f [MHz], Re Zin,
// Im Zin [ohm], return loss [dB] and VSWR, comma separated, "." as the
// decimal point, rows ending in "\n". With the parts' Q known, four columns
// more of the design's C1, C2 built with lossy parts: Re Zin, Im Zin [ohm],
// return loss and insertion loss [dB]. Refused as Spazza refuses, and with
// the Q as SpazzaConPerdite refuses.
Esportazione Csv(const analisi::Rete& rete, double fMin, double fMax,
                 const std::optional<analisi::Perdite>& perdite);

// A figure's cell: Numero, but an infinity (the return loss of a perfect
// match, the VSWR of a total reflection) is left empty, as the header says,
// since spreadsheets and plotting tools read no spelling of it alike.
std::string CellaCsv(double x);

}  // namespace esportazione
