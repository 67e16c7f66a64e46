#include "analysis_window/carta_smith.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/riflessione.h"
#include "analysis_window/testo_numero_qt.h"

namespace finestra_analisi {

namespace {

using analisi::CoefficienteRiflessione;
using analisi::Impedenza;

const QColor Griglia(190, 190, 190);
const QColor ColoreVswr(200, 110, 0);
const QColor ColoreLuogo(20, 90, 200);
const QColor ColoreBordi(200, 0, 0);
// One colour per element, in the order the path runs from Q1.
const std::array<QColor, 4> ColoriElementi{QColor(0, 140, 70), QColor(150, 40, 160), QColor(0, 150, 160),
                                           QColor(120, 80, 20)};

constexpr double ValoriGriglia[] = {0.2, 0.5, 1, 2, 5};
constexpr int PassiArco = 64;

bool Finito(Impedenza z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// Γ = −1 … 1 into the square of the chart.
class Piano {
public:
    explicit Piano(const QRectF& quadrato) : centro_(quadrato.center()), raggio_(quadrato.width() / 2) {}

    QPointF Punto(Impedenza gamma) const
    {
        return {centro_.x() + gamma.real() * raggio_, centro_.y() - gamma.imag() * raggio_};
    }
    double Raggio() const { return raggio_; }
    QRectF Cerchio(Impedenza centro, double raggio) const
    {
        const QPointF c = Punto(centro);
        return {c.x() - raggio * raggio_, c.y() - raggio * raggio_, 2 * raggio * raggio_, 2 * raggio * raggio_};
    }

private:
    QPointF centro_;
    double raggio_;
};

// The arc of constant reactance x inside the chart: z = r + jx for r from 0
// to infinity, sampled evenly in the angle atan(r).
QPolygonF ArcoReattanza(const Piano& piano, double x)
{
    constexpr int Passi = 48;
    QPolygonF arco;
    arco.reserve(Passi + 1);
    for (int i = 0; i < Passi; ++i) {
        const double r = std::tan(i * (std::numbers::pi / 2) / Passi);
        arco.append(piano.Punto(CoefficienteRiflessione(Impedenza(r, x), 1)));
    }
    arco.append(piano.Punto(1));
    return arco;
}

void DisegnaGriglia(QPainter& p, const Piano& piano)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(piano.Cerchio(0, 1));

    // Every circle of constant resistance lies inside the chart, and the
    // reactance arcs are traced only there: no clipping needed.
    p.setPen(QPen(Griglia, 0.8));
    p.setBrush(Qt::NoBrush);
    for (const double r : ValoriGriglia) {
        p.drawEllipse(piano.Cerchio(r / (1 + r), 1 / (1 + r)));
    }
    for (const double x : ValoriGriglia) {
        for (const double segno : {1.0, -1.0}) {
            p.drawPolyline(ArcoReattanza(piano, segno * x));
        }
    }
    p.drawLine(piano.Punto(-1), piano.Punto(1));

    p.setPen(QPen(Qt::black, 1.2));
    p.drawEllipse(piano.Cerchio(0, 1));

    // The values: resistance along the real axis, reactance round the rim.
    p.setPen(QColor(90, 90, 90));
    const QFontMetricsF misure(p.font());
    for (const double r : ValoriGriglia) {
        const QPointF punto = piano.Punto(CoefficienteRiflessione(r, 1));
        p.drawText(punto + QPointF(2, -3), TestoDecimale(r));
    }
    for (const double x : ValoriGriglia) {
        for (const double segno : {1.0, -1.0}) {
            const Impedenza gamma = CoefficienteRiflessione(Impedenza(0, segno * x), 1);
            const QString testo = (segno < 0 ? QStringLiteral("\u2212j") : QStringLiteral("+j")) + TestoDecimale(x);
            const QPointF fuori = piano.Punto(gamma * 1.08);
            const QSizeF dimensione(misure.horizontalAdvance(testo), misure.height());
            p.drawText(QRectF(fuori - QPointF(dimensione.width() / 2, dimensione.height() / 2), dimensione),
                       Qt::AlignCenter, testo);
        }
    }
}

// A path through the finite points, broken where a point is not finite.
QPainterPath Tracciato(const Piano& piano, const std::vector<Impedenza>& gamma)
{
    QPainterPath tracciato;
    bool aperto = false;
    for (const Impedenza& g : gamma) {
        if (!Finito(g)) {
            aperto = false;
            continue;
        }
        if (aperto) {
            tracciato.lineTo(piano.Punto(g));
        } else {
            tracciato.moveTo(piano.Punto(g));
            aperto = true;
        }
    }
    return tracciato;
}

// The path an element traces, as points of the chart.
std::vector<Impedenza> ArcoElemento(const analisi::Elemento& elemento, double Rs)
{
    std::vector<Impedenza> gamma;
    gamma.reserve(PassiArco + 1);
    for (const Impedenza z : analisi::Percorso(elemento, PassiArco)) {
        gamma.push_back(CoefficienteRiflessione(z, Rs));
    }
    return gamma;
}

// Beside a point, above it unless asked below (where the grid's values leave room).
void Etichetta(QPainter& p, QPointF punto, const QString& testo, const QColor& colore, bool sotto = false)
{
    const QFontMetricsF misure(p.font());
    const QRectF area(punto + QPointF(5, sotto ? 2 : -misure.height() - 2),
                      QSizeF(misure.horizontalAdvance(testo) + 4, misure.height()));
    p.fillRect(area, QColor(255, 255, 255, 200));
    p.setPen(colore);
    p.drawText(area, Qt::AlignCenter, testo);
}

void Indicatore(QPainter& p, QPointF punto, const QColor& colore)
{
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(colore);
    p.drawEllipse(punto, 4, 4);
}

}  // namespace

CartaSmith::CartaSmith(QWidget* genitore) : QWidget(genitore)
{
    setAccessibleName(QStringLiteral("Carta di Smith"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CartaSmith::Mostra(std::shared_ptr<const analisi::AnalisiProgetto> analisi)
{
    analisi_ = std::move(analisi);
    update();
}

void CartaSmith::Svuota()
{
    analisi_.reset();
    update();
}

void CartaSmith::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Base));

    const QFontMetricsF misure(font());
    const double margine = misure.horizontalAdvance(QStringLiteral("\u2212j0.5")) + 4;
    const double titolo = misure.height() + 4;
    const double lato = std::max(10.0, std::min(width() - 2 * margine, height() - 2 * margine - titolo));
    const QRectF quadrato((width() - lato) / 2, titolo + (height() - titolo - lato) / 2, lato, lato);
    const Piano piano(quadrato);

    const double Rs = analisi_ ? analisi_->Progetto.Rs : 0;
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRectF(4, 2, width() - 8, misure.height()), Qt::AlignLeft | Qt::AlignVCenter,
               analisi_ ? QStringLiteral("Carta di Smith, normalizzata a Rs = ") + TestoDecimale(Rs) +
                              QStringLiteral(" \u03A9")
                        : QStringLiteral("Carta di Smith"));
    DisegnaGriglia(p, piano);
    if (!analisi_) {
        return;
    }
    const analisi::AnalisiProgetto& a = *analisi_;

    const double s = a.Scelte.VswrLimite;
    p.setPen(QPen(ColoreVswr, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(piano.Cerchio(0, analisi::ModuloDaRapportoOndeStazionarie(s)));

    std::vector<Impedenza> luogo;
    luogo.reserve(a.Spazzata.size());
    for (const analisi::PuntoFrequenza& punto : a.Spazzata) {
        luogo.push_back(punto.Gamma);
    }
    p.setPen(QPen(ColoreLuogo, 1.6));
    p.drawPath(Tracciato(piano, luogo));

    const auto elementi = analisi::Elementi(a.StadiF);
    for (std::size_t i = 0; i < elementi.size(); ++i) {
        const auto& elemento = elementi[i];
        const auto arco = ArcoElemento(elemento, Rs);
        p.setPen(QPen(ColoriElementi[i], 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(Tracciato(piano, arco));
        const Impedenza mezzo = arco[PassiArco / 2];
        // An element of no size (C = 0) traces nothing to label.
        if (Finito(mezzo) && std::abs(arco.front() - arco.back()) > 1E-6) {
            Etichetta(p, piano.Punto(mezzo), QString::fromLatin1(elemento.Nome), ColoriElementi[i]);
        }
    }
    const Impedenza q1 = CoefficienteRiflessione(a.StadiF.Transistore, Rs);
    if (Finito(q1)) {
        Indicatore(p, piano.Punto(q1), Qt::black);
        Etichetta(p, piano.Punto(q1), QStringLiteral("Q1"), Qt::black);
    }

    for (const analisi::PuntoFrequenza& bordo : a.BordiBanda) {
        if (Finito(bordo.Gamma)) {
            Indicatore(p, piano.Punto(bordo.Gamma), ColoreBordi);
            Etichetta(p, piano.Punto(bordo.Gamma), TestoCifre(bordo.F), ColoreBordi);
        }
    }
    const Impedenza zi = CoefficienteRiflessione(a.StadiF.Ingresso, Rs);
    if (Finito(zi)) {
        Indicatore(p, piano.Punto(zi), ColoreLuogo);
        Etichetta(p, piano.Punto(zi), QStringLiteral("Zi, f"), ColoreLuogo, true);
    }

    // Which line is which, in the corner below the chart.
    const double riga = misure.height();
    double y = height() - 2 * riga - 4;
    for (const auto& [colore, stile, testo] :
         {std::tuple{ColoreLuogo, Qt::SolidLine, QStringLiteral("Zin da f min a f max")},
          std::tuple{ColoreVswr, Qt::DashLine, QStringLiteral("VSWR ") + TestoDecimale(s)}}) {
        p.setPen(QPen(colore, 1.6, stile));
        p.drawLine(QPointF(6, y + riga / 2), QPointF(26, y + riga / 2));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRectF(30, y, width() - 34, riga), Qt::AlignLeft | Qt::AlignVCenter, testo);
        y += riga;
    }
}

}  // namespace finestra_analisi
