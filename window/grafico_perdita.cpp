/*
 * Draws return loss in dB over a frequency sweep and reads out the point under the mouse. The
 * constructor builds five series and two axes once; after that, Mostra fills them from an analysis
 * and Svuota empties them. Both also set rete_, the network copy that mouseMoveEvent needs to
 * calculate a reading at the pointer. The curve and the pointer marker take their height from the
 * same Perdita, so the marker falls on the curve.
 */
#include "grafico_perdita.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <utility>
#include <cmath>

#include "analysis/riflessione.h"
#include "testi_analisi.h"
#include "testo_numero.h"

namespace {

// A perfect match has an infinite return loss: the curve only needs to leave
// the top of the plot.
constexpr double PerditaMassima = 200;
// Caps the curve's share of the axis, not the limit's: Mostra goes higher when the limit line
// needs it.
constexpr double ScalaMassima = 40;  // dB; the region of interest, whatever the peak

// Turns an impedance into a height that can be plotted: infinity becomes 200, and a NaN becomes 0
// so that it cannot upset the peak search or the axis.
double Perdita(analisi::Impedenza z, double Rs)
{
    const double perdita = analisi::PerditaRitorno(analisi::ModuloRiflessione(z, Rs));
    return std::isnan(perdita) ? 0 : std::min(perdita, PerditaMassima);
}

// Needs vswr above 1, since 1 gives the logarithm of zero. VSWR 2 is a reflection of 1/3, so the
// line lies at 9.54 dB.
double PerditaLimite(double vswr) { return -20 * std::log10((vswr - 1) / (vswr + 1)); }

// The series must join the chart here, before the constructor attaches axes or looks up legend
// markers.
QLineSeries* Serie(QChart* grafico, const QString& nome, const QPen& penna)
{
    auto* serie = new QLineSeries(grafico);
    serie->setName(nome);
    serie->setPen(penna);
    grafico->addSeries(serie);
    return serie;
}

}  // namespace

// The chart given at construction: one made by default and then replaced by
// setChart would be left to nobody.
GraficoPerdita::GraficoPerdita(QWidget* genitore) : QChartView(new QChart, genitore)
{
    setAccessibleName(QStringLiteral("Perdita di ritorno"));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Mouse events arrive through the viewport; without tracking there, moves would be reported
    // only with a button held down.
    viewport()->setMouseTracking(true);
    setMinimumSize(320, 240);

    QChart* grafico = chart();
    grafico->setTitle(QStringLiteral("Perdita di ritorno"));
    grafico->setMargins(QMargins(4, 4, 4, 4));
    perdita_ = Serie(grafico, QStringLiteral("Perdita di ritorno"), QPen(QColor(20, 90, 200), 2));
    limite_ = Serie(grafico, QStringLiteral("Limite VSWR"), QPen(QColor(200, 110, 0), 1.5, Qt::DashLine));
    bordoInferiore_ = Serie(grafico, QStringLiteral("Bordi della banda"), QPen(QColor(200, 0, 0), 1.2, Qt::DotLine));
    bordoSuperiore_ = Serie(grafico, QString(), bordoInferiore_->pen());
    puntatore_ = new QScatterSeries(grafico);
    puntatore_->setMarkerSize(8);
    puntatore_->setColor(QColor(20, 90, 200));
    puntatore_->setBorderColor(Qt::black);
    grafico->addSeries(puntatore_);

    asseF_ = new QValueAxis(grafico);
    asseF_->setTitleText(QStringLiteral("f [MHz]"));
    asseF_->setLabelFormat(QStringLiteral("%.4g"));
    asseDb_ = new QValueAxis(grafico);
    asseDb_->setTitleText(QStringLiteral("Perdita di ritorno [dB]"));
    asseDb_->setLabelFormat(QStringLiteral("%.3g"));
    grafico->addAxis(asseF_, Qt::AlignBottom);
    grafico->addAxis(asseDb_, Qt::AlignLeft);
    // Runs after all series and both axes have been added: attachAxis works only between members
    // of the same chart.
    for (QAbstractSeries* serie : grafico->series()) {
        serie->attachAxis(asseF_);
        serie->attachAxis(asseDb_);
    }
    // One entry for both edges, none for the pointer.
    for (QAbstractSeries* serie : {static_cast<QAbstractSeries*>(bordoSuperiore_),
                                   static_cast<QAbstractSeries*>(puntatore_)}) {
        for (QLegendMarker* voce : grafico->legend()->markers(serie)) {
            voce->setVisible(false);
        }
    }
    grafico->legend()->setAlignment(Qt::AlignBottom);
    // Comes last because it touches every series.
    Svuota();
}

void GraficoPerdita::Mostra(const calcolo_analisi::Analisi& a)
{
    // Kept by value, so the pointer can be read after the caller's analysis is gone.
    rete_ = a.Progetto;
    const double Rs = a.Progetto.Rs;
    QList<QPointF> punti;
    punti.reserve(static_cast<qsizetype>(a.Frequenze.size()));
    double picco = 0;
    // Zin runs parallel to Frequenze and must have at least as many entries.
    for (std::size_t i = 0; i < a.Frequenze.size(); ++i) {
        const double perdita = Perdita(a.Zin[i], Rs);
        picco = std::max(picco, perdita);
        punti.append(QPointF(a.Frequenze[i], perdita));
    }
    perdita_->replace(punti);

    const double fMin = a.Scelte.FMin;
    const double fMax = a.Scelte.FMax;
    const double soglia = PerditaLimite(a.Scelte.VswrLimite);
    // A round top just above the curve or the limit, but no higher than the region of interest.
    const double cima = std::ceil(std::max(std::min(picco, ScalaMassima), soglia + 1) / 5) * 5;
    asseF_->setRange(fMin, fMax);
    asseDb_->setRange(0, cima);
    limite_->setName(QStringLiteral("Limite VSWR ") + testo_numero::Decimale(a.Scelte.VswrLimite));
    limite_->replace(QList<QPointF>{{fMin, soglia}, {fMax, soglia}});
    // An edge that is absent or outside the sweep is cleared, or the line from the previous
    // analysis would stay on the plot.
    for (const auto& [serie, bordo] : {std::pair{bordoInferiore_, a.Banda.Inferiore},
                                       std::pair{bordoSuperiore_, a.Banda.Superiore}}) {
        if (bordo && *bordo >= fMin && *bordo <= fMax) {
            serie->replace(QList<QPointF>{{*bordo, 0}, {*bordo, cima}});
        } else {
            serie->clear();
        }
    }
    puntatore_->clear();
    setAccessibleDescription(testi_analisi::Banda(a));
}

void GraficoPerdita::Svuota()
{
    // With no network, mouse moves give an empty reading until the next Mostra.
    rete_.reset();
    for (QXYSeries* serie : {static_cast<QXYSeries*>(perdita_), static_cast<QXYSeries*>(limite_),
                             static_cast<QXYSeries*>(bordoInferiore_), static_cast<QXYSeries*>(bordoSuperiore_),
                             static_cast<QXYSeries*>(puntatore_)}) {
        serie->clear();
    }
    setAccessibleDescription(QString());
    emit Lettura(QString());
}

void GraficoPerdita::mouseMoveEvent(QMouseEvent* evento)
{
    QChartView::mouseMoveEvent(evento);
    const QPointF posizione = evento->position();
    if (!rete_ || !chart()->plotArea().contains(posizione)) {
        puntatore_->clear();
        emit Lettura(QString());
        return;
    }
    const double fx = chart()->mapToValue(posizione).x();
    // Calculated afresh at the pointer's exact frequency, not interpolated between sweep points.
    const analisi::Impedenza zin = analisi::PuntiRete(*rete_, fx).Ingresso;
    puntatore_->replace(QList<QPointF>{{fx, Perdita(zin, rete_->Rs)}});
    emit Lettura(testi_analisi::Lettura(fx, zin, rete_->Rs));
}

// No move event follows once the pointer is outside, so the marker and the reading are cleared
// here as well.
void GraficoPerdita::leaveEvent(QEvent* evento)
{
    QChartView::leaveEvent(evento);
    puntatore_->clear();
    emit Lettura(QString());
}
