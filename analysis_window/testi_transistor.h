#pragma once

#include <QString>

#include <optional>

#include "analysis/ritaratura.h"
#include "analysis/transistor_file.h"
#include "analysis_window/file_touchstone.h"

// The sentences of the transistor's panel: its file, its figures at f, and
// the retuning from a measurement.
namespace finestra_analisi {

// "transistor.s2p: 2 porte, da 300 a 700 MHz, riferimento 50 Ω".
QString FraseFile(const FileTouchstone& file);
// Empty while f lies within the file's frequencies.
QString FraseFuoriDati(const FileTouchstone& file, double f);

QString FraseZiFile(std::optional<analisi::Impedenza> zi, analisi::SceltaZi scelta, double f);
QString FraseStabilita(const std::optional<analisi::Stabilita>& stabilita, int porte, double f);
// Empty unless μ ≤ 1.
QString FraseAvvisoStabilita(const std::optional<analisi::Stabilita>& stabilita, double f);
// Empty where the simultaneous match exists, and for a 1-port.
QString FraseSenzaAdattamentoSimultaneo(const std::optional<analisi::Stabilita>& stabilita, int porte, double f);

QString FraseZiReale(const std::optional<analisi::Ritaratura>& ritaratura, const analisi::Rete& progetto);
// C1 or C2 as the measurement asks for it, against the design's value.
QString FraseTrimmerRitarato(const char* nome, const std::optional<analisi::Ritaratura>& ritaratura,
                             const analisi::Rete& progetto);

}  // namespace finestra_analisi
