#pragma once

#include "analysis/rete.h"

namespace analisi {

// |Γ| of z seen from a generator of resistance Rs. These three are plain
// formulas: a NaN in gives a NaN out, for the caller to test.
double ModuloRiflessione(Impedenza z, double Rs);

// Return loss in dB; +infinity for a perfect match.
double PerditaRitorno(double modulo);

// VSWR; +infinity for |Γ| >= 1.
double RapportoOndeStazionarie(double modulo);

}  // namespace analisi
