#pragma once

#include <optional>

#include "analysis/rete.h"

// What a readout or a marker shows of one impedance.
namespace analisi {

// Above this a return loss reads "oltre 60 dB" wherever it is shown, with
// the VSWR as 1.00: the figures beyond are the match's rounding, not a
// property of the network. The return-loss plot stops here too.
inline constexpr double PerditaRitornoMassimaMostrata = 60;  // dB

// Whether a return loss is written as a figure: only up to the threshold. An
// infinite one is not, and neither is a NaN, which the caller tells apart.
bool PerditaRitornoInCifre(double perdita);

struct Lettura {
    Impedenza Z;            // ohm: R + jX
    Impedenza Y;            // mS: G + jB
    double ModuloGamma;     // |Γ|
    double AngoloGamma;     // φ in degrees, from −180 to 180
    double PerditaRitorno;  // dB
    double Vswr;
    // The series equivalent of X at f: an inductance for X > 0, a capacitance
    // for X < 0; neither for X = 0 or a value that is not finite.
    std::optional<double> LSerie;  // nH
    std::optional<double> CSerie;  // pF
};

// The figures of Zin seen from Rs at f MHz. A Zin of 0 gives a Y that is not
// finite; a NaN gives NaN figures; callers test before they show them.
Lettura LetturaImpedenza(Impedenza zin, double Rs, double f);

}  // namespace analisi
