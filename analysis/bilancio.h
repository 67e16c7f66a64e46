#pragma once

#include "analysis/perdite.h"
#include "analysis/rete.h"

// The lossy network driven at fx by a generator of available power P watts:
// an RMS EMF E = 2·√(P·Rs) behind Rs.
namespace analisi {

// One part's stress. The voltage is across the part alone: L1 with its loss,
// C, each trimmer's capacitance with its loss but without Lpar.
struct Sollecitazione {
    double Corrente, Tensione, TensionePicco, Potenza;  // A rms, V rms, V peak, W dissipated
};

struct Bilancio {
    double PotenzaTransistor;                                             // W into Ri
    double PerditaInserzione, PerditaDisadattamento, PerditaDissipativa;  // dB
    Sollecitazione L1, C, C1, C2;
};
// PerditaInserzione is −10·log10(G_T), G_T = PotenzaTransistor / P;
// PerditaDisadattamento −10·log10(1 − |Γ|²), with 1 − |Γ|² worked out as
// 4·Re Zin·Rs / |Zin + Rs|²; PerditaDissipativa is their difference. Where
// the last bit of a perfect match would round them below, the mismatch loss
// is held at 0 and the insertion loss at the mismatch loss: none is ever
// negative. The transistor's power, the parts'
// and the reflected one P·|Γ|² add up to P. With C = 0 the C row is the tiny
// capacitor's that stands for it.
//
// Every figure is NaN where ResistenzeDiPerdita is empty, fx is not finite
// and above 0, P is not finite and above 0, or at a pole of the network.
// A loss in dB is +infinity where its power rounds to zero, and the
// dissipative one is then NaN if both others are infinite. Callers test with
// std::isfinite.
Bilancio BilancioPotenza(const Rete& rete, const Perdite& perdite, double fx, double potenzaDisponibile);

// The same for a ladder already worked out, around whatever transistor it was
// built on; the transistor's power is |I|²·Re Zt.
Bilancio BilancioScala(const ScalaPerdite& scala, double Rs, double potenzaDisponibile);

// G_T of a ladder alone, with no figure in dB: what the half-power band
// follows. NaN where BilancioScala's figures are.
double GuadagnoTrasduttore(const ScalaPerdite& scala, double Rs);

}  // namespace analisi
