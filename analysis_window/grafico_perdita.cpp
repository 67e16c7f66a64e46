#include "analysis_window/grafico_perdita.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/riflessione.h"
#include "analysis_window/testi_analisi.h"
#include "analysis_window/testo_numero_qt.h"

namespace finestra_analisi {

namespace {

// A perfect match has an infinite return loss: the curve only needs to leave
// the top of the plot.
constexpr double PerditaMassima = 200;
constexpr double ScalaMassima = 40;  // dB; the region of interest, whatever the peak

// The height at which a point is drawn.
double Altezza(const analisi::PuntoFrequenza& punto)
{
    return std::isnan(punto.PerditaRitorno) ? 0 : std::min(punto.PerditaRitorno, PerditaMassima);
}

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
    Svuota();
}

void GraficoPerdita::Mostra(std::shared_ptr<const analisi::AnalisiProgetto> analisi)
{
    analisi_ = std::move(analisi);
    const analisi::AnalisiProgetto& a = *analisi_;
    QList<QPointF> punti;
    punti.reserve(static_cast<qsizetype>(a.Spazzata.size()));
    double picco = 0;
    for (const analisi::PuntoFrequenza& punto : a.Spazzata) {
        const double altezza = Altezza(punto);
        picco = std::max(picco, altezza);
        punti.append(QPointF(punto.F, altezza));
    }
    perdita_->replace(punti);

    const double fMin = a.Scelte.FMin;
    const double fMax = a.Scelte.FMax;
    const double soglia = analisi::PerditaRitorno(analisi::ModuloDaRapportoOndeStazionarie(a.Scelte.VswrLimite));
    // A round top just above the curve or the limit, but no higher than the region of interest.
    const double cima = std::ceil(std::max(std::min(picco, ScalaMassima), soglia + 1) / 5) * 5;
    asseF_->setRange(fMin, fMax);
    asseDb_->setRange(0, cima);
    limite_->setName(QStringLiteral("Limite VSWR ") + TestoDecimale(a.Scelte.VswrLimite));
    limite_->replace(QList<QPointF>{{fMin, soglia}, {fMax, soglia}});
    for (const auto& [serie, bordo] : {std::pair{bordoInferiore_, a.EsitoBanda.Inferiore},
                                       std::pair{bordoSuperiore_, a.EsitoBanda.Superiore}}) {
        if (bordo && *bordo >= fMin && *bordo <= fMax) {
            serie->replace(QList<QPointF>{{*bordo, 0}, {*bordo, cima}});
        } else {
            serie->clear();
        }
    }
    puntatore_->clear();
    setAccessibleDescription(FraseBanda(a));
}

void GraficoPerdita::Svuota()
{
    analisi_.reset();
    for (QXYSeries* serie : {static_cast<QXYSeries*>(perdita_), static_cast<QXYSeries*>(limite_),
                             static_cast<QXYSeries*>(bordoInferiore_), static_cast<QXYSeries*>(bordoSuperiore_),
                             static_cast<QXYSeries*>(puntatore_)}) {
        serie->clear();
    }
    // The legend and axes it was built with: nothing left of a design that has gone.
    limite_->setName(QStringLiteral("Limite VSWR"));
    asseF_->setRange(0, 1);
    asseDb_->setRange(0, 1);
    setAccessibleDescription(QString());
    emit Lettura(QString());
}

void GraficoPerdita::mouseMoveEvent(QMouseEvent* evento)
{
    QChartView::mouseMoveEvent(evento);
    const QPointF posizione = evento->position();
    if (!analisi_ || !chart()->plotArea().contains(posizione)) {
        puntatore_->clear();
        emit Lettura(QString());
        return;
    }
    const analisi::PuntoFrequenza punto =
        analisi::ValutaFrequenza(analisi_->Progetto, chart()->mapToValue(posizione).x());
    puntatore_->replace(QList<QPointF>{{punto.F, Altezza(punto)}});
    emit Lettura(FraseLettura(punto));
}

void GraficoPerdita::leaveEvent(QEvent* evento)
{
    QChartView::leaveEvent(evento);
    puntatore_->clear();
    emit Lettura(QString());
}

}  // namespace finestra_analisi
