#pragma once

#include "analysis/rete.h"

namespace analisi {

// Γ of z seen from a generator of resistance Rs, and back: z = Rs·(1 + Γ)/(1 − Γ).
// Γ = 1, the open circuit, gives an impedance that is not finite.
Impedenza Riflessione(Impedenza z, double Rs);
Impedenza ImpedenzaDaRiflessione(Impedenza gamma, double Rs);

// |Γ| of z. For Re z >= 0 and Rs > 0 it never exceeds 1, however small Re z
// is beside |z|: a passive load never reads a negative return loss.
// These three are plain formulas: a NaN in gives a NaN out, for the caller to
// test; so does an infinite z here.
double ModuloRiflessione(Impedenza z, double Rs);

// Return loss in dB; +infinity for a perfect match.
double PerditaRitorno(double modulo);

// VSWR; +infinity for |Γ| >= 1.
double RapportoOndeStazionarie(double modulo);

}  // namespace analisi
