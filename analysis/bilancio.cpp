/*
 * Drives a ladder that is already worked out and turns the resulting currents into powers, part
 * stresses and losses in dB. Pilota walks from the generator to the transistor, using the
 * impedance seen at each node to get the next voltage or current. BilancioScala and
 * GuadagnoTrasduttore both rest on that walk, so the band and the balance agree on the
 * transistor's power; BilancioPotenza just builds the ladder first.
 */
#include "analysis/bilancio.h"

#include <cmath>
#include <limits>

#include "matching/finiti.h"

namespace analisi {

namespace {

// The phasors of the driven ladder, each current through its own part.
struct Correnti {
    Impedenza C1, C2, L1, C, Transistore;  // A rms
    Impedenza V1;                          // V rms across C and the transistor
};

bool Pilotabile(double Rs, double potenza)
{
    return matching::TuttiFiniti({Rs, potenza}) && Rs > 0 && potenza > 0;
}

Correnti Pilota(const ScalaPerdite& scala, double Rs, double potenza)
{
    const Stadi& z = scala.Impedenze;
    // The EMF that delivers potenza into a matched load: 1 W and 50 ohm give 14.14 V, hence 0.1414
    // A through 100 ohm in all, and 0.1414² · 50 = 1 W.
    const double E = 2 * std::sqrt(potenza * Rs);
    const Impedenza I1 = E / (Rs + z.Ingresso);
    // C1 is in series, so its current enters the node behind it; times the impedance seen there it
    // gives that node's voltage, which the C2 branch and the L1 branch share.
    const Impedenza V3 = I1 * z.ConC2;
    // Lpar is in series with C2 and limits its current, although the stress later counts the
    // voltage across C2 alone.
    const Impedenza IC2 = V3 / (scala.C2 + Impedenza(0, scala.ReattanzaLpar));
    const Impedenza IL1 = V3 / z.ConL1;
    const Impedenza V1 = IL1 * z.ConC;
    return {.C1 = I1, .C2 = IC2, .L1 = IL1, .C = V1 / scala.C, .Transistore = V1 / z.Transistore, .V1 = V1};
}

double Quadrato(double x) { return x * x; }

double PotenzaTransistor(const ScalaPerdite& scala, const Correnti& correnti)
{
    // The currents are RMS, so no factor of one half appears here or in the parts' powers.
    return Quadrato(std::abs(correnti.Transistore)) * scala.Impedenze.Transistore.real();
}

// The voltage comes in separately because C's is already known as V1, while Parte gets it from
// current times impedance. Only the resistance dissipates: 2 A through 0.5 ohm is 2 W, whatever
// the voltage.
Sollecitazione Su(Impedenza corrente, double tensione, double resistenza)
{
    const double I = std::abs(corrente);
    return {.Corrente = I, .Tensione = tensione, .TensionePicco = std::sqrt(2.0) * tensione,
            .Potenza = Quadrato(I) * resistenza};
}

Sollecitazione Parte(Impedenza corrente, Impedenza parte)
{
    return Su(corrente, std::abs(corrente * parte), parte.real());
}

double Decibel(double rapporto) { return 0 - 10 * std::log10(rapporto); }  // 0 − …: a loss of 0 reads 0, never −0

Bilancio BilancioVuoto()
{
    const double nessuno = std::numeric_limits<double>::quiet_NaN();
    const Sollecitazione vuota{nessuno, nessuno, nessuno, nessuno};
    return {nessuno, nessuno, nessuno, nessuno, vuota, vuota, vuota, vuota};
}

}  // namespace

Bilancio BilancioScala(const ScalaPerdite& scala, double Rs, double potenzaDisponibile)
{
    const Impedenza zin = scala.Impedenze.Ingresso;
    // Checked before the walk, so that at a pole every figure is NaN together instead of some
    // looking usable.
    if (!Pilotabile(Rs, potenzaDisponibile) || !matching::TuttiFiniti({zin.real(), zin.imag()})) {
        return BilancioVuoto();
    }
    const Correnti correnti = Pilota(scala, Rs, potenzaDisponibile);
    const double Pt = PotenzaTransistor(scala, correnti);
    // Each factor below is divided by this sum on its own, which avoids squaring it. With Zin =
    // 100 ohm and Rs = 50 ohm, 4 · (100/150) · (50/150) = 0.889.
    const double somma = std::abs(zin + Rs);
    // 1 − |Γ|², and G_T below it: a passive network gains nothing, however
    // the last bit rounds at a perfect match.
    const double assorbita = std::fmin(1, 4 * (zin.real() / somma) * (Rs / somma));
    const double disadattamento = Decibel(assorbita);
    // With that 0.889 the mismatch loss is 0.51 dB; 0.8 W reaching the transistor out of 1 W makes
    // 0.97 dB of insertion loss, leaving 0.46 dB dissipated.
    const double inserzione = std::fmax(Decibel(Pt / potenzaDisponibile), disadattamento);
    return {.PotenzaTransistor = Pt,
            .PerditaInserzione = inserzione,
            .PerditaDisadattamento = disadattamento,
            .PerditaDissipativa = inserzione - disadattamento,
            .L1 = Parte(correnti.L1, scala.L1),
            .C = Su(correnti.C, std::abs(correnti.V1), scala.C.real()),
            .C1 = Parte(correnti.C1, scala.C1),
            .C2 = Parte(correnti.C2, scala.C2)};
}

double GuadagnoTrasduttore(const ScalaPerdite& scala, double Rs)
{
    // The 1 is the drive used below and always passes, so only Rs is really tested.
    if (!Pilotabile(Rs, 1)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // At 1 W available the transistor's watts are G_T itself.
    return PotenzaTransistor(scala, Pilota(scala, Rs, 1));
}

Bilancio BilancioPotenza(const Rete& rete, const Perdite& perdite, double fx, double potenzaDisponibile)
{
    const auto resistenze = ResistenzeDiPerdita(rete, perdite);
    if (!resistenze) {
        return BilancioVuoto();
    }
    // Takes the transistor from the design's own fields; a ladder built on one from a file goes
    // straight to BilancioScala.
    return BilancioScala(ScalaConPerdite(rete, *resistenze, TransistoreDaiCampi(rete, fx), fx), rete.Rs,
                         potenzaDisponibile);
}

}  // namespace analisi
