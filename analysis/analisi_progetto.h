#pragma once

#include <optional>
#include <vector>

#include "analysis/banda.h"
#include "analysis/dispersione.h"
#include "analysis/rete.h"
#include "analysis/trimmer.h"
#include "matching/calcola_c1c2.h"

// Everything the analysis window shows for one design and its own settings,
// worked out in one go so that the plots and the results never disagree.
namespace analisi {

struct Impostazioni {
    double FMin, FMax;             // MHz
    double VswrLimite;
    double DispersioneTransistor;  // ±%, Ri and Xi
    double TolleranzaLC;           // ±%, L1 and C
};

inline constexpr int PuntiSpazzata = 1001;

// Zin at one frequency, and what it sends back to Rs.
struct PuntoFrequenza {
    double F;               // MHz
    Impedenza Zin;          // ohm
    Impedenza Gamma;        // the reflection coefficient
    double PerditaRitorno;  // dB
    double Vswr;
};

PuntoFrequenza ValutaFrequenza(const Rete& rete, double fx);

struct AnalisiProgetto {
    Rete Progetto;
    Impostazioni Scelte;
    std::vector<PuntoFrequenza> Spazzata;  // PuntiSpazzata, FMin to FMax
    Stadi StadiF;                          // at f itself
    Banda EsitoBanda;
    std::vector<PuntoFrequenza> BordiBanda;  // at the edges EsitoBanda found
    Trimmer TrimmerC1, TrimmerC2;
    Dispersione EsitoDispersione;
    double L1Normalizzata, CNormalizzata;  // nH (E12), pF (E24)
    matching::EsitoCalcolo AdattamentoNormalizzato;
};

AnalisiProgetto AnalizzaProgetto(const Rete& rete, const Impostazioni& impostazioni);

}  // namespace analisi
