/*
 * Thins pixel polylines to the points needed to draw them and remembers recent results. Disegnata
 * and Larga share one lookup, Trovata, so a wide outline is stroked from the already thinned
 * points. Both return references into the memory, which the next request may move or overwrite.
 */
#include "analysis_window/linea_disegnata.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis_window/recente.h"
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
    // The index goes one past the end so that the last run is flushed by the same branch a
    // non-finite point takes.
    for (std::size_t i = 0; i <= punti.size(); ++i) {
        if (i < punti.size() && finito(punti[i])) {
            tratto.push_back({punti[i].x(), punti[i].y()});
            continue;
        }
        if (!tratto.empty()) {
            // A separator goes in only ahead of a later run: NaN, A, B, NaN, NaN, C becomes A, B,
            // NaN, C when thinning keeps all three points.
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

const std::vector<QPointF>& LineeRicordate::Disegnata(const std::vector<QPointF>& punti)
{
    return Trovata(punti).linea;
}

const LineaLarga& LineeRicordate::Larga(const std::vector<QPointF>& punti, double larghezza)
{
    Ricordata& r = Trovata(punti);
    // An entry holds one width at a time. The empty optional of a new entry differs from any
    // number, so the first request builds the outline, and another width replaces it.
    if (r.larghezza != larghezza) {
        r.larga.tracciato = QPainterPath();
        bool aperto = false;
        for (const QPointF& punto : r.linea) {
            // Testing x is enough, since LineaDisegnata writes separators with both coordinates
            // NaN.
            if (!std::isfinite(punto.x())) {
                aperto = false;
            } else if (aperto) {
                r.larga.tracciato.lineTo(punto);
            } else {
                r.larga.tracciato.moveTo(punto);
                aperto = true;
            }
        }
        QPainterPathStroker penna;
        penna.setWidth(larghezza);
        penna.setCapStyle(Qt::RoundCap);
        penna.setJoinStyle(Qt::BevelJoin);
        r.larga.contorno = penna.createStroke(r.larga.tracciato);
        r.larghezza = larghezza;
    }
    return r.larga;
}

LineeRicordate::Ricordata& LineeRicordate::Trovata(const std::vector<QPointF>& punti)
{
    // Exactly: QPointF's own comparison is fuzzy, and costs more than the rest of a lookup.
    // Points that are not finite never compare equal: such a line is worked out again.
    const auto uguali = [&punti](const Ricordata& r) {
        return std::equal(r.punti.begin(), r.punti.end(), punti.begin(), punti.end(),
                          [](const QPointF& a, const QPointF& b) { return a.x() == b.x() && a.y() == b.y(); });
    };
    return Recente(ricordate_, Quante, uguali,
                   [&punti] { return Ricordata{punti, LineaDisegnata(punti), std::nullopt, {}}; });
}

LineeRicordate& LineeCondivise()
{
    static LineeRicordate linee;
    return linee;
}

}  // namespace finestra_analisi
