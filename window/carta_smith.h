#pragma once

#include <QWidget>

#include <optional>

#include "calcolo_analisi.h"

// The Smith chart, normalised to Rs: its grid, the VSWR-limit circle, the
// path the four elements trace at f from Q1 to Zi, and the locus of Zin over
// the sweep. Drawn as vectors on every paint, so crisp at any scale.
class CartaSmith : public QWidget {
public:
    explicit CartaSmith(QWidget* genitore = nullptr);

    void Mostra(const calcolo_analisi::Analisi& analisi);
    void Svuota();

    QSize sizeHint() const override { return {420, 420}; }
    QSize minimumSizeHint() const override { return {240, 240}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::optional<calcolo_analisi::Analisi> analisi_;
};
