#include "analysis/analisi_progetto.h"

#include "analysis/riflessione.h"
#include "analysis/valori_normalizzati.h"

namespace analisi {

PuntoFrequenza ValutaFrequenza(const Rete& rete, double fx)
{
    const Impedenza zin = PuntiRete(rete, fx).Ingresso;
    const double modulo = ModuloRiflessione(zin, rete.Rs);
    return {.F = fx,
            .Zin = zin,
            .Gamma = CoefficienteRiflessione(zin, rete.Rs),
            .PerditaRitorno = PerditaRitorno(modulo),
            .Vswr = RapportoOndeStazionarie(modulo)};
}

AnalisiProgetto AnalizzaProgetto(const Rete& rete, const Impostazioni& impostazioni)
{
    AnalisiProgetto a{};
    a.Progetto = rete;
    a.Scelte = impostazioni;
    a.Spazzata.reserve(PuntiSpazzata);
    const double passo = (impostazioni.FMax - impostazioni.FMin) / (PuntiSpazzata - 1);
    for (int i = 0; i < PuntiSpazzata; ++i) {
        // The last point exactly at f max, whatever the rounding of the steps.
        const double fx = i == PuntiSpazzata - 1 ? impostazioni.FMax : impostazioni.FMin + i * passo;
        a.Spazzata.push_back(ValutaFrequenza(rete, fx));
    }
    a.StadiF = PuntiRete(rete, rete.f);
    a.EsitoBanda = BandaEntro(rete, impostazioni.VswrLimite);
    for (const std::optional<double>& bordo : {a.EsitoBanda.Inferiore, a.EsitoBanda.Superiore}) {
        if (bordo) {
            a.BordiBanda.push_back(ValutaFrequenza(rete, *bordo));
        }
    }
    a.TrimmerC1 = AnalisiTrimmer(rete.C1, rete.Lpar, rete.f);
    a.TrimmerC2 = AnalisiTrimmer(rete.C2, rete.Lpar, rete.f);
    a.EsitoDispersione =
        DispersioneComponenti(rete, impostazioni.DispersioneTransistor / 100, impostazioni.TolleranzaLC / 100);
    a.L1Normalizzata = ValoreNormalizzato(rete.L1, Serie::E12);
    a.CNormalizzata = ValoreNormalizzato(rete.C, Serie::E24);
    a.AdattamentoNormalizzato =
        matching::CalcolaC1C2(rete.Rs, rete.Ri, rete.Xi, rete.Lpar, rete.f, a.L1Normalizzata, a.CNormalizzata);
    return a;
}

}  // namespace analisi
