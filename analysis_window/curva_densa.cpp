#include "analysis_window/curva_densa.h"

#include <QPainter>
#include <QRegion>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis_window/linea_disegnata.h"

namespace finestra_analisi {

bool CurvaDensa::Imposta(const QRectF& area, const QList<QPointF>& punti, const Assi& assi)
{
    // The plot hands over its own lists, shared until it replaces them.
    if (area == area_ && assi == assi_ && punti.isSharedWith(punti_)) {
        return false;
    }
    area_ = area;
    assi_ = assi;
    punti_ = punti;
    const double perX = area.width() / (assi.xMax - assi.xMin);
    const double perY = area.height() / (assi.yMax - assi.yMin);
    const auto pixel = [&](const QPointF& p) {
        return QPointF(area.left() + (p.x() - assi.xMin) * perX, area.bottom() - (p.y() - assi.yMin) * perY);
    };
    std::vector<QPointF> inPixel;
    inPixel.reserve(static_cast<std::size_t>(punti.size()));
    for (const QPointF& p : punti) {
        inPixel.push_back(pixel(p));
    }
    const std::vector<QPointF> linea = LineaDisegnata(inPixel);
    const auto finito = [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    QList<QLineF> segmenti;
    for (std::size_t i = 1; i < linea.size(); ++i) {
        if (finito(linea[i - 1]) && finito(linea[i])) {
            segmenti.append(QLineF(linea[i - 1], linea[i]));
        }
    }
    const QRectF ingombro = area.adjusted(-Margine, -Margine, Margine, Margine);
    if (ingombro == ingombro_ && segmenti == segmenti_) {
        return false;
    }
    ingombro_ = ingombro;
    segmenti_ = std::move(segmenti);
    blocchi_.clear();
    for (qsizetype inizio = 0; inizio < segmenti_.size(); inizio += Blocco) {
        QRectF r = QRectF(segmenti_[inizio].p1(), segmenti_[inizio].p2()).normalized();
        for (qsizetype j = inizio + 1; j < std::min(inizio + Blocco, segmenti_.size()); ++j) {
            r |= QRectF(segmenti_[j].p1(), segmenti_[j].p2()).normalized();
        }
        blocchi_.append(r);
    }
    return true;
}

void CurvaDensa::Disegna(QPainter& p, const QRegion& esposta) const
{
    if (segmenti_.isEmpty()) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(penna_);
    if (esposta.isEmpty()) {
        p.drawLines(segmenti_);
        p.restore();
        return;
    }
    // The pixels to paint, often a few narrow strips far apart: a segment
    // is drawn where it can touch one of them, and left out elsewhere,
    // where the clip would have taken all of it away.
    QVarLengthArray<QRectF, 8> zone;
    for (const QRect& r : esposta) {
        zone.append(QRectF(r).adjusted(-Margine, -Margine, Margine, Margine));
    }
    const auto tocca = [&zone](const QRectF& ingombro) {
        return std::any_of(zone.begin(), zone.end(), [&ingombro](const QRectF& z) {
            return ingombro.left() <= z.right() && ingombro.right() >= z.left() && ingombro.top() <= z.bottom() &&
                   ingombro.bottom() >= z.top();
        });
    };
    QList<QLineF> toccati;
    // A block of segments at a time first: most of a curve lies far from narrow strips.
    for (qsizetype b = 0; b < blocchi_.size(); ++b) {
        if (!tocca(blocchi_[b])) {
            continue;
        }
        for (qsizetype j = b * Blocco; j < std::min((b + 1) * Blocco, segmenti_.size()); ++j) {
            if (tocca(QRectF(segmenti_[j].p1(), segmenti_[j].p2()).normalized())) {
                toccati.append(segmenti_[j]);
            }
        }
    }
    p.drawLines(toccati);
    p.restore();
}

}  // namespace finestra_analisi
