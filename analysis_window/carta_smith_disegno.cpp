#include "analysis_window/carta_smith_disegno.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/riflessione.h"
#include "analysis_window/carta_smith_colori.h"
#include "analysis_window/carta_smith_disposizione.h"
#include "analysis_window/colori_marcatori.h"

namespace finestra_analisi {

namespace {

using analisi::CoefficienteRiflessione;
using analisi::Impedenza;

constexpr int PassiGriglia = 48;
const Impedenza Aperto = 1;  // Γ of the open circuit, where every resistance circle meets
const QColor SfondoEtichetta(255, 255, 255, 200);

// Points of the chart from 0 to infinity along one line of the grid,
// sampled evenly in the angle atan(t), then the end the line runs into.
template <typename Punto>
QPolygonF Arco(const PianoCarta& piano, Punto punto, Impedenza fine)
{
    QPolygonF arco;
    arco.reserve(PassiGriglia + 1);
    for (int i = 0; i < PassiGriglia; ++i) {
        arco.append(piano.Punto(punto(std::tan(i * (std::numbers::pi / 2) / PassiGriglia))));
    }
    arco.append(piano.Punto(fine));
    return arco;
}

// Conductance circles and susceptance arcs: y = g + jb seen as the impedance 1/y.
void DisegnaAmmettenze(QPainter& p, const PianoCarta& piano)
{
    p.setPen(QPen(colori_carta::GrigliaY, 0.8));
    const Impedenza cortoCircuito = CoefficienteRiflessione(0, 1);
    for (const double g : ValoriGriglia) {
        p.drawEllipse(piano.CerchioTra(CoefficienteRiflessione(1 / g, 1), cortoCircuito));
    }
    for (const double b : ValoriGriglia) {
        for (const double segno : {1.0, -1.0}) {
            p.drawPolyline(Arco(
                piano, [b, segno](double g) { return CoefficienteRiflessione(1.0 / Impedenza(g, segno * b), 1); },
                cortoCircuito));
        }
    }
}

// One pixel of the screen's own, one of its points on a denser screen:
// over hundreds of short segments, a cosmetic pen is many times faster to
// stroke than a wide one.
QPen PennaLuogo(const QPainter& p)
{
    QPen penna(colori_carta::Luogo, std::max(1.0, std::round(p.device()->devicePixelRatioF())));
    penna.setCosmetic(true);
    return penna;
}

QPen PennaVswr() { return QPen(colori_carta::Vswr, 1.2, Qt::DashLine); }

void DisegnaLuogo(QPainter& p, const std::vector<QPointF>& luogo)
{
    p.setPen(PennaLuogo(p));
    QPolygonF tratto;
    const auto chiudi = [&p, &tratto] {
        if (tratto.size() > 1) {
            p.drawPolyline(tratto);
        }
        tratto.clear();
    };
    for (const QPointF& punto : luogo) {
        if (std::isfinite(punto.x())) {
            tratto.append(punto);
        } else {
            chiudi();
        }
    }
    chiudi();
}

// The grid's values, or the chart's own labels over a pale ground.
void DisegnaEtichette(QPainter& p, const std::vector<EtichettaCarta>& etichette, const QFont& carattere, bool valori)
{
    for (const EtichettaCarta& e : etichette) {
        if ((e.Modo == Scrittura::Valore) != valori) {
            continue;
        }
        if (!valori) {
            p.fillRect(e.Rettangolo, SfondoEtichetta);
        }
        p.setFont(Carattere(carattere, e.Modo));
        p.setPen(e.Colore);
        p.drawText(e.Rettangolo, Qt::AlignCenter, e.Testo);
    }
    p.setFont(carattere);
}

void DisegnaMarcatore(QPainter& p, const Marcatore& m)
{
    // A diamond, unlike the round dots of the chart's own points.
    const double r = RaggioMarcatore;
    const QPointF c = m.Punto;
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(ColoreMarcatore(m.Numero));
    p.drawPolygon(QPolygonF{c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)});
}

}  // namespace

void DisegnaGriglia(QPainter& p, QSizeF dimensione, const QColor& sfondo, const PianoCarta& piano, bool grigliaY)
{
    p.fillRect(QRectF(QPointF(), dimensione), sfondo);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(piano.Cerchio(0, 1));
    p.setBrush(Qt::NoBrush);
    if (grigliaY) {
        DisegnaAmmettenze(p, piano);
    }

    // Every circle of constant resistance lies inside the chart, and the
    // reactance arcs are traced only there: no clipping needed.
    p.setPen(QPen(colori_carta::Griglia, 0.8));
    for (const double r : ValoriGriglia) {
        p.drawEllipse(piano.CerchioTra(CoefficienteRiflessione(r, 1), Aperto));
    }
    for (const double x : ValoriGriglia) {
        for (const double segno : {1.0, -1.0}) {
            p.drawPolyline(Arco(
                piano, [x, segno](double r) { return CoefficienteRiflessione(Impedenza(r, segno * x), 1); }, Aperto));
        }
    }
    p.drawLine(piano.Punto(-1), piano.Punto(1));

    p.setPen(QPen(Qt::black, 1.2));
    p.drawEllipse(piano.Cerchio(0, 1));
}

void DisegnaScena(QPainter& p, const Disposizione& d, const QFont& carattere, const QColor& testo)
{
    p.setFont(carattere);
    p.setPen(testo);
    const double riga = QFontMetricsF(carattere).height();
    for (int i = 0; i < d.RigheTitolo.size(); ++i) {
        p.drawText(QRectF(d.Titolo.left(), d.Titolo.top() + i * riga, d.Titolo.width(), riga),
                   Qt::AlignLeft | Qt::AlignVCenter, d.RigheTitolo[i]);
    }

    // The values belong to the grid: the design's lines run over them.
    DisegnaEtichette(p, d.Etichette, carattere, true);
    p.setBrush(Qt::NoBrush);
    if (d.ConAnalisi && std::isfinite(d.RaggioVswr)) {
        p.setPen(PennaVswr());
        p.drawEllipse(d.Piano.Cerchio(0, d.RaggioVswr));
    }
    DisegnaLuogo(p, d.Luogo);
    for (std::size_t i = 0; i < d.Archi.size(); ++i) {
        p.setPen(QPen(colori_carta::Elementi[i % colori_carta::Elementi.size()], 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(d.Archi[i]);
    }

    for (const VoceLegenda& voce : d.Legenda) {
        const double y = voce.Rettangolo.center().y();
        p.setPen(voce.Campione == VoceLegenda::Linea::Luogo ? PennaLuogo(p) : PennaVswr());
        p.drawLine(QPointF(voce.Rettangolo.left(), y), QPointF(voce.Rettangolo.left() + 20, y));
        p.setPen(testo);
        p.drawText(voce.Rettangolo.adjusted(24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, voce.Testo);
    }

    DisegnaEtichette(p, d.Etichette, carattere, false);
    // The points last, so that nothing ever hides one.
    for (const Indicatore& indicatore : d.Indicatori) {
        if (indicatore.Pieno) {
            p.setPen(QPen(Qt::black, 0.8));
            p.setBrush(indicatore.Colore);
        } else {
            p.setPen(QPen(indicatore.Colore, 1.2));
            p.setBrush(Qt::white);
        }
        p.drawEllipse(indicatore.Punto, indicatore.Raggio, indicatore.Raggio);
    }
    for (const Marcatore& m : d.Marcatori) {
        DisegnaMarcatore(p, m);
    }
    p.setBrush(Qt::NoBrush);
}

QImage Attenuata(const QImage& immagine)
{
    QImage grigia = immagine.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grigia.height(); ++y) {
        uchar* riga = grigia.scanLine(y);
        for (int x = 0; x < grigia.width(); ++x) {
            riga[x] = static_cast<uchar>(255 - (255 - riga[x]) * 45 / 100);
        }
    }
    grigia.setDevicePixelRatio(immagine.devicePixelRatio());
    return grigia;
}

void DisegnaCroce(QPainter& p, QPointF punto, bool attenuato)
{
    constexpr double Braccio = 8;
    const QLineF orizzontale(punto - QPointF(Braccio, 0), punto + QPointF(Braccio, 0));
    const QLineF verticale(punto - QPointF(0, Braccio), punto + QPointF(0, Braccio));
    // A pale border keeps it visible over the locus and the grid alike.
    p.setPen(QPen(QColor(255, 255, 255, 220), 3));
    p.drawLine(orizzontale);
    p.drawLine(verticale);
    p.setPen(QPen(attenuato ? QColor(130, 130, 130) : QColor(Qt::black), 1.2));
    p.drawLine(orizzontale);
    p.drawLine(verticale);
}

QRect RettangoloCroce(QPointF punto)
{
    constexpr double Mezzo = 8 + 3;  // the arm and the border's half width, and a pixel of antialiasing
    return QRectF(punto - QPointF(Mezzo, Mezzo), QSizeF(2 * Mezzo, 2 * Mezzo)).toAlignedRect().adjusted(-1, -1, 1, 1);
}

}  // namespace finestra_analisi
