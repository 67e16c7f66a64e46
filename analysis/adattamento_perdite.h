#pragma once

#include <optional>

#include "analysis/perdite.h"
#include "analysis/rete.h"

namespace analisi {

struct AdattamentoPerdite {
    std::optional<double> C1, C2;  // pF; both or neither
};

// C1', C2' > 0 with which the lossy ladder gives Zin(f) = Rs + j0 to
// |Zin − Rs| <= 1E-10·Rs, each trimmer carrying the loss resistance of its
// own value. For a trial C2, the C1 that clears Im Zin follows directly;
// C2 walks out from the C2 of `rete` (the lossless match) on both sides in
// turn, 200 steps a decade to a decade away, and the first change of sign
// of Re Zin − Rs is bisected to neighbouring doubles. Empty when no such
// pair lies within that decade (the losses exceed what the network can
// transform), when `rete`'s C1, C2 are not a positive pair, or where
// ResistenzeDiPerdita is empty.
AdattamentoPerdite AdattamentoConPerdite(const Rete& rete, const Perdite& perdite);

}  // namespace analisi
