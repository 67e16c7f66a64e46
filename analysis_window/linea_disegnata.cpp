#include "analysis_window/linea_disegnata.h"

#include <cmath>
#include <limits>

#include "plotting/polilinea.h"

namespace finestra_analisi {

namespace {

constexpr double Tolleranza = 0.05;  // px a line drawn may stray from its points: none seen

}  // namespace

std::vector<QPointF> LineaDisegnata(std::span<const QPointF> punti)
{
    const auto finito = [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    const double nessuno = std::numeric_limits<double>::quiet_NaN();
    std::vector<QPointF> linea;
    std::vector<grafica::Punto> tratto;
    for (std::size_t i = 0; i <= punti.size(); ++i) {
        if (i < punti.size() && finito(punti[i])) {
            tratto.push_back({punti[i].x(), punti[i].y()});
            continue;
        }
        if (!tratto.empty()) {
            if (!linea.empty()) {
                linea.emplace_back(nessuno, nessuno);
            }
            for (const std::size_t k : grafica::PuntiEssenziali(tratto, Tolleranza)) {
                linea.emplace_back(tratto[k].X, tratto[k].Y);
            }
            tratto.clear();
        }
    }
    return linea;
}

}  // namespace finestra_analisi
