#pragma once

#include <QList>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QRegion>

class QPainter;

namespace finestra_analisi {

// A dense curve of the return-loss plot, its segments in the plot's pixels
// as a line drawn through them (LineaDisegnata). A repaint of a few narrow strips draws only the segments that can touch
// them. A point that is not finite leaves a gap: the segments either side
// of it are not drawn.
class CurvaDensa {
public:
    void ImpostaPenna(const QPen& penna) { penna_ = penna; }
    const QPen& Penna() const { return penna_; }

    // The axes' ranges the points are drawn against.
    struct Assi {
        double xMin, xMax, yMin, yMax;
        bool operator==(const Assi&) const = default;
    };

    // The points over the plot area, in the widget's pixels, and the pixels
    // to paint again for them: none when they, the area and the axes are
    // those drawn before.
    QRegion Imposta(const QRectF& area, const QList<QPointF>& punti, const Assi& assi);

    // Where the curve may draw: the area, with room for a thin pen's caps.
    QRectF Ingombro() const { return area_.adjusted(-Margine, -Margine, Margine, Margine); }
    // Fewer than two points: nothing to draw.
    bool Vuota() const { return punti_.size() < 2; }

    void Disegna(QPainter& p, const QRegion& esposta) const;

private:
    static constexpr double Margine = 2;     // px, a thin pen's caps and antialiasing beyond the area
    static constexpr qsizetype Blocco = 16;  // segments a block
    QPen penna_;
    QRectF area_;
    Assi assi_{};
    QList<QPointF> punti_;
    // Worked out from the above at the first paint after a change.
    void Prepara() const;
    // Where the segments worked out last can have painted.
    QRegion Regione() const;
    mutable bool pronta_ = true;
    mutable QList<QLineF> segmenti_;
    mutable QList<QRectF> blocchi_;  // the bounds of each Blocco segments in turn
};

}  // namespace finestra_analisi
