#pragma once

#include <QByteArray>
#include <QSize>

#include "analysis/analisi_progetto.h"

// The two plots as pictures, drawn by the very widgets the window shows, with
// no window: SVG as vectors, PNG at twice the logical size.
namespace finestra_analisi {

// The sizes of the plots in the window's first layout, for the command line.
inline constexpr QSize DimensioneCartaPredefinita{500, 500};
inline constexpr QSize DimensioneGraficoPredefinita{600, 400};
// A PNG's pixels per logical pixel: sharp on a high-density screen or in print.
inline constexpr int PixelPerPunto = 2;

QByteArray SvgCartaSmith(const analisi::AnalisiProgetto& a, QSize dimensione = DimensioneCartaPredefinita);
QByteArray PngCartaSmith(const analisi::AnalisiProgetto& a, QSize dimensione = DimensioneCartaPredefinita);
QByteArray SvgGraficoPerdita(const analisi::AnalisiProgetto& a, QSize dimensione = DimensioneGraficoPredefinita);
QByteArray PngGraficoPerdita(const analisi::AnalisiProgetto& a, QSize dimensione = DimensioneGraficoPredefinita);

}  // namespace finestra_analisi
