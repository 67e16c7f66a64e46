#pragma once

#include <optional>

#include "analysis/rete.h"

namespace analisi {

// The edges around f where the VSWR of Zin reaches the limit; a side that
// stays below it out to f/10 or 10·f is empty.
struct Banda {
    std::optional<double> Inferiore, Superiore;  // MHz
};

Banda BandaEntro(const Rete& rete, double vswrLimite);

}  // namespace analisi
