#pragma once

#include <optional>

#include "analysis/perdite.h"
#include "analysis/rete.h"
#include "exports/esportazione.h"

namespace esportazione {

// A SPICE netlist of the network as built, for ngspice: a 1 V AC source
// between node "sorgente" and ground, Rs from "sorgente" to "ingresso", then
// C1 and C2 each with its Lpar, L1, C, and the transistor as Ri with the
// fixed inductor or capacitor that has Xi at f. A comment line names each
// part. Then ".ac lin 1001 <f min> <f max>" and ".end", with no .control
// section: Zin = V(ingresso) * Rs / (V(sorgente) - V(ingresso)).
// Values as the engine holds them (nH, pF, MHz) with SPICE's n, p and Meg.
// With the parts' Q known, each of C1, C2, L1 and C has its fixed loss
// resistance in series (RC1, RC2, RL1, RC), as the lossy engine builds them.
// Refused as Difetto refuses, and with the Q where ResistenzeDiPerdita is empty.
Esportazione Netlist(const analisi::Rete& rete, double fMin, double fMax,
                     const std::optional<analisi::Perdite>& perdite);

}  // namespace esportazione
