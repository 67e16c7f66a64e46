#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

#include "analysis/analisi_progetto.h"
#include "analysis_window/carta_smith_piano.h"
#include "analysis_window/linea_disegnata.h"
#include "analysis_window/misure_testi.h"

// Where everything of the Smith chart goes at one size: worked out when the
// design, the size or the markers change, and read by painting and by the
// pointer alike, so both agree to the pixel.
namespace finestra_analisi {

// px, the pen of the elements' arcs.
constexpr double LarghezzaArco = 2.2;

struct EtichettaCarta {
    QRectF Rettangolo;
    QString Testo;
    QColor Colore;
    Scrittura Modo;
};

// A dot at a point the chart names.
struct Indicatore {
    QPointF Punto;
    QColor Colore;
    double Raggio;
    bool Pieno;
};

struct Marcatore {
    std::size_t Numero;  // from 1
    QPointF Punto;
};

inline constexpr double RaggioMarcatore = 5;

struct VoceLegenda {
    enum class Linea { Luogo, Perdite, Misura, Vswr };
    QRectF Rettangolo;  // the sample line and the text beside it
    Linea Campione;
    QString Testo;
};

struct Disposizione {
    PianoCarta Piano{QRectF()};
    QRectF Titolo;
    QStringList RigheTitolo;
    std::vector<VoceLegenda> Legenda;
    bool ConAnalisi = false;     // the grid alone without
    std::vector<QPointF> Luogo;  // one per sweep point; NaN where Γ is not finite
    std::vector<QPointF> LuogoDisegnato;  // the same as drawn (LineaDisegnata)
    std::vector<QPointF> LuogoPerdite;  // the lossy network's, when known, as drawn
    std::vector<QLineF> TrattiPerdite;  // its dashes, each a line of its own
    std::vector<QPointF> LuogoMisura;   // the measurement's within the sweep, as drawn
    double RaggioVswr = 0;       // of the limit's circle, in units of the chart's radius
    std::vector<QPainterPath> Archi;  // one per element, as colori_carta::Elementi
    // Each arc's outline in its pen, LarghezzaArco wide with round caps: filled, not stroked at each paint.
    std::vector<QPainterPath> ContorniArchi;
    std::vector<Indicatore> Indicatori;
    std::vector<Marcatore> Marcatori;
    std::vector<EtichettaCarta> Etichette;  // only the ones that found room
};

// The curves drawn beside the ideal locus, in ohm, seen from the design's
// Rs: the lossy network's Zin over the same sweep, and a measurement's of
// the built network. Either may be empty.
struct CurveCarta {
    std::vector<analisi::Impedenza> ConPerdite;
    std::vector<analisi::Impedenza> Misura;
};

// The chart of dimensione drawn in the fonts of misure, its lines thinned
// through linee: the grid alone
// without an analysis; the marked sweep points in the order given, indices
// beyond the sweep left out.
Disposizione Disponi(QSizeF dimensione, MisureTesti& misure, LineeRicordate& linee,
                     const analisi::AnalisiProgetto* analisi, const std::vector<std::size_t>& marcatori,
                     const CurveCarta& curve);

}  // namespace finestra_analisi
