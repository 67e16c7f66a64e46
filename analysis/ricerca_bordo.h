#pragma once

#include <functional>

#include "analysis/banda.h"

namespace analisi {

// Where a frequency stands against the limit that bounds a band.
enum class Confronto {
    Dentro,      // not reached
    Raggiunto,   // reached or met exactly
    Indefinito,  // the network cannot be worked out there
    OltreDati,   // beyond the data the network is known from
};

// The nearest frequencies below and above f (finite, above 0) at which
// `confronto` gives Raggiunto: each side walks a geometric grid of 20000
// steps out to f/10 or 10·f and bisects the first interval whose outer point
// is Raggiunto, to 1E-12 relative, or until the midpoint rounds to one of the
// ends, which is as far as a subnormal f can be halved. Raggiunto at f gives
// both edges at f, Indefinito at f none; Indefinito on a side's grid leaves
// that side empty, and inside a bisection it counts as not reached.
// OltreDati acts as Indefinito and marks the side it ends as OltreDati.
// The two sides are searched at once, on two threads: `confronto` must be
// safe to call from both.
Banda BandaAttorno(double f, const std::function<Confronto(double)>& confronto);

}  // namespace analisi
