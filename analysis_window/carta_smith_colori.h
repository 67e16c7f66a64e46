#pragma once

#include <QColor>

#include <array>

// The Smith chart's colours: the layout picks them for its labels, the
// painter for its lines.
namespace finestra_analisi::colori_carta {

inline const QColor Griglia(190, 190, 190);
inline const QColor GrigliaY(185, 210, 240);  // lighter than the impedance grid, and of another hue
inline const QColor Valori(90, 90, 90);       // the grid's numbers
inline const QColor Vswr(200, 110, 0);
inline const QColor Luogo(20, 90, 200);
inline const QColor LuogoPerdite(90, 150, 240);  // dashed, and lighter as on the return-loss plot
inline const QColor Misura(150, 0, 150);
inline const QColor Bordi(200, 0, 0);
// One colour per element, in the order the path runs from Q1.
inline const std::array<QColor, 4> Elementi{QColor(0, 140, 70), QColor(150, 40, 160), QColor(0, 150, 160),
                                            QColor(120, 80, 20)};

}  // namespace finestra_analisi::colori_carta
