#pragma once

#include <optional>

#include "analysis/banda.h"
#include "analysis/perdite.h"
#include "analysis/rete.h"

namespace analisi {

// The nearest frequencies below and above f at which the lossy network's
// G_T falls to half its value at f, with the C1, C2 of `rete` as given, on
// the grid and bisection of BandaEntro. A side where G_T stays above half to
// f/10 or 10·f, or meets a point where it cannot be worked out, is empty;
// both are where ResistenzeDiPerdita is empty or no power gets through at f.
Banda BandaMezzaPotenza(const Rete& rete, const Perdite& perdite);

// Loaded Q = f / (upper − lower) of a half-power band: empty unless both
// edges exist and the upper one lies above the lower, and f is finite and
// above 0.
std::optional<double> QCaricato(const Banda& banda, double f);

}  // namespace analisi
