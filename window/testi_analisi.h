#pragma once

#include <QString>

#include "calcolo_analisi.h"

// The analysis window's sentences, one per item: shown in its labels and,
// one item a line, copied to the clipboard.
namespace testi_analisi {

QString Intestazione(const analisi::Rete& rete);
QString Banda(const calcolo_analisi::Analisi& a);
QString Trimmer(const char* nome, const analisi::Trimmer& trimmer, double f);
// Empty unless f is above 0.7 of the trimmer's self-resonance.
QString AvvisoTrimmer(const char* nome, const analisi::Trimmer& trimmer, double f);
QString Ritaratura(const calcolo_analisi::Analisi& a);
QString CasiSenzaAdattamento(const calcolo_analisi::Analisi& a);
QString PerditaPeggiore(const calcolo_analisi::Analisi& a);
QString ValoriNormalizzati(const calcolo_analisi::Analisi& a);

// What the pointer reads at fx on the return-loss plot.
QString Lettura(double fx, analisi::Impedenza zin, double Rs);

// The transistor's model away from f, stated under the plots.
inline const QString Modello = QStringLiteral(
    "Modello: Ri costante; Xi come induttanza (Xi > 0) o capacit\u00E0 (Xi < 0) fissa ricavata a f; "
    "Lpar in serie a C1 e a C2.");

}  // namespace testi_analisi
