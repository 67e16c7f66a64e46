#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include "analysis/analisi_progetto.h"

class QPagedPaintDevice;

// The build sheet, in Italian, on A4: the schematic with its values, the
// design's figures, the band, the trimmers, then both plots. The same pages
// go to a PDF file and to a printer.
namespace finestra_analisi {

// Dots per inch the pages are drawn at: the screen's, so that the plots'
// widgets lay out their text as they do in the window.
inline constexpr int RisoluzioneFoglio = 96;

// Onto pagine, set by the caller to RisoluzioneFoglio and its paper;
// nomeProgetto empty for a design never saved. False when the device would
// not be painted on.
bool DisegnaFoglio(QPagedPaintDevice& pagine, const analisi::AnalisiProgetto& a, const QString& nomeProgetto,
                   QDate data);

QByteArray PdfFoglio(const analisi::AnalisiProgetto& a, const QString& nomeProgetto, QDate data);

// "22 dicembre 2026".
QString DataItaliana(QDate data);

}  // namespace finestra_analisi
