#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "plotting/etichette.h"

namespace grafica {

// The points of a polyline worth drawing: both ends, and each point that
// lies farther than tolleranza from the segment joining the points kept
// either side of it (Ramer–Douglas–Peucker). The polyline through the
// points kept passes within tolleranza of every point given. Indices in
// increasing order; every point is kept when tolleranza is not positive.
std::vector<std::size_t> PuntiEssenziali(std::span<const Punto> punti, double tolleranza);

}  // namespace grafica
