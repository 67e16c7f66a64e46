#pragma once

#include <QWidget>

#include <memory>

#include "analysis/analisi_progetto.h"

namespace finestra_analisi {

// The Smith chart, normalised to Rs: its grid, the VSWR-limit circle, the
// path the four elements trace at f from Q1 to Zi, and the locus of Zin over
// the sweep. Drawn as vectors on every paint, so crisp at any scale.
class CartaSmith : public QWidget {
public:
    explicit CartaSmith(QWidget* genitore = nullptr);

    // Draws from the analysis it is given, shared, not copied.
    void Mostra(std::shared_ptr<const analisi::AnalisiProgetto> analisi);
    void Svuota();

    QSize sizeHint() const override { return {420, 420}; }
    QSize minimumSizeHint() const override { return {240, 240}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::shared_ptr<const analisi::AnalisiProgetto> analisi_;
};

}  // namespace finestra_analisi
