#pragma once

#include <QString>

#include "analysis/analisi_progetto.h"

// The analysis window's sentences, one per item: shown in its labels and,
// one item a line, copied to the clipboard.
namespace finestra_analisi {

QString FraseIntestazione(const analisi::Rete& rete);
QString FraseBanda(const analisi::AnalisiProgetto& a);
QString FraseTrimmer(const char* nome, const analisi::Trimmer& trimmer, double f);
// Empty unless the trimmer's tuning is critical at f.
QString FraseAvvisoTrimmer(const char* nome, const analisi::Trimmer& trimmer, double f);
QString FraseRitaratura(const analisi::AnalisiProgetto& a);
QString FraseCasiSenzaAdattamento(const analisi::AnalisiProgetto& a);
QString FrasePerditaPeggiore(const analisi::AnalisiProgetto& a);
QString FraseValoriNormalizzati(const analisi::AnalisiProgetto& a);

// What the pointer reads at one frequency of the return-loss plot.
QString FraseLettura(const analisi::PuntoFrequenza& punto);

// The transistor's model away from f, stated under the plots.
inline const QString FraseModello = QStringLiteral(
    "Modello: Ri costante; Xi come induttanza (Xi > 0) o capacit\u00E0 (Xi < 0) fissa ricavata a f; "
    "Lpar in serie a C1 e a C2.");

}  // namespace finestra_analisi
