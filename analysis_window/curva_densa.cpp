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

QRegion CurvaDensa::Imposta(const QRectF& area, const QList<QPointF>& punti, const Assi& assi)
{
    // The plot hands over its own lists, shared until it replaces them.
    if (area == area_ && assi == assi_ && punti.isSharedWith(punti_)) {
        return {};
    }
    const bool primaVuota = Vuota();
    const bool stessiAssi = area == area_ && assi == assi_;
    const QRectF ingombroPrima = Ingombro();
    area_ = area;
    assi_ = assi;
    punti_ = punti;
    if (primaVuota && Vuota()) {
        pronta_ = false;
        return {};
    }
    if (stessiAssi && pronta_) {
        // Only the points moved, and the screen holds the segments before:
        // they and the new ones, not the whole area.
        const QRegion prima = Regione();
        Prepara();
        return prima.united(Regione());
    }
    // Its segments when it is next painted: a new design moves the axes and
    // the area more than once before it shows.
    pronta_ = false;
    return QRegion(ingombroPrima.toAlignedRect()).united(Ingombro().toAlignedRect());
}

QRegion CurvaDensa::Regione() const
{
    QRegion regione;
    for (const QRectF& blocco : blocchi_) {
        regione += blocco.adjusted(-Margine, -Margine, Margine, Margine).toAlignedRect();
    }
    return regione;
}

void CurvaDensa::Prepara() const
{
    pronta_ = true;
    const double perX = area_.width() / (assi_.xMax - assi_.xMin);
    const double perY = area_.height() / (assi_.yMax - assi_.yMin);
    std::vector<QPointF> inPixel;
    inPixel.reserve(static_cast<std::size_t>(punti_.size()));
    for (const QPointF& p : punti_) {
        inPixel.emplace_back(area_.left() + (p.x() - assi_.xMin) * perX, area_.bottom() - (p.y() - assi_.yMin) * perY);
    }
    const std::vector<QPointF>& linea = LineeCondivise().Disegnata(inPixel);
    const auto finito = [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    segmenti_.clear();
    for (std::size_t i = 1; i < linea.size(); ++i) {
        if (finito(linea[i - 1]) && finito(linea[i])) {
            segmenti_.append(QLineF(linea[i - 1], linea[i]));
        }
    }
    blocchi_.clear();
    for (qsizetype inizio = 0; inizio < segmenti_.size(); inizio += Blocco) {
        QRectF r = QRectF(segmenti_[inizio].p1(), segmenti_[inizio].p2()).normalized();
        for (qsizetype j = inizio + 1; j < std::min(inizio + Blocco, segmenti_.size()); ++j) {
            r |= QRectF(segmenti_[j].p1(), segmenti_[j].p2()).normalized();
        }
        blocchi_.append(r);
    }
}

void CurvaDensa::Disegna(QPainter& p, const QRegion& esposta) const
{
    if (!pronta_) {
        Prepara();
    }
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
