#pragma once

namespace grafica {

// The top of the return-loss axis, from 0 dB up: the first multiple of a
// round step at or above the curve's peak and above the VSWR limit's line, so
// that a low curve fills the plot and the line stays off its border; never
// above analisi::PerditaRitornoMassimaMostrata. A NaN or negative peak or
// limit counts for nothing; with neither above 0 dB the axis spans it all.
double CimaAssePerdita(double picco, double soglia);

}  // namespace grafica
