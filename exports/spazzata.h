#pragma once

#include <string>
#include <vector>

#include "analysis/rete.h"

// The sweep of the analysis window, for the exports. Units: ohm, MHz.
namespace esportazione {

inline constexpr int PuntiSpazzata = 1001;  // as many as the return loss plot has

// Why the design cannot be exported over f min to f max, or "" when it can:
// every value of the network must be finite, Rs above 0, and
// 0 < f min < f max, both finite.
std::string Difetto(const analisi::Rete& rete, double fMin, double fMax);

struct Punto {
    double F;
    analisi::Impedenza Zin;
};

// The points, or why there are none: a Difetto, or a point where Zin or its
// reflection is not finite.
struct Spazzata {
    std::vector<Punto> Punti;
    std::string Errore;
};

// The same frequencies as the analysis window's plot: even steps from f min,
// the last one exactly at f max.
Spazzata Spazza(const analisi::Rete& rete, double fMin, double fMax);

}  // namespace esportazione
