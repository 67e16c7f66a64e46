#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QRectF>

namespace finestra_analisi {

// A dense curve of the return-loss plot as it is drawn. The chart's series
// are the curves' legend entries and draw nothing: Qt's own item for a series makes a call per
// segment at every repaint, the pointer's narrow strips included. This one
// draws the same segments, each one by itself as Qt draws them, in a single
// call. A point that is not finite leaves a gap: the segments either side of
// it are not drawn.
class CurvaDensa : public QGraphicsItem {
public:
    explicit CurvaDensa(QGraphicsItem* genitore);

    void ImpostaPenna(const QPen& penna);

    // The axes' ranges the points are drawn against.
    struct Assi {
        double xMin, xMax, yMin, yMax;
        bool operator==(const Assi&) const = default;
    };

    // The points over the plot area, mapped as Qt maps a series' points:
    // in pixels from the area's top left corner.
    void Imposta(const QRectF& area, const QList<QPointF>& punti, const Assi& assi);

    QRectF boundingRect() const override { return rettangolo_; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    static constexpr double ZSerieQt = 4;  // where Qt Charts stacks its series, over its axes at 3
    static constexpr double Margine = 2;   // px, a thin pen's caps and antialiasing beyond the area
    QPen penna_;
    QRectF area_;
    Assi assi_{};
    QList<QPointF> punti_;
    QRectF rettangolo_;
    static constexpr qsizetype Blocco = 16;  // segments a block
    QList<QLineF> segmenti_;
    QList<QRectF> blocchi_;  // the bounds of each Blocco segments in turn
};

}  // namespace finestra_analisi
