#pragma once

#include "analysis/rete.h"

namespace finestra_analisi {

// The files the menu of "Esporta…" offers.
enum class FormatoEsportazione {
    Touchstone,  // .s1p
    Netlist,     // SPICE .cir
    Csv,         // the sweep
};

// What the data exports write: the design shown, over the band of the fields.
struct ReteEBanda {
    analisi::Rete Rete;
    double FMin, FMax;  // MHz
};

}  // namespace finestra_analisi
