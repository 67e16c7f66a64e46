#pragma once

#include <QPainterPath>
#include <QPointF>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace finestra_analisi {

// A dense line in pixels as it is drawn: each run between points that are
// not finite through the points that shape it to a twentieth of a pixel,
// the runs parted by one such point. A sweep has several points to a
// pixel, and a segment costs as much drawn short as long.
std::vector<QPointF> LineaDisegnata(std::span<const QPointF> punti);

// A line drawn in a wide pen with round caps: its path, broken where a
// point is not finite, and the outline of that pen along it, to be filled.
struct LineaLarga {
    QPainterPath tracciato, contorno;
};

// The lines of the last layouts as drawn, given again for the same points:
// most edits leave the Smith chart's ideal locus and its arcs as they were.
// One memory serves every chart and plot (LineeCondivise), so that a window
// opened again thins none of its lines anew.
class LineeRicordate {
public:
    const std::vector<QPointF>& Disegnata(const std::vector<QPointF>& punti);
    // The same line in a pen of this width: stroking its outline costs more than thinning it.
    const LineaLarga& Larga(const std::vector<QPointF>& punti, double larghezza);

private:
    static constexpr std::size_t Quante = 16;  // the Smith chart's loci and arcs, and the plot's curves
    struct Ricordata {
        std::vector<QPointF> punti, linea;
        std::optional<double> larghezza;  // of the wide line, once made
        LineaLarga larga;
    };
    Ricordata& Trovata(const std::vector<QPointF>& punti);
    std::vector<Ricordata> ricordate_;  // the newest last
};

LineeRicordate& LineeCondivise();

}  // namespace finestra_analisi
