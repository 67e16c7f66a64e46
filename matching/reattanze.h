#pragma once

// Units everywhere: ohm, MHz, nH, pF.
namespace matching {

// Deliberately the 15-digit literal, not the full double value of pi: every
// figure the program shows is computed with it.
inline constexpr double PiGreco = 3.14159265358979;

// Angular factor in 10^6 rad/s for f in MHz; pi*2 is formed first.
double Pulsazione(double f);

// Reactance in ohm of L nH at f MHz.
double ReattanzaInduttanza(double L, double f);

// Reactance in ohm of C pF at f MHz; C must not be zero.
double ReattanzaCapacita(double C, double f);

}  // namespace matching
