#pragma once

#include <optional>

#include "analysis/perdite.h"
#include "analysis/rete.h"
#include "matching/calcola_c1c2.h"
#include "touchstone/touchstone.h"

// Retuning the built network from a measurement of its input: the transistor
// really present, and the trimmers that match it.
namespace analisi {

// Which way a trimmer turns from the design's value. A change within a
// millionth of it is none: no trimmer is set that finely, and a measurement
// of the design itself must not ask for one.
enum class Verso { Aumentare, Diminuire, Invariato };

struct Ritaratura {
    Impedenza Ingresso;                  // Zin measured at f, ohm
    Impedenza ZiReale;                   // the transistor impedance it tells, ohm
    matching::EsitoCalcolo Adattamento;  // the match solved with ZiReale; C1, C2 only where Riuscito
    double VariazioneC1, VariazioneC2;   // pF, the new value less the design's; 0 unless Riuscito
    Verso VersoC1, VersoC2;
};

// From the design and its measured input (port 1 of the file, R·(1 + S11)/(1 − S11)
// at the design's f). Empty where the file has nothing at f, or where the
// network hides the transistor (a pole of the ladder).
std::optional<Ritaratura> RitaraDaMisura(const Rete& progetto, const touchstone::Dati& misura);

// The same for the network as built with lossy parts: the transistor worked
// back through the lossy ladder, and the trimmers of the match solved again
// with the losses (AdattamentoConPerdite, from the lossless match of that
// transistor). Adattamento then holds C1', C2' and the lossy Zin they give;
// not Riuscito where no lossy match exists.
std::optional<Ritaratura> RitaraDaMisura(const Rete& progetto, const Perdite& perdite,
                                         const touchstone::Dati& misura);

}  // namespace analisi
