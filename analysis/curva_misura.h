#pragma once

#include <vector>

#include "analysis/rete.h"
#include "touchstone/touchstone.h"

namespace analisi {

// A VNA's measurement of the built network as a curve beside the design's:
// at each of the file's own frequencies from fMin to fMax, ends included,
// the input impedance R·(1 + S11)/(1 − S11) of port 1 and its return loss
// seen from Rs. A frequency where S11 = 1 has no point.
struct PuntoMisura {
    double F;               // MHz
    Impedenza Zin;          // ohm
    double PerditaRitorno;  // dB
};

std::vector<PuntoMisura> CurvaMisurata(const touchstone::Dati& misura, double Rs, double fMin, double fMax);

}  // namespace analisi
