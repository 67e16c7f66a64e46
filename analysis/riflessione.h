#pragma once

#include "analysis/rete.h"

namespace analisi {

// These are plain formulas: a NaN in gives a NaN out, for the caller to test.

// Γ of z seen from a generator of resistance Rs, (z − Rs)/(z + Rs).
Impedenza CoefficienteRiflessione(Impedenza z, double Rs);

// |Γ| of z seen from Rs.
double ModuloRiflessione(Impedenza z, double Rs);

// |Γ| ↔ return loss in dB: +infinity for a perfect match, and back.
double PerditaRitorno(double modulo);
double ModuloDaPerditaRitorno(double perdita);

// |Γ| ↔ VSWR: +infinity for |Γ| >= 1; back, 1 for +infinity and NaN below 1.
double RapportoOndeStazionarie(double modulo);
double ModuloDaRapportoOndeStazionarie(double vswr);

}  // namespace analisi
