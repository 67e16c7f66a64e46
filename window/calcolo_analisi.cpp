/*
 * Puts one design through the sweep, bandwidth, trimmer, spread and standard-value calculations
 * and returns everything by value, with copies of the design and settings it came from. Nothing is
 * kept between calls.
 */
#include "calcolo_analisi.h"

#include "analysis/valori_normalizzati.h"

namespace calcolo_analisi {

Analisi Calcola(const analisi::Rete& rete, const Impostazioni& impostazioni)
{
    Analisi a{};
    a.Progetto = rete;
    a.Scelte = impostazioni;
    a.Frequenze.reserve(PuntiSpazzata);
    a.Zin.reserve(PuntiSpazzata);
    // 1001 points span 1000 intervals: 400 to 500 MHz gives steps of 0.1 MHz.
    const double passo = (impostazioni.FMax - impostazioni.FMin) / (PuntiSpazzata - 1);
    for (int i = 0; i < PuntiSpazzata; ++i) {
        // The last point exactly at f max, whatever the rounding of the steps.
        const double fx = i == PuntiSpazzata - 1 ? impostazioni.FMax : impostazioni.FMin + i * passo;
        a.Frequenze.push_back(fx);
        a.Zin.push_back(analisi::PuntiRete(rete, fx).Ingresso);
    }
    a.Banda = analisi::BandaEntro(rete, impostazioni.VswrLimite);
    a.TrimmerC1 = analisi::AnalisiTrimmer(rete.C1, rete.Lpar, rete.f);
    a.TrimmerC2 = analisi::AnalisiTrimmer(rete.C2, rete.Lpar, rete.f);
    // The settings hold percentages and the calculation takes fractions: 5 becomes 0.05.
    a.Dispersione =
        analisi::DispersioneComponenti(rete, impostazioni.DispersioneTransistor / 100, impostazioni.TolleranzaLC / 100);
    a.L1Normalizzata = analisi::ValoreNormalizzato(rete.L1, analisi::Serie::E12);
    a.CNormalizzata = analisi::ValoreNormalizzato(rete.C, analisi::Serie::E24);
    // Needs both standard values from just above, which replace the design's own L1 and C here.
    a.AdattamentoNormalizzato =
        matching::CalcolaC1C2(rete.Rs, rete.Ri, rete.Xi, rete.Lpar, rete.f, a.L1Normalizzata, a.CNormalizzata);
    return a;
}

}  // namespace calcolo_analisi
