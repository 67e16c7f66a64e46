#pragma once

#include <optional>

#include "analysis/rete.h"
#include "analysis/transistor_file.h"

namespace analisi {

// The nearest frequencies below and above f at which the VSWR of Zin reaches
// the limit, found on a geometric grid of 20000 steps a side out to f/10 and
// 10·f and bisected to 1E-12 relative, or to neighbouring doubles where f is
// subnormal. A side that stays below the limit to its end is empty; if f
// itself reaches it, both edges are f. A field or a limit that is not
// finite, f <= 0, or a VSWR that cannot be worked out (NaN) on a side's way
// out leave that side, or both, empty.
// How far each side is searched: down to f divided by it, up to f times it.
inline constexpr double AmpiezzaRicerca = 10;

struct Banda {
    std::optional<double> Inferiore, Superiore;  // MHz
    // An empty side whose search left the data the network is known from
    // before it reached the limit: "beyond the data", not "no edge".
    bool InferioreOltreDati = false, SuperioreOltreDati = false;
};

Banda BandaEntro(const Rete& rete, double vswrLimite);

// The same with the transistor's Zi from its file where there is one: a side
// that runs beyond the file's frequencies ends there, OltreDati.
Banda BandaEntro(const Rete& rete, double vswrLimite, const std::optional<TransistorDaFile>& file);

}  // namespace analisi
