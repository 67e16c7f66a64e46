#pragma once

#include "analysis/rete.h"

namespace finestra_analisi {

// The files the menu of "Esporta…" offers.
enum class FormatoEsportazione {
    Touchstone,         // .s1p
    TouchstonePerdite,  // .s1p of the design built with lossy parts
    Netlist,            // SPICE .cir
    Csv,                // the sweep
    SvgCarta,           // the Smith chart, as vectors
    SvgPerdita,         // the return-loss plot, as vectors
    PngCarta,           // the Smith chart at twice its pixels
    PngPerdita,         // the return-loss plot at twice its pixels
    Pdf,                // the build sheet
    Stampa,             // the build sheet on a printer rather than in a file
};

// What the data exports write: the design shown, over the band of the fields.
struct ReteEBanda {
    analisi::Rete Rete;
    double FMin, FMax;  // MHz
};

}  // namespace finestra_analisi
