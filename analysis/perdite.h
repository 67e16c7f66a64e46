#pragma once

#include <optional>

#include "analysis/rete.h"

// The network built of real parts. Each part gets one series loss
// resistance, found at f from its unloaded Q there and held fixed across
// frequency: a fixed ESR, so a part's Q varies as its reactance does. Lpar
// is lossless, and the transistor's only resistance is Ri. Units as
// everywhere.
namespace analisi {

struct Perdite {
    double QL1, QC, QTrimmer;  // unloaded Q of each part at f, each > 0
    bool operator==(const Perdite&) const = default;
};

// The loss resistance of each part: its reactance at f over its Q, C = 0
// counting as 0.00001 pF as in the match, and each trimmer with the
// resistance of its own capacitance.
struct ResistenzePerdita {
    double L1, C, C1, C2;  // ohm
};

// Empty unless every field and Q is finite, f, Rs, Ri and each Q are above 0
// and every resistance comes out finite (no trimmer of 0 pF). Every function
// of the lossy network gives its empty result where this one is empty.
std::optional<ResistenzePerdita> ResistenzeDiPerdita(const Rete& rete, const Perdite& perdite);

// Ri with Xi's fixed part at fx: the transistor as the fields give it.
Impedenza TransistoreDaiCampi(const Rete& rete, double fx);

// The lossy ladder at fx, built around a transistor impedance given at fx,
// so that one measured elsewhere fits in as well as the fields' own.
struct ScalaPerdite {
    Stadi Impedenze;           // at each stage, as PuntiRete names them
    Impedenza C, L1, C1, C2;   // each part alone with its loss; a trimmer without its Lpar
    double ReattanzaLpar;      // ohm, each trimmer's Lpar
};

// For a design and resistances that ResistenzeDiPerdita accepts and gives.
// With every resistance 0 the stages are PuntiRete's. With fx not finite or
// not above 0, or a transistor impedance that is not finite, every stage is
// NaN; at a pole of the network the later stages are not finite either.
ScalaPerdite ScalaConPerdite(const Rete& rete, const ResistenzePerdita& resistenze, Impedenza transistore,
                             double fx);

// Zin at fx of the lossy ladder: NaN, both parts, where ResistenzeDiPerdita
// is empty or fx is not finite and above 0, and not finite at a pole.
// Callers test with std::isfinite.
Impedenza IngressoConPerdite(const Rete& rete, const Perdite& perdite, double fx);

// The inverse of the lossy ladder at fx: the Zt that gives `ingresso` with
// the parts of `rete` and their loss resistances. Empty where
// ResistenzeDiPerdita is, at a pole, and for values that are not finite.
std::optional<Impedenza> TransistorDaIngressoConPerdite(const Rete& rete, const Perdite& perdite, Impedenza ingresso,
                                                        double fx);

}  // namespace analisi
