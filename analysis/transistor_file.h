#pragma once

#include <memory>
#include <optional>

#include "analysis/rete.h"
#include "touchstone/touchstone.h"

// The transistor as its maker's S-parameters describe it, at a frequency f
// (MHz) within the data; outside them every figure here is empty.
namespace analisi {

// Zi seen at port 1 of the transistor's data at f: the output closed on the
// file's reference, R·(1 + S11)/(1 − S11). Empty where S11 = 1.
std::optional<Impedenza> ImpedenzaIngresso(const touchstone::Dati& dati, double f);

// Stability at f of a 2-port: Rollett's K, |Δ| and Edwards–Sinsky's μ.
// Unconditionally stable where μ > 1 (or, the same, K > 1 with |Δ| < 1).
struct Stabilita {
    double K, ModuloDelta, Mu;
};

// Empty for a 1-port, and where a figure is not finite: K of a unilateral
// 2-port (S12·S21 = 0) is.
std::optional<Stabilita> StabilitaA(const touchstone::Dati& dati, double f);

// The Zi to match for a simultaneous conjugate match (the conjugate of the
// source impedance for Γ_MS): only where K > 1 and |Δ| < 1; the root with
// |Γ_MS| < 1.
std::optional<Impedenza> ImpedenzaAdattamentoSimultaneo(const touchstone::Dati& dati, double f);

// Which of the file's impedances stands for the transistor.
enum class SceltaZi { UscitaChiusaSuR, AdattamentoSimultaneo };

// The transistor's Zi at fx from its file, as chosen, for a sweep to use in
// place of the fixed-reactance model: PuntiRete(rete, *zi, fx). Empty where
// the file has nothing for fx.
std::optional<Impedenza> ZiDalFile(const touchstone::Dati& dati, SceltaZi scelta, double fx);

// A loaded file standing for the transistor in a sweep. The data never
// change once read, so the same pointer and choice are the same input.
struct TransistorDaFile {
    std::shared_ptr<const touchstone::Dati> Dati;  // never null
    SceltaZi Scelta;
};

// Whether fx lies within the file's frequencies, ends included.
bool EntroDati(const touchstone::Dati& dati, double fx);

// The transistor at fx: the file's Zi where there is a file, empty where it
// has none for fx; otherwise the fields' Ri with Xi's fixed part.
std::optional<Impedenza> TransistoreA(const Rete& rete, const std::optional<TransistorDaFile>& file, double fx);

}  // namespace analisi
