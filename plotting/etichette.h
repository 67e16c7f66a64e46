#pragma once

#include <optional>
#include <span>
#include <vector>

namespace grafica {

// Screen coordinates: x to the right, y downward.
struct Punto {
    double X, Y;
};

struct Rettangolo {
    double Sinistra, Alto, Larghezza, Altezza;
};

// Whether two rectangles share some area; touching edges do not count.
bool Sovrapposti(const Rettangolo& a, const Rettangolo& b);

// Whether dentro lies wholly in fuori, edges included.
bool Contenuto(const Rettangolo& dentro, const Rettangolo& fuori);

// Labels of the chart's own elements, markers, band edges and sweep ends are
// placed before any of the grid's values, and kept before them.
enum class Priorita { Principale, Griglia };

struct Etichetta {
    Punto Ancora;  // the point it names
    double Larghezza, Altezza;
    Priorita Importanza;
};

// Places each label beside its anchor: the candidates, in order, are the
// eight positions above-right, below-right, above-left, below-left, right,
// left, above and below, at scostamento from the anchor, then at twice,
// three and four times that. The first candidate that lies within area and
// overlaps neither an obstacle nor a label already placed is kept. Labels go
// by priority, in their given order within it, so a grid value can never
// take an element label's place. A label with no free candidate, or with an
// anchor that is not finite, is dropped.
// The result has one entry per label, in the order given: its rectangle, or
// nothing if it was dropped.
std::vector<std::optional<Rettangolo>> PosaEtichette(std::span<const Etichetta> etichette,
                                                     std::span<const Rettangolo> ostacoli, const Rettangolo& area,
                                                     double scostamento);

}  // namespace grafica
