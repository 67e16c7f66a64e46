#pragma once

#include <array>
#include <complex>

// The solved network across frequency. Units as everywhere: ohm, MHz, nH, pF.
namespace analisi {

using Impedenza = std::complex<double>;  // ohm

// A solved match: the seven fields and the C1, C2 found for them.
struct Rete {
    double Rs, Ri, Xi, Lpar, f, L1, C, C1, C2;  // ohm, ohm, ohm, nH, MHz, nH, pF, pF, pF
};

// The maker gives Xi at f only: taken as a fixed inductance (Xi > 0) or
// capacitance (Xi < 0) found there, its reactance at fx. A NaN Xi stays NaN.
double ReattanzaTransistor(double Xi, double f, double fx);

// The impedance at each stage at fx, from the transistor toward the generator:
// the transistor, with C across it, plus L1, with the C2 branch across, plus
// the C1 branch (Zin). C = 0 counts as 0.00001 pF, as in the match; Rs plays
// no part. With any other field or fx not finite every stage is NaN, and at a
// pole of the network the later stages are not finite either: callers test
// with std::isfinite before they use a value.
std::array<Impedenza, 5> PuntiRete(const Rete& rete, double fx);

}  // namespace analisi
