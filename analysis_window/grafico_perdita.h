#pragma once

#include <QChartView>

#include <memory>

#include "analysis/analisi_progetto.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace finestra_analisi {

// Return loss against frequency over the sweep, with the VSWR limit and the
// band edges. The pointer's frequency is read out through Lettura.
class GraficoPerdita : public QChartView {
    Q_OBJECT

public:
    explicit GraficoPerdita(QWidget* genitore = nullptr);

    // Keeps the analysis for the pointer's readings, shared, not copied.
    void Mostra(std::shared_ptr<const analisi::AnalisiProgetto> analisi);
    void Svuota();

signals:
    // What the pointer reads; empty when it leaves the plot.
    void Lettura(const QString& testo);

protected:
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    QLineSeries* perdita_;
    QLineSeries* limite_;
    QLineSeries* bordoInferiore_;
    QLineSeries* bordoSuperiore_;
    QScatterSeries* puntatore_;
    QValueAxis* asseF_;
    QValueAxis* asseDb_;
    std::shared_ptr<const analisi::AnalisiProgetto> analisi_;
};

}  // namespace finestra_analisi
