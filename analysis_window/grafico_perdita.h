#pragma once

#include <QChartView>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/analisi_progetto.h"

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

    // Keeps the analysis for the pointer, shared, not copied.
    void Mostra(std::shared_ptr<const analisi::AnalisiProgetto> analisi);
    void Svuota();

    // The line at a sweep point; nothing hides it.
    void MostraPuntatore(std::optional<std::size_t> indice);
    // The fixed markers, numbered from 1 in this order.
    void MostraMarcatori(const std::vector<std::size_t>& indici);
    // Figures older than the fields: drawn greyed.
    void ImpostaAttenuato(bool attenuato);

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
    // The curve drawn again for the points, the axes and the plot area.
    void Traccia();

    QLineSeries* perdita_;
    QLineSeries* limite_;
    QLineSeries* bordoInferiore_;
    QLineSeries* bordoSuperiore_;
    QValueAxis* asseF_;
    QValueAxis* asseDb_;
    CurvaDensa* curva_;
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
