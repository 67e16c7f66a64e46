#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/banda.h"
#include "analysis/dispersione.h"
#include "analysis/rete.h"
#include "analysis/transistor_file.h"
#include "analysis/trimmer.h"
#include "matching/calcola_c1c2.h"

// Everything the analysis window shows for one design and its own settings,
// worked out in one go so that the plots and the results never disagree.
namespace analisi {

struct Impostazioni {
    double FMin, FMax;  // MHz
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
// With the transistor from its file where there is one: NaN figures where
// the file has nothing for fx, so that the curves stop there.
PuntoFrequenza ValutaFrequenza(const Rete& rete, const std::optional<TransistorDaFile>& file, double fx);

// The sweep's points, read as a const vector. Copies share one array, so an
// analysis that keeps the sweep of the one before costs no copy of its points.
class SpazzataCondivisa {
public:
    SpazzataCondivisa();
    SpazzataCondivisa(std::vector<PuntoFrequenza> punti);  // implicit, as the vector it stands for

    operator const std::vector<PuntoFrequenza>&() const { return *punti_; }
    std::vector<PuntoFrequenza>::const_iterator begin() const { return punti_->begin(); }
    std::vector<PuntoFrequenza>::const_iterator end() const { return punti_->end(); }
    std::size_t size() const { return punti_->size(); }
    bool empty() const { return punti_->empty(); }
    const PuntoFrequenza& operator[](std::size_t i) const { return (*punti_)[i]; }
    const PuntoFrequenza& at(std::size_t i) const { return punti_->at(i); }
    const PuntoFrequenza& front() const { return punti_->front(); }
    const PuntoFrequenza& back() const { return punti_->back(); }

    // The very same points, not an equal copy: what drew them once need not draw them again.
    bool Stessa(const SpazzataCondivisa& altra) const { return punti_ == altra.punti_; }

private:
    std::shared_ptr<const std::vector<PuntoFrequenza>> punti_;  // never null
};

// Each part with what it is worked out from, Progetto being the design:
//   Spazzata                                 Progetto, File, Scelte.FMin, Scelte.FMax
//   EsitoBanda, BordiBanda                   Progetto, File, Scelte.VswrLimite
//   EsitoDispersione                         Progetto, Scelte.DispersioneTransistor, Scelte.TolleranzaLC
//   StadiF, the trimmers, the standard values  Progetto alone
struct AnalisiProgetto {
    Rete Progetto;
    Impostazioni Scelte;
    // The transistor's file the sweep and the band follow, if one is
    // loaded; the figures at f itself keep to the fields.
    std::optional<TransistorDaFile> File;
    SpazzataCondivisa Spazzata;  // PuntiSpazzata, FMin to FMax
    Stadi StadiF;                // at f itself
    Banda EsitoBanda;
    std::vector<PuntoFrequenza> BordiBanda;  // at the edges EsitoBanda found
    Trimmer TrimmerC1, TrimmerC2;
    Dispersione EsitoDispersione;
    double L1Normalizzata, CNormalizzata;  // nH (E12), pF (E24)
    matching::EsitoCalcolo AdattamentoNormalizzato;
};

// Whether two designs, or two transistor files, are the same input to an
// analysis: the same bits in every field (0 and −0 differ, a NaN equals
// nothing), the very same data and choice.
bool StessoProgetto(const Rete& a, const Rete& b);
bool StessoFile(const std::optional<TransistorDaFile>& a, const std::optional<TransistorDaFile>& b);

// Every part worked out afresh.
AnalisiProgetto AnalizzaProgetto(const Rete& rete, const Impostazioni& impostazioni,
                                 const std::optional<TransistorDaFile>& file = std::nullopt);

// The same analysis, taking from precedente (which may be empty) each part
// whose inputs are exactly those of the new one: the same bits, and never a
// NaN, which equals nothing. Parts taken are shared, not worked out again: an
// edit of the VSWR limit finds only the band anew. With nothing changed at
// all, precedente itself comes back.
std::shared_ptr<const AnalisiProgetto> AggiornaAnalisi(std::shared_ptr<const AnalisiProgetto> precedente,
                                                       const Rete& rete, const Impostazioni& impostazioni,
                                                       const std::optional<TransistorDaFile>& file = std::nullopt);

}  // namespace analisi
