#pragma once

#include <QString>

#include <cstddef>

#include "analysis/analisi_progetto.h"
#include "analysis/lettura.h"

// The analysis window's sentences, one per item: shown in its labels and,
// one item a line, copied to the clipboard.
namespace finestra_analisi {

QString FraseIntestazione(const analisi::Rete& rete);
// The band, its edges with the digits that tell them apart; an edge beyond
// the sweep is said so, a side with no edge names where the search ended.
QString FraseBanda(const analisi::AnalisiProgetto& a);
QString FraseTrimmer(const char* nome, const analisi::Trimmer& trimmer, double f);
// Empty unless the trimmer's tuning is critical at f.
QString FraseAvvisoTrimmer(const char* nome, const analisi::Trimmer& trimmer, double f);
QString FraseRitaratura(const analisi::AnalisiProgetto& a);
QString FraseCasiSenzaAdattamento(const analisi::AnalisiProgetto& a);
QString FrasePerditaPeggiore(const analisi::AnalisiProgetto& a);
QString FraseValoriNormalizzati(const analisi::AnalisiProgetto& a);

// A return loss in dB without its unit: "oltre 60" above what is shown as a figure.
QString TestoPerdita(double perdita);
// The VSWR beside it: "1.00" where the loss is beyond the figures.
QString TestoVswr(double perdita, double vswr);

// The figures of one sweep point, each with no caption: as the marker table's cells show them.
struct TestiLettura {
    QString F;        // MHz, with the digits that tell the sweep's points apart
    QString Z;        // R + jX, ohm
    QString Y;        // G + jB, mS
    QString Gamma;    // |Γ|∠φ°
    QString Perdita;  // dB
    QString Vswr;
    QString Serie;    // "1.234 nH" or "5.678 pF", with its unit; a dash where X is 0
    bool operator==(const TestiLettura&) const = default;
};
TestiLettura TestiPunto(const analisi::AnalisiProgetto& a, std::size_t indice);

// What the pointer reads at one sweep point, all the figures in one line.
QString FrasePunto(const analisi::AnalisiProgetto& a, std::size_t indice);
// A fixed marker, numbered from 1, for the clipboard and the table's rows.
QString FraseMarcatore(std::size_t numero, const analisi::AnalisiProgetto& a, std::size_t indice);
// What the pointer reads off the locus: the impedance under it, normalised to Rs, then in ohm.
QString FraseImpedenzaPuntata(analisi::Impedenza z, double Rs);

// The readout with the pointer off both plots: how to use them.
inline const QString FraseGuidaLettura = QStringLiteral(
    "Passa il puntatore su un grafico per leggerne i valori; un clic vi fissa un marcatore, il tasto destro lo "
    "toglie.");

// The transistor's model away from f, stated under the plots.
inline const QString FraseModello = QStringLiteral(
    "Modello: Ri costante; Xi come induttanza (Xi > 0) o capacit\u00E0 (Xi < 0) fissa ricavata a f; "
    "Lpar in serie a C1 e a C2.");

// The same while the sweep follows a transistor's file.
QString FraseModelloFile(const QString& nome, analisi::SceltaZi scelta);

}  // namespace finestra_analisi
