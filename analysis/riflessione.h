#pragma once

#include "analysis/rete.h"

namespace analisi {

// Γ of z seen from a generator of resistance Rs, (z − Rs)/(z + Rs), and back:
// z = Rs·(1 + Γ)/(1 − Γ). Γ = 1, the open circuit, gives an impedance that is
// not finite. Plain formulas: a NaN in gives a NaN out, for the caller to test.
Impedenza CoefficienteRiflessione(Impedenza z, double Rs);
Impedenza ImpedenzaDaRiflessione(Impedenza gamma, double Rs);

// |Γ| of z. For Re z >= 0 and Rs > 0 it never exceeds 1, however small Re z
// is beside |z|: a passive load never reads a negative return loss. A NaN or
// an infinite z gives a NaN.
double ModuloRiflessione(Impedenza z, double Rs);

// |Γ| ↔ return loss in dB: +infinity for a perfect match, and back.
double PerditaRitorno(double modulo);
double ModuloDaPerditaRitorno(double perdita);

// |Γ| ↔ VSWR: +infinity for |Γ| >= 1; back, 1 for +infinity and NaN below 1.
double RapportoOndeStazionarie(double modulo);
double ModuloDaRapportoOndeStazionarie(double vswr);

}  // namespace analisi
