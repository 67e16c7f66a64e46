#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSizeF>

class QPainter;

// The Smith chart's painting, in three layers: the grid, which no design
// changes; the design with its labels and markers; the pointer's cross.
namespace finestra_analisi {

struct Disposizione;
class MisureTesti;
class PianoCarta;

// The background, the disc and its impedance grid, with the admittance grid
// under it when asked.
void DisegnaGriglia(QPainter& p, QSizeF dimensione, const QColor& sfondo, const PianoCarta& piano, bool grigliaY);

// The title, the design's circle, locus and paths, the legend, the labels,
// the dots and the markers, over the grid. Given an area, only what can
// touch it: the same pixels there, for a fraction of the work.
void DisegnaScena(QPainter& p, const Disposizione& d, MisureTesti& misure, const QColor& testo,
                  const QRegion* area = nullptr);

// The pixels DisegnaScena paints differently for two layouts of one size,
// within tutto: each item that changed, where it was and where it is now.
QRegion PixelCambiati(const Disposizione& prima, const Disposizione& dopo, const QRect& tutto);

// The same picture as stale figures are shown: grey and faded.
QImage Attenuata(const QImage& immagine);

// The pointer's cross at a point of the locus, and the pixels it can touch.
void DisegnaCroce(QPainter& p, QPointF punto, bool attenuato);
QRect RettangoloCroce(QPointF punto);

}  // namespace finestra_analisi
