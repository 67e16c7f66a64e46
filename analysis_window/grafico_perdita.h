#pragma once

#include <QChartView>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/analisi_perdite.h"
#include "analysis/analisi_progetto.h"
#include "analysis/curva_misura.h"

class QGraphicsLineItem;
class QLineSeries;
class QValueAxis;

namespace finestra_analisi {

class CurvaDensa;
class FrecciaBordo;
class SegnoMarcatore;

// Return loss against frequency over the sweep, with the VSWR limit and the
// band edges; an edge beyond the sweep is an arrow at the border. Its axes
// tick at round values. The pointer's vertical line and the fixed markers
// are small items of their own over the curve, so a move repaints only them.
class GraficoPerdita : public QChartView {
    Q_OBJECT

public:
    explicit GraficoPerdita(QWidget* genitore = nullptr);

    // Keeps the analysis for the pointer, shared, not copied. The markers
    // stay on their sweep points, those the new sweep still has, until
    // MostraMarcatori places them.
    void Mostra(std::shared_ptr<const analisi::AnalisiProgetto> analisi);
    void Svuota();

    // The line at a sweep point; nothing hides it.
    void MostraPuntatore(std::optional<std::size_t> indice);
    // The fixed markers, numbered from 1 in this order.
    void MostraMarcatori(const std::vector<std::size_t>& indici);
    // Figures older than the fields: drawn greyed.
    void ImpostaAttenuato(bool attenuato);

    // The lossy network over the same sweep: its return loss as a second
    // curve, its insertion loss against an axis at the right, and the −3 dB
    // edges of that network; empty, none.
    void MostraPerdite(std::vector<analisi::PuntoPerdite> punti, const analisi::Banda& mezzaPotenza);
    // A measurement of the built network: its return loss at its own
    // frequencies within the sweep; empty, none.
    void MostraMisura(std::vector<analisi::PuntoMisura> punti);

    // The return-loss curve's points as drawn, one a sweep point, each
    // height clamped to the axis: what a reader of the plot takes off it.
    const QList<QPointF>& PuntiCurva() const { return puntiCurva_; }
    // Where sweep point indice is drawn, in the viewport's coordinates.
    std::optional<QPointF> PosizionePunto(std::size_t indice) const;

signals:
    // The pointer is over the plot, nearest this sweep point.
    void PuntatoSpazzata(std::size_t indice);
    void PuntatoreUscito();
    // A left click over the plot, nearest this sweep point.
    void Cliccato(std::size_t indice);
    // A right click on marker numero, counted from 1.
    void RimozioneChiesta(std::size_t numero);

protected:
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    std::optional<std::size_t> IndiceVicino(QPointF posizione) const;
    double Altezza(std::size_t indice) const;
    void Tacche();
    void Colora();
    void Riposiziona();
    // The curves drawn again for the points, the axes and the plot area.
    void Traccia();
    // The lossy and measured curves, the insertion-loss axis and its edges, for the sweep shown.
    void MostraAggiunte();

    QLineSeries* perdita_;
    QLineSeries* limite_;
    QLineSeries* bordoInferiore_;
    QLineSeries* bordoSuperiore_;
    // Legend entries of curves drawn by items of their own, and the −3 dB edges.
    QLineSeries* vocePerdite_;
    QLineSeries* voceMisura_;
    QLineSeries* voceInserzione_;
    QLineSeries* mezzaInferiore_;
    QLineSeries* mezzaSuperiore_;
    QValueAxis* asseF_;
    QValueAxis* asseDb_;
    QValueAxis* asseIl_;  // insertion loss, at the right
    CurvaDensa* curva_;
    CurvaDensa* curvaPerdite_;
    CurvaDensa* curvaInserzione_;
    CurvaDensa* curvaMisura_;
    std::vector<analisi::PuntoPerdite> perdite_;
    analisi::Banda mezzaPotenza_;
    std::vector<analisi::PuntoMisura> misura_;
    QList<QPointF> puntiCurva_;
    // As drawn, clamped to the axes; NaN where a point has no figure.
    QList<QPointF> puntiIdeale_, puntiPerdite_, puntiInserzione_, puntiMisura_;
    double cimaIl_ = 0;  // dB, the insertion-loss axis top
    QGraphicsLineItem* puntatore_;
    std::vector<SegnoMarcatore*> segni_;
    std::array<FrecciaBordo*, 2> frecce_{};  // below f min, above f max

    std::shared_ptr<const analisi::AnalisiProgetto> analisi_;
    double cima_ = 0;  // dB, the axis top
    std::optional<std::size_t> indicePuntatore_;
    std::vector<std::size_t> indiciMarcatori_;
    std::optional<std::size_t> ultimoPuntato_;  // so a move within one point says nothing again
    bool attenuato_ = false;
};

}  // namespace finestra_analisi
