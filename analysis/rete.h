#pragma once

#include <array>
#include <complex>
#include <optional>
#include <vector>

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

// The impedance at each stage, from the transistor toward the generator.
struct Stadi {
    Impedenza Transistore;  // Ri with Xi's fixed part at fx
    Impedenza ConC;         // with C across it
    Impedenza ConL1;        // plus L1
    Impedenza ConC2;        // with the C2 branch across
    Impedenza Ingresso;     // plus the C1 branch: Zin
};

// The stages at fx. C = 0 counts as 0.00001 pF, as in the match; Rs plays no
// part. With any other field or fx not finite every stage is NaN, and at a
// pole of the network the later stages are not finite either: callers test
// with std::isfinite before they use a value.
Stadi PuntiRete(const Rete& rete, double fx);

// The fixed C the network is worked out with: C = 0, no capacitor, counts as
// a tiny one of 0.00001 pF, as in the match.
double CapacitaC(const Rete& rete);

// The same ladder from a transistor impedance given at fx, such as one from
// the maker's data; Ri, Xi and f of the network play no part. Not finite
// values give NaN stages as above.
Stadi PuntiRete(const Rete& rete, Impedenza transistore, double fx);

// The ladder's four branches at one frequency, each with the resistance it
// has, if any: the trimmers with Lpar in series.
struct RamiRete {
    Impedenza C1, C2, L1, C;
};
// The ladder's steps undone from the generator's side: C1's branch, C2's,
// L1, C. Empty at a pole, a branch across that hides what lies behind it,
// and where a step is not finite.
std::optional<Impedenza> TransistorDietroRami(Impedenza ingresso, const RamiRete& rami);

// The inverse of the ladder at fx: the Zt that gives `ingresso` with the parts
// of `rete`, so a measured Zin tells the transistor impedance really present.
// Empty at a pole (a branch that hides everything behind it) and when any
// value is not finite.
std::optional<Impedenza> TransistorDaIngresso(const Rete& rete, Impedenza ingresso, double fx);

// How a part joins the ladder: across the stage before it, or in series.
enum class Collegamento { Parallelo, Serie };

// One part of the ladder, and the stages it takes the impedance between.
struct Elemento {
    const char* Nome;  // as the schematic names it
    Collegamento Modo;
    Impedenza Da, A;
};

// The four parts in the order the path runs from the transistor: C, L1, C2, C1.
std::array<Elemento, 4> Elementi(const Stadi& stadi);

// The impedances a part passes through as it grows from nothing to its value,
// passi + 1 of them from Da to A (passi >= 1): a part across the stage moves
// on a straight line of admittance, a part in series on one of impedance.
std::vector<Impedenza> Percorso(const Elemento& elemento, int passi);

}  // namespace analisi
