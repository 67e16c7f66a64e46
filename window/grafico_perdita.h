#pragma once

#include <QChartView>

#include <optional>

#include "calcolo_analisi.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

// Return loss against frequency over the sweep, with the VSWR limit and the
// band edges. The pointer's frequency is read out through Lettura.
class GraficoPerdita : public QChartView {
    Q_OBJECT

public:
    explicit GraficoPerdita(QWidget* genitore = nullptr);

    void Mostra(const calcolo_analisi::Analisi& analisi);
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
    std::optional<analisi::Rete> rete_;
};
