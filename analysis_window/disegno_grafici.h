#pragma once

#include <QPoint>
#include <QSize>

#include "analysis/analisi_progetto.h"

class QPainter;

// Either plot drawn by its own widget, made for the purpose and never shown
// on a screen, onto any painter: a picture, a PDF page, a printer.
namespace finestra_analisi {

void DisegnaCartaSmith(QPainter& pittore, QPoint dove, QSize dimensione, const analisi::AnalisiProgetto& a);
void DisegnaGraficoPerdita(QPainter& pittore, QPoint dove, QSize dimensione, const analisi::AnalisiProgetto& a);

}  // namespace finestra_analisi
