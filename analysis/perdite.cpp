/*
 * Works out the ladder with a series resistance in each of L1, C, C1 and C2, forwards from the
 * transistor to Zin and backwards from Zin to the transistor. Both directions start from
 * resistances found at the design frequency rete.f, then take the reactances at fx, so the losses
 * stay put while the reactances move. Failure shows as an empty optional from the resistances and
 * the inverse, and as NaN stages from the forward ladder.
 */
#include "analysis/perdite.h"

#include <cmath>
#include <limits>

#include "matching/finiti.h"
#include "matching/parallelo_impedenze.h"
#include "matching/reattanze.h"

namespace analisi {

using matching::ReattanzaCapacita;
using matching::ReattanzaInduttanza;

namespace {

ScalaPerdite ScalaVuota()
{
    const double nessuno = std::numeric_limits<double>::quiet_NaN();
    const Impedenza vuota(nessuno, nessuno);
    return {.Impedenze = {.Transistore = vuota, .ConC = vuota, .ConL1 = vuota, .ConC2 = vuota, .Ingresso = vuota},
            .C = vuota,
            .L1 = vuota,
            .C1 = vuota,
            .C2 = vuota,
            .ReattanzaLpar = nessuno};
}

}  // namespace

std::optional<ResistenzePerdita> ResistenzeDiPerdita(const Rete& rete, const Perdite& perdite)
{
    if (!matching::TuttiFiniti({rete.Rs, rete.Ri, rete.Xi, rete.Lpar, rete.f, rete.L1, rete.C, rete.C1, rete.C2,
                                perdite.QL1, perdite.QC, perdite.QTrimmer}) ||
        !(rete.f > 0 && rete.Rs > 0 && rete.Ri > 0 && perdite.QL1 > 0 && perdite.QC > 0 && perdite.QTrimmer > 0)) {
        return std::nullopt;
    }
    // |X|: a loss resistance is never negative, whatever sign a field has.
    const ResistenzePerdita resistenze{
        .L1 = std::fabs(ReattanzaInduttanza(rete.L1, rete.f)) / perdite.QL1,
        .C = std::fabs(ReattanzaCapacita(CapacitaC(rete), rete.f)) / perdite.QC,
        .C1 = std::fabs(ReattanzaCapacita(rete.C1, rete.f)) / perdite.QTrimmer,
        .C2 = std::fabs(ReattanzaCapacita(rete.C2, rete.f)) / perdite.QTrimmer,
    };
    // Tested again after the divisions, because a finite reactance over a very small Q can still
    // overflow to infinity.
    if (!matching::TuttiFiniti({resistenze.L1, resistenze.C, resistenze.C1, resistenze.C2})) {
        return std::nullopt;
    }
    return resistenze;
}

Impedenza TransistoreDaiCampi(const Rete& rete, double fx)
{
    // Ri is taken as the same at every frequency; only the reactance is carried from rete.f to fx.
    return {rete.Ri, ReattanzaTransistor(rete.Xi, rete.f, fx)};
}

ScalaPerdite ScalaConPerdite(const Rete& rete, const ResistenzePerdita& resistenze, Impedenza transistore,
                             double fx)
{
    // Only fx and the transistor are tested here. The fields and the resistances rely on
    // ResistenzeDiPerdita having accepted them first.
    if (!matching::TuttiFiniti({fx, transistore.real(), transistore.imag()}) || !(fx > 0)) {
        return ScalaVuota();
    }
    // Resistances belong to rete.f, reactances to fx. An L1 of 50 ohm at f with QL1 = 100 has 0.5
    // ohm of loss; at 2f it becomes 0.5 + j100, a Q of 200.
    const Impedenza C(resistenze.C, ReattanzaCapacita(CapacitaC(rete), fx));
    const Impedenza L1(resistenze.L1, ReattanzaInduttanza(rete.L1, fx));
    const Impedenza C1(resistenze.C1, ReattanzaCapacita(rete.C1, fx));
    const Impedenza C2(resistenze.C2, ReattanzaCapacita(rete.C2, fx));
    const double XLpar = ReattanzaInduttanza(rete.Lpar, fx);

    // PuntiRete's steps, in its order, with each part's resistance beside
    // its reactance: with no loss both give the same figures.
    double R, X;
    // The two resistances go in before the two reactances, and the result lands in R and X. The
    // next stages must be built from them before the second call overwrites both.
    matching::ParalleloImpedenze(transistore.real(), C.real(), transistore.imag(), C.imag(), R, X);
    const Impedenza conC(R, X);
    const Impedenza conL1(R + L1.real(), X + L1.imag());
    matching::ParalleloImpedenze(conL1.real(), C2.real(), conL1.imag(), C2.imag() + XLpar, R, X);
    const Impedenza conC2(R, X);
    const Impedenza ingresso(R + C1.real(), X + C1.imag() + XLpar);
    return {.Impedenze = {.Transistore = transistore,
                          .ConC = conC,
                          .ConL1 = conL1,
                          .ConC2 = conC2,
                          .Ingresso = ingresso},
            .C = C,
            .L1 = L1,
            .C1 = C1,
            .C2 = C2,
            .ReattanzaLpar = XLpar};
}

Impedenza IngressoConPerdite(const Rete& rete, const Perdite& perdite, double fx)
{
    // These do not depend on fx, so a sweep over frequency can find them once and call
    // ScalaConPerdite directly.
    const auto resistenze = ResistenzeDiPerdita(rete, perdite);
    if (!resistenze) {
        return ScalaVuota().Impedenze.Ingresso;
    }
    return ScalaConPerdite(rete, *resistenze, TransistoreDaiCampi(rete, fx), fx).Impedenze.Ingresso;
}

std::optional<Impedenza> TransistorDaIngressoConPerdite(const Rete& rete, const Perdite& perdite, Impedenza ingresso,
                                                        double fx)
{
    const auto resistenze = ResistenzeDiPerdita(rete, perdite);
    if (!resistenze || !matching::TuttiFiniti({ingresso.real(), ingresso.imag(), fx}) || !(fx > 0)) {
        return std::nullopt;
    }
    const double XLpar = ReattanzaInduttanza(rete.Lpar, fx);
    // Here each trimmer's branch already includes Lpar, unlike the C1 and C2 kept in ScalaPerdite,
    // because the inverse takes away whole branches.
    return TransistorDietroRami(ingresso,
                                {.C1 = Impedenza(resistenze->C1, ReattanzaCapacita(rete.C1, fx) + XLpar),
                                 .C2 = Impedenza(resistenze->C2, ReattanzaCapacita(rete.C2, fx) + XLpar),
                                 .L1 = Impedenza(resistenze->L1, ReattanzaInduttanza(rete.L1, fx)),
                                 .C = Impedenza(resistenze->C, ReattanzaCapacita(CapacitaC(rete), fx))});
}

}  // namespace analisi
