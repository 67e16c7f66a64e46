#pragma once

#include <string>
#include <vector>

#include "analysis/analisi_perdite.h"
#include "analysis/perdite.h"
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

// Why a lossy network cannot be exported: ResistenzeDiPerdita is empty.
inline constexpr const char* SenzaResistenzePerdita =
    "Le resistenze di perdita dei componenti non vengono finite per questa rete (servono Ri maggiore di 0 e "
    "una reattanza finita di ogni parte a f): non c'è niente da esportare.";

// The lossy network at the sweep's frequencies, or why it cannot be had:
// the parts' loss resistances cannot be worked out (ResistenzeDiPerdita),
// or at a point its Zin or its insertion loss is not a number or Zin is not
// finite. An insertion loss of +infinity (no power gets through) is kept.
struct SpazzataPerdite {
    analisi::ResistenzePerdita Resistenze;
    std::vector<analisi::PuntoPerdite> Punti;
    std::string Errore;
};

// For the points of a Spazza that gave some.
SpazzataPerdite SpazzaConPerdite(const analisi::Rete& rete, const analisi::Perdite& perdite,
                                 const std::vector<Punto>& ideale);

}  // namespace esportazione
