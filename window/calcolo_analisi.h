#pragma once

#include <vector>

#include "analysis/banda.h"
#include "analysis/dispersione.h"
#include "analysis/rete.h"
#include "analysis/trimmer.h"
#include "matching/calcola_c1c2.h"

// Everything the analysis window shows for one design and its own settings,
// worked out in one go so that the plots and the results never disagree.
namespace calcolo_analisi {

struct Impostazioni {
    double FMin, FMax;            // MHz
    double VswrLimite;
    double DispersioneTransistor;  // ±%, Ri and Xi
    double TolleranzaLC;           // ±%, L1 and C
};

inline constexpr int PuntiSpazzata = 1001;

struct Analisi {
    analisi::Rete Progetto;
    Impostazioni Scelte;
    std::vector<double> Frequenze;           // PuntiSpazzata, FMin to FMax
    std::vector<analisi::Impedenza> Zin;      // at each of them
    analisi::Banda Banda;
    analisi::Trimmer TrimmerC1, TrimmerC2;
    analisi::Dispersione Dispersione;
    double L1Normalizzata, CNormalizzata;    // nH (E12), pF (E24)
    matching::EsitoCalcolo AdattamentoNormalizzato;
};

Analisi Calcola(const analisi::Rete& rete, const Impostazioni& impostazioni);

}  // namespace calcolo_analisi
