#pragma once

#include <QColor>

#include <array>
#include <cstddef>

namespace finestra_analisi {

// The fixed markers, at most six, numbered from 1: marker n has the same
// colour on the Smith chart, the return-loss plot and in the table.
inline constexpr std::size_t MassimoMarcatori = 6;

inline QColor ColoreMarcatore(std::size_t numero)
{
    static const std::array<QColor, MassimoMarcatori> colori{QColor(220, 20, 60),  QColor(255, 140, 0),
                                                             QColor(34, 139, 34),  QColor(148, 0, 211),
                                                             QColor(0, 128, 128),  QColor(139, 69, 19)};
    return colori[(numero - 1) % MassimoMarcatori];
}

}  // namespace finestra_analisi
