#pragma once

#include <QString>
#include <QStringList>

#include "analysis/analisi_perdite.h"

// The sentences of the lossy parts' results, one item each: shown in the
// labels of "Con le perdite" and, one a line, copied to the clipboard.
namespace finestra_analisi {

QString FraseIngressoPerdite(const analisi::AnalisiConPerdite& a);
QString FraseInserzione(const analisi::AnalisiConPerdite& a);
// C1', C2' and their distance from the lossless pair, or that there is none.
QString FraseRiadattamento(const analisi::AnalisiConPerdite& a);
QString FraseInserzioneRiadattata(const analisi::AnalisiConPerdite& a);
QString FraseBandaMezzaPotenza(const analisi::AnalisiConPerdite& a);
QString FraseQCaricato(const analisi::AnalisiConPerdite& a);

// What the stress table is for: the network. The drive is the field's own,
// written out for the clipboard.
QString FraseSollecitazioni(const analisi::AnalisiConPerdite& a);
QString FrasePotenzaDisponibile(const analisi::AnalisiConPerdite& a);

// A part's row of the stress table, in its columns' order: current, RMS and
// peak voltage, power; a dash in each where the part is not there.
QStringList CelleSollecitazione(const std::optional<analisi::Sollecitazione>& s);

// The table's headings, in the same order.
QStringList IntestazioniSollecitazioni();

}  // namespace finestra_analisi
