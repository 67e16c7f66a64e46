#pragma once

#include <optional>
#include <vector>

#include "analysis/adattamento_perdite.h"
#include "analysis/analisi_progetto.h"
#include "analysis/banda.h"
#include "analysis/bilancio.h"
#include "analysis/perdite.h"
#include "analysis/rete.h"

// Everything the analysis window shows of the match built with lossy parts,
// worked out in one go from a design, the parts' Q and the drive.
namespace analisi {

// The stress on each part at one drive. C has no row where the design has
// no C: the 0.00001 pF that stands for it in the match is no part to build.
struct TabellaSollecitazioni {
    double Potenza;  // W available from the generator
    Sollecitazione L1;
    std::optional<Sollecitazione> C;
    Sollecitazione C1, C2;
};

// How far a re-solved trimmer lies from the lossless one.
struct Scostamento {
    double Assoluto;     // pF, the lossy value less the lossless one
    double Percentuale;  // % of the lossless value
};

struct AnalisiConPerdite {
    Rete Progetto;  // the design as matched without losses
    Perdite Parti;

    // The design's own C1, C2 built with lossy parts, at f.
    Impedenza Ingresso;     // ohm; NaN where the lossy network cannot be worked out
    double PerditaRitorno;  // dB, of Ingresso seen from Rs
    double PerditaInserzione, PerditaDisadattamento, PerditaDissipativa;  // dB

    // C1', C2': the match solved again with the losses; both or neither.
    AdattamentoPerdite Riadattamento;
    std::optional<Scostamento> ScostamentoC1, ScostamentoC2;
    std::optional<double> PerditaInserzioneRiadattata;  // dB

    // The network the band and the stress are for: C1', C2' where they
    // exist, the design's C1, C2 otherwise.
    Rete Riferimento;
    Banda MezzaPotenza;                  // MHz, where G_T is half its value at f
    std::optional<double> Larghezza;     // MHz, where both edges exist
    std::optional<double> Percentuale;   // the width as % of f
    std::optional<double> FattoreQ;      // loaded Q
    TabellaSollecitazioni Sollecitazioni;
};

// For a design, the parts' Q and the power available, W. Where the lossy
// network cannot be worked out (a Q or the power not finite and above 0, a
// design with no positive trimmers) the figures are NaN or empty, as each
// engine function documents for its own.
AnalisiConPerdite AnalizzaConPerdite(const Rete& rete, const Perdite& perdite, double potenza);

// The stress table of one network at another drive: what an edit of the
// power alone changes.
TabellaSollecitazioni SollecitazioniAllaPotenza(const Rete& rete, const Perdite& perdite, double potenza);

// One frequency of the lossy network.
struct PuntoPerdite {
    double F;                  // MHz
    Impedenza Zin;             // ohm
    double PerditaRitorno;     // dB
    double PerditaInserzione;  // dB
};

// The lossy network of `rete`, as given, at each frequency of a sweep: the
// curves beside the ideal ones. Figures are NaN where the network cannot be
// worked out, as IngressoConPerdite and BilancioPotenza say.
std::vector<PuntoPerdite> SpazzataConPerdite(const Rete& rete, const Perdite& perdite,
                                             const std::vector<PuntoFrequenza>& spazzata,
                                             const std::optional<TransistorDaFile>& file = std::nullopt);
// With a file, the transistor at each frequency is the file's Zi, and the
// figures are NaN where it has none, as in the ideal sweep.

}  // namespace analisi
