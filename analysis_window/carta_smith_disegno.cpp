#include "analysis_window/carta_smith_disegno.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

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
QPen PennaLuogo(const QPainter& p, const QColor& colore = colori_carta::Luogo, Qt::PenStyle stile = Qt::SolidLine)
{
    QPen penna(colore, std::max(1.0, std::round(p.device()->devicePixelRatioF())), stile);
    penna.setCosmetic(true);
    return penna;
}

QPen PennaPerdite(const QPainter& p) { return PennaLuogo(p, colori_carta::LuogoPerdite, Qt::DashLine); }
QPen PennaMisura(const QPainter& p) { return PennaLuogo(p, colori_carta::Misura); }


// Cosmetic too: Qt dashes a cosmetic pen as it strokes it, a wide one
// through a far slower path of outlines.
QPen PennaVswr(const QPainter& p)
{
    QPen penna(colori_carta::Vswr, std::max(1.0, std::round(p.device()->devicePixelRatioF())), Qt::DashLine);
    penna.setCosmetic(true);
    return penna;
}

QPen PennaLegenda(const QPainter& p, VoceLegenda::Linea linea)
{
    switch (linea) {
    case VoceLegenda::Linea::Luogo:
        return PennaLuogo(p);
    case VoceLegenda::Linea::Perdite:
        return PennaPerdite(p);
    case VoceLegenda::Linea::Misura:
        return PennaMisura(p);
    case VoceLegenda::Linea::Vswr:
        break;
    }
    return PennaVswr(p);
}

// How far each item's ink reaches past its outline, in px: half its pen and
// a pixel of antialiasing, rounded up.
constexpr double OltreTesto = 2;       // glyphs that overhang their advance
constexpr double OltrePunto = 2;       // a dot's 1.2 px pen
constexpr double OltreArco = 3;        // the arcs' pen and its round caps
constexpr double OltreCosmetica = 2;   // the locus's and the circle's pixel-wide pens

QRect Ingombro(const QRectF& r, double oltre) { return r.adjusted(-oltre, -oltre, oltre, oltre).toAlignedRect(); }

QRect IngombroIndicatore(const Indicatore& i)
{
    return Ingombro(QRectF(i.Punto - QPointF(i.Raggio, i.Raggio), QSizeF(2 * i.Raggio, 2 * i.Raggio)), OltrePunto);
}

QRect IngombroMarcatore(const Marcatore& m)
{
    // The diamond's mitred corners stand out by less than its pen.
    const double r = RaggioMarcatore;
    return Ingombro(QRectF(m.Punto - QPointF(r, r), QSizeF(2 * r, 2 * r)), OltrePunto);
}

QRect IngombroLuogo(std::span<const QPointF> luogo)
{
    QRectF r;
    bool primo = true;
    for (const QPointF& punto : luogo) {
        if (!std::isfinite(punto.x())) {
            continue;
        }
        if (primo) {
            r = QRectF(punto, QSizeF());
            primo = false;
        }
        r.setLeft(std::min(r.left(), punto.x()));
        r.setRight(std::max(r.right(), punto.x()));
        r.setTop(std::min(r.top(), punto.y()));
        r.setBottom(std::max(r.bottom(), punto.y()));
    }
    return primo ? QRect() : Ingombro(r, OltreCosmetica);
}

bool VswrDisegnato(const Disposizione& d) { return d.ConAnalisi && std::isfinite(d.RaggioVswr); }

QRect IngombroVswr(const Disposizione& d)
{
    return Ingombro(d.Piano.Cerchio(0, d.RaggioVswr), OltreCosmetica);
}

// The pixels of the circle of the VSWR limit and no others but a few: it
// is thin, and what lies inside it need not be painted for it. In strips
// of whole pixels, one or two rectangles each, handed over as they are.
QRegion AnelloVswr(const Disposizione& d)
{
    if (!VswrDisegnato(d)) {
        return {};
    }
    constexpr int Fascia = 4;  // px of each strip: few rectangles, little more than the ring
    const QPointF c = d.Piano.Centro();
    const double raggio = d.RaggioVswr * d.Piano.Raggio();
    const double fuori = raggio + OltreCosmetica;
    const double dentro = raggio - OltreCosmetica;
    std::vector<QRect> strisce;
    const int primo = static_cast<int>(std::floor(c.y() - fuori));
    const int ultimo = static_cast<int>(std::ceil(c.y() + fuori));
    for (int alto = primo; alto < ultimo; alto += Fascia) {
        const int basso = std::min(alto + Fascia, ultimo);
        const double vicino = alto <= c.y() && basso >= c.y() ? 0 : std::min(std::abs(alto - c.y()), std::abs(basso - c.y()));
        const double lontano = std::max(std::abs(alto - c.y()), std::abs(basso - c.y()));
        const double largo = std::sqrt(std::max(0.0, fuori * fuori - vicino * vicino));
        const double stretto = dentro > lontano ? std::sqrt(dentro * dentro - lontano * lontano) : 0;
        const int sinistra = static_cast<int>(std::floor(c.x() - largo));
        const int destra = static_cast<int>(std::ceil(c.x() + largo));
        const int internoSinistra = static_cast<int>(std::ceil(c.x() - stretto));
        const int internoDestra = static_cast<int>(std::floor(c.x() + stretto));
        if (internoDestra > internoSinistra) {
            strisce.emplace_back(QPoint(sinistra, alto), QPoint(internoSinistra - 1, basso - 1));
            strisce.emplace_back(QPoint(internoDestra, alto), QPoint(destra - 1, basso - 1));
        } else {
            strisce.emplace_back(QPoint(sinistra, alto), QPoint(destra - 1, basso - 1));
        }
    }
    QRegion anello;
    anello.setRects(strisce.data(), static_cast<int>(strisce.size()));
    return anello;
}

// Equal to the bit, NaN as NaN: a change too small for == to see may still
// move a pixel's shade.
bool Stesso(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool Stesso(QPointF a, QPointF b) { return Stesso(a.x(), b.x()) && Stesso(a.y(), b.y()); }
bool Stesso(const QRectF& a, const QRectF& b) { return Stesso(a.topLeft(), b.topLeft()) && Stesso(a.bottomRight(), b.bottomRight()); }
bool Stesso(const EtichettaCarta& a, const EtichettaCarta& b)
{
    return Stesso(a.Rettangolo, b.Rettangolo) && a.Testo == b.Testo && a.Colore == b.Colore && a.Modo == b.Modo;
}
bool Stesso(const Indicatore& a, const Indicatore& b)
{
    return Stesso(a.Punto, b.Punto) && a.Colore == b.Colore && Stesso(a.Raggio, b.Raggio) && a.Pieno == b.Pieno;
}
bool Stesso(const Marcatore& a, const Marcatore& b) { return a.Numero == b.Numero && Stesso(a.Punto, b.Punto); }
bool Stesso(const VoceLegenda& a, const VoceLegenda& b)
{
    return Stesso(a.Rettangolo, b.Rettangolo) && a.Campione == b.Campione && a.Testo == b.Testo;
}
bool Stesso(const QPainterPath& a, const QPainterPath& b)
{
    if (a.elementCount() != b.elementCount()) {
        return false;
    }
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element ea = a.elementAt(i);
        const QPainterPath::Element eb = b.elementAt(i);
        if (ea.type != eb.type || !Stesso(ea.x, eb.x) || !Stesso(ea.y, eb.y)) {
            return false;
        }
    }
    return true;
}
bool Stesso(const PianoCarta& a, const PianoCarta& b)
{
    return Stesso(a.Centro(), b.Centro()) && Stesso(a.Raggio(), b.Raggio());
}

// Item by item in drawing order, as one drawn over another must stay: where
// the two differ, both.
template <typename T, typename Ingombro>
void AggiungiCambiati(QRegion& regione, const std::vector<T>& prima, const std::vector<T>& dopo, Ingombro ingombro)
{
    for (std::size_t i = 0; i < std::max(prima.size(), dopo.size()); ++i) {
        if (i < prima.size() && i < dopo.size() && Stesso(prima[i], dopo[i])) {
            continue;
        }
        if (i < prima.size()) {
            regione += ingombro(prima[i]);
        }
        if (i < dopo.size()) {
            regione += ingombro(dopo[i]);
        }
    }
}

// Labels never overlap, so their order does not matter: the ones of each
// layout with no equal in the other.
void AggiungiEtichetteCambiate(QRegion& regione, const std::vector<EtichettaCarta>& prima,
                               const std::vector<EtichettaCarta>& dopo)
{
    const auto mancanti = [&regione](const std::vector<EtichettaCarta>& da, const std::vector<EtichettaCarta>& in) {
        for (const EtichettaCarta& e : da) {
            if (std::none_of(in.begin(), in.end(), [&e](const EtichettaCarta& f) { return Stesso(e, f); })) {
                regione += Ingombro(e.Rettangolo, OltreTesto);
            }
        }
    };
    mancanti(prima, dopo);
    mancanti(dopo, prima);
}

// Within an area, only the runs of segments that can touch it, each with a
// segment more at either end: a run's own ends, where a pen starts and
// stops, then fall outside the area, and inside it the pixels are those of
// the whole line.
void DisegnaLuogo(QPainter& p, const std::vector<QPointF>& luogo, const QRegion* area, const QPen& penna)
{
    if (luogo.size() < 2) {
        return;
    }
    const std::size_t segmenti = luogo.size() - 1;  // segment j runs from point j to j + 1
    std::vector<char> disegnato(segmenti);
    for (std::size_t j = 0; j < segmenti; ++j) {
        disegnato[j] = std::isfinite(luogo[j].x()) && std::isfinite(luogo[j + 1].x());
    }
    if (area != nullptr) {
        // A block of segments at a time first: most of the line lies far from a small area.
        constexpr std::size_t Blocco = 16;
        std::vector<char> tocca(segmenti);
        for (std::size_t inizio = 0; inizio < segmenti; inizio += Blocco) {
            const std::size_t fine = std::min(inizio + Blocco, segmenti);
            if (!area->intersects(IngombroLuogo(std::span(luogo).subspan(inizio, fine - inizio + 1)))) {
                continue;
            }
            for (std::size_t j = inizio; j < fine; ++j) {
                tocca[j] = disegnato[j] &&
                           area->intersects(Ingombro(QRectF(luogo[j], luogo[j + 1]).normalized(), OltreCosmetica));
            }
        }
        for (std::size_t j = 0; j < segmenti; ++j) {
            disegnato[j] = disegnato[j] && (tocca[j] || (j > 0 && tocca[j - 1]) || (j + 1 < segmenti && tocca[j + 1]));
        }
    }
    p.setPen(penna);
    QPolygonF tratto;
    for (std::size_t j = 0; j < segmenti; ++j) {
        if (disegnato[j]) {
            if (tratto.isEmpty()) {
                tratto.append(luogo[j]);
            }
            tratto.append(luogo[j + 1]);
        } else if (!tratto.isEmpty()) {
            p.drawPolyline(tratto);
            tratto.clear();
        }
    }
    if (!tratto.isEmpty()) {
        p.drawPolyline(tratto);
    }
}

// The grid's values, or the chart's own labels over a pale ground.
template <typename Tocca>
void DisegnaEtichette(QPainter& p, const std::vector<EtichettaCarta>& etichette, MisureTesti& misure, bool valori,
                      Tocca tocca)
{
    for (const EtichettaCarta& e : etichette) {
        if ((e.Modo == Scrittura::Valore) != valori || !tocca(Ingombro(e.Rettangolo, OltreTesto))) {
            continue;
        }
        if (!valori) {
            p.fillRect(e.Rettangolo, SfondoEtichetta);
        }
        p.setFont(Carattere(misure.Base(), e.Modo));
        p.setPen(e.Colore);
        // Centred in its rectangle, laid out once for every paint.
        const QStaticText& testo = misure.Statico(e.Testo, e.Modo);
        const QSizeF misura = testo.size();
        p.drawStaticText(e.Rettangolo.center() - QPointF(misura.width() / 2, misura.height() / 2), testo);
    }
    p.setFont(misure.Base());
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

void DisegnaScena(QPainter& p, const Disposizione& d, MisureTesti& misure, const QColor& testo, const QRegion* area)
{
    const auto tocca = [area](const QRect& r) { return area == nullptr || area->intersects(r); };
    p.setFont(misure.Base());
    p.setPen(testo);
    if (tocca(Ingombro(d.Titolo, OltreTesto))) {
        // Each line at the top of its own row, laid out once for every paint.
        const double riga = misure.Misure(Scrittura::Normale).height();
        for (int i = 0; i < d.RigheTitolo.size(); ++i) {
            p.drawStaticText(QPointF(d.Titolo.left(), d.Titolo.top() + i * riga),
                             misure.Statico(d.RigheTitolo[i], Scrittura::Normale));
        }
    }

    // The values belong to the grid: the design's lines run over them.
    DisegnaEtichette(p, d.Etichette, misure, true, tocca);
    p.setBrush(Qt::NoBrush);
    if (VswrDisegnato(d) && tocca(IngombroVswr(d))) {
        p.setPen(PennaVswr(p));
        p.drawEllipse(d.Piano.Cerchio(0, d.RaggioVswr));
    }
    // The measurement and the lossy network under the ideal locus they are
    // held against; the lossy one's dashes each drawn alone, where they show.
    if (tocca(IngombroLuogo(d.LuogoMisura))) {
        DisegnaLuogo(p, d.LuogoMisura, area, PennaMisura(p));
    }
    if (tocca(IngombroLuogo(d.LuogoPerdite))) {
        // As for the locus, a piece more either side of those that touch the
        // area: the pen's first and last pixels of each call then fall outside it.
        const std::vector<QLineF>& tutti = d.TrattiPerdite;
        std::vector<char> toccati(tutti.size());
        for (std::size_t i = 0; i < tutti.size(); ++i) {
            toccati[i] = tocca(Ingombro(QRectF(tutti[i].p1(), tutti[i].p2()).normalized(), OltreCosmetica));
        }
        QList<QLineF> tratti;
        for (std::size_t i = 0; i < tutti.size(); ++i) {
            if (toccati[i] || (i > 0 && toccati[i - 1]) || (i + 1 < tutti.size() && toccati[i + 1])) {
                tratti.append(tutti[i]);
            }
        }
        p.setPen(PennaLuogo(p, colori_carta::LuogoPerdite));
        p.drawLines(tratti);
    }
    if (tocca(IngombroLuogo(d.LuogoDisegnato))) {
        DisegnaLuogo(p, d.LuogoDisegnato, area, PennaLuogo(p));
    }
    p.save();
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < d.Archi.size(); ++i) {
        if (tocca(Ingombro(d.Archi[i].controlPointRect(), OltreArco))) {
            p.setBrush(colori_carta::Elementi[i % colori_carta::Elementi.size()]);
            p.drawPath(d.ContorniArchi[i]);
        }
    }
    p.restore();

    for (const VoceLegenda& voce : d.Legenda) {
        if (!tocca(Ingombro(voce.Rettangolo, OltreTesto))) {
            continue;
        }
        const double y = voce.Rettangolo.center().y();
        p.setPen(PennaLegenda(p, voce.Campione));
        p.drawLine(QPointF(voce.Rettangolo.left(), y), QPointF(voce.Rettangolo.left() + 20, y));
        p.setPen(testo);
        p.drawText(voce.Rettangolo.adjusted(24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, voce.Testo);
    }

    DisegnaEtichette(p, d.Etichette, misure, false, tocca);
    // The points last, so that nothing ever hides one.
    for (const Indicatore& indicatore : d.Indicatori) {
        if (!tocca(IngombroIndicatore(indicatore))) {
            continue;
        }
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
        if (tocca(IngombroMarcatore(m))) {
            DisegnaMarcatore(p, m);
        }
    }
    p.setBrush(Qt::NoBrush);
}

QRegion PixelCambiati(const Disposizione& prima, const Disposizione& dopo, const QRect& tutto)
{
    // A new disc or a new curve: nothing stays where it was.
    const auto stessa = [](const std::vector<QPointF>& a, const std::vector<QPointF>& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](QPointF x, QPointF y) { return Stesso(x, y); });
    };
    if (!Stesso(prima.Piano, dopo.Piano) || prima.ConAnalisi != dopo.ConAnalisi || !stessa(prima.Luogo, dopo.Luogo) ||
        !stessa(prima.LuogoPerdite, dopo.LuogoPerdite) || !stessa(prima.LuogoMisura, dopo.LuogoMisura)) {
        return tutto;
    }
    QRegion regione;
    if (!Stesso(prima.Titolo, dopo.Titolo) || prima.RigheTitolo != dopo.RigheTitolo) {
        regione += Ingombro(prima.Titolo, OltreTesto);
        regione += Ingombro(dopo.Titolo, OltreTesto);
    }
    if (VswrDisegnato(prima) != VswrDisegnato(dopo) || !Stesso(prima.RaggioVswr, dopo.RaggioVswr)) {
        regione += AnelloVswr(prima);
        regione += AnelloVswr(dopo);
    }
    AggiungiCambiati(regione, prima.Archi, dopo.Archi,
                     [](const QPainterPath& a) { return Ingombro(a.controlPointRect(), OltreArco); });
    AggiungiCambiati(regione, prima.Legenda, dopo.Legenda,
                     [](const VoceLegenda& v) { return Ingombro(v.Rettangolo, OltreTesto); });
    AggiungiEtichetteCambiate(regione, prima.Etichette, dopo.Etichette);
    AggiungiCambiati(regione, prima.Indicatori, dopo.Indicatori, IngombroIndicatore);
    AggiungiCambiati(regione, prima.Marcatori, dopo.Marcatori, IngombroMarcatore);
    return regione & tutto;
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
