/*
 * Carries an impedance through the lossless ladder at one frequency: C across, L1 in series, C2
 * with Lpar across, C1 with Lpar in series. The inverse takes the same branches away from the
 * input side until the transistor is left. Elementi pairs the stages up by part, and Percorso
 * draws the points between such a pair. Values that cannot be worked out come back as NaN stages
 * going forward and as an empty optional going back.
 */
#include "analysis/rete.h"

#include <cmath>
#include <limits>

#include "matching/finiti.h"
#include "matching/parallelo_impedenze.h"
#include "matching/reattanze.h"

namespace analisi {

using matching::ReattanzaCapacita;
using matching::ReattanzaInduttanza;

double ReattanzaTransistor(double Xi, double f, double fx)
{
    // An inductance's reactance grows with frequency: 4 ohm at 100 MHz becomes 8 ohm at 200 MHz.
    if (Xi > 0) {
        return Xi * (fx / f);
    }
    // A capacitance's shrinks: −4 ohm at 100 MHz becomes −2 ohm at 200 MHz.
    if (Xi < 0) {
        return Xi * (f / fx);
    }
    return Xi;  // 0, or a NaN that must not pass for a zero reactance
}

namespace {

Stadi NessunoStadio()
{
    const double nessuno = std::numeric_limits<double>::quiet_NaN();
    const Impedenza vuota(nessuno, nessuno);
    return {.Transistore = vuota, .ConC = vuota, .ConL1 = vuota, .ConC2 = vuota, .Ingresso = vuota};
}

}  // namespace

// Only an exact 0 is replaced, since its reactance would not be finite.
double CapacitaC(const Rete& rete) { return rete.C == 0 ? 0.00001 : rete.C; }

Stadi PuntiRete(const Rete& rete, double fx)
{
    // With Xi = 0 a NaN f would leave no trace in the reactance, and the other overload never
    // looks at f, so it is tested here.
    if (!matching::TuttiFiniti({rete.Ri, rete.Xi, rete.f})) {
        return NessunoStadio();
    }
    return PuntiRete(rete, Impedenza(rete.Ri, ReattanzaTransistor(rete.Xi, rete.f, fx)), fx);
}

Stadi PuntiRete(const Rete& rete, Impedenza transistore, double fx)
{
    // An infinite C would read as a plain short, and a network that is not
    // all there must not look like a real one.
    if (!matching::TuttiFiniti({transistore.real(), transistore.imag(), rete.Lpar, rete.L1, rete.C, rete.C1, rete.C2, fx})) {
        return NessunoStadio();
    }
    const double C = CapacitaC(rete);
    const double XLpar = ReattanzaInduttanza(rete.Lpar, fx);

    // The same steps, in the same order, as the match's own check of Zi, so
    // that at fx = f both give the same figures.
    double R, X;
    matching::ParalleloImpedenze(transistore.real(), 0, transistore.imag(), ReattanzaCapacita(C, fx), R, X);
    const Impedenza conC(R, X);
    const Impedenza conL1(R, X + ReattanzaInduttanza(rete.L1, fx));
    matching::ParalleloImpedenze(conL1.real(), 0, conL1.imag(), ReattanzaCapacita(rete.C2, fx) + XLpar, R, X);
    const Impedenza conC2(R, X);
    const Impedenza ingresso(R, X + ReattanzaCapacita(rete.C1, fx) + XLpar);
    return {.Transistore = transistore, .ConC = conC, .ConL1 = conL1, .ConC2 = conC2, .Ingresso = ingresso};
}

namespace {

// Z less a branch that was across it: 1/Z − 1/ramo, inverted.
std::optional<Impedenza> SenzaParallelo(Impedenza z, Impedenza ramo)
{
    // Equal impedances leave an open circuit behind the branch, and the formula below would divide
    // by zero.
    if (ramo == z) {
        return std::nullopt;
    }
    // For z = 25 and a branch of 50 this gives 25·50/25 = 50 ohm.
    const Impedenza resto = z * ramo / (ramo - z);
    if (!std::isfinite(resto.real()) || !std::isfinite(resto.imag())) {
        return std::nullopt;
    }
    return resto;
}

}  // namespace

std::optional<Impedenza> TransistorDietroRami(Impedenza ingresso, const RamiRete& rami)
{
    // C1 was added last, so it comes off first; removing C2's branch then leaves the stage just
    // after L1.
    const auto conL1 = SenzaParallelo(ingresso - rami.C1, rami.C2);
    if (!conL1) {
        return std::nullopt;
    }
    return SenzaParallelo(*conL1 - rami.L1, rami.C);
}

std::optional<Impedenza> TransistorDaIngresso(const Rete& rete, Impedenza ingresso, double fx)
{
    if (!matching::TuttiFiniti({ingresso.real(), ingresso.imag(), rete.Lpar, rete.L1, rete.C, rete.C1, rete.C2, fx})) {
        return std::nullopt;
    }
    const double XLpar = ReattanzaInduttanza(rete.Lpar, fx);
    return TransistorDietroRami(ingresso, {.C1 = Impedenza(0, ReattanzaCapacita(rete.C1, fx) + XLpar),
                                           .C2 = Impedenza(0, ReattanzaCapacita(rete.C2, fx) + XLpar),
                                           .L1 = Impedenza(0, ReattanzaInduttanza(rete.L1, fx)),
                                           .C = Impedenza(0, ReattanzaCapacita(CapacitaC(rete), fx))});
}

std::array<Elemento, 4> Elementi(const Stadi& s)
{
    // Each row starts at the stage where the one before ended, so the four paths join without
    // gaps.
    return {{{"C", Collegamento::Parallelo, s.Transistore, s.ConC},
             {"L1", Collegamento::Serie, s.ConC, s.ConL1},
             {"C2", Collegamento::Parallelo, s.ConL1, s.ConC2},
             {"C1", Collegamento::Serie, s.ConC2, s.Ingresso}}};
}

std::vector<Impedenza> Percorso(const Elemento& e, int passi)
{
    std::vector<Impedenza> percorso;
    percorso.reserve(static_cast<std::size_t>(passi) + 1);
    for (int i = 0; i <= passi; ++i) {
        const double t = static_cast<double>(i) / passi;
        // From 50 to 25 ohm at t = 0.5, a parallel part gives 1/0.03 = 33.3 ohm, a series one
        // 37.5.
        percorso.push_back(e.Modo == Collegamento::Parallelo ? 1.0 / (1.0 / e.Da + t * (1.0 / e.A - 1.0 / e.Da))
                                                              : e.Da + t * (e.A - e.Da));
    }
    return percorso;
}

}  // namespace analisi
