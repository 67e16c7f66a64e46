#pragma once

#include <string>

#include "analysis/rete.h"
#include "exports/esportazione.h"

namespace esportazione {

// The analysis sweep as CSV: a header row, then per point f [MHz], Re Zin,
// Im Zin [ohm], return loss [dB] and VSWR, comma separated, "." as the
// decimal point, rows ending in "\n". Refused as Spazza refuses.
Esportazione Csv(const analisi::Rete& rete, double fMin, double fMax);

// A figure's cell: Numero, but an infinity (the return loss of a perfect
// match, the VSWR of a total reflection) is left empty, as the header says,
// since spreadsheets and plotting tools read no spelling of it alike.
std::string CellaCsv(double x);

}  // namespace esportazione
