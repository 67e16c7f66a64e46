#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include "analysis/analisi_progetto.h"
#include "analysis_window/impostazioni_campi.h"

class QPagedPaintDevice;

// The build sheet, in Italian, on A4: the schematic with its values, the
// design's figures, the band, the trimmers, the losses and the parts'
// stress where the lossy parts' fields are valid, then both plots. The same pages
// go to a PDF file and to a printer.
namespace finestra_analisi {

// Dots per inch the pages are drawn at: the screen's, so that the plots'
// widgets lay out their text as they do in the window.
inline constexpr int RisoluzioneFoglio = 96;

// Onto pagine, set by the caller to RisoluzioneFoglio and its paper;
// nomeProgetto empty for a design never saved; without perdite.Valori the
// sheet says that the losses are not on it, and why. False when the device
// would not be painted on.
bool DisegnaFoglio(QPagedPaintDevice& pagine, const analisi::AnalisiProgetto& a, const LetturaPerdite& perdite,
                   const QString& nomeProgetto, QDate data);

QByteArray PdfFoglio(const analisi::AnalisiProgetto& a, const LetturaPerdite& perdite, const QString& nomeProgetto,
                     QDate data);

// "22 dicembre 2026".
QString DataItaliana(QDate data);

}  // namespace finestra_analisi
