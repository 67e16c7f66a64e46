#pragma once

#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/analisi_progetto.h"

namespace finestra_analisi {

// The Smith chart, normalised to Rs: its grid, the VSWR-limit circle, the
// path the four elements trace at f from Q1 to Zi, and the locus of Zin over
// the sweep. Drawn as vectors on every paint, so crisp at any scale.
class CartaSmith : public QWidget {
    Q_OBJECT

public:
    explicit CartaSmith(QWidget* genitore = nullptr);

    // Draws from the analysis it is given, shared, not copied.
    void Mostra(std::shared_ptr<const analisi::AnalisiProgetto> analisi);
    void Svuota();

    // TEMPORARY SHIM until the chart's own rewrite is merged: the shared
    // interface's declarations, doing nothing yet.
    void MostraPuntatore(std::optional<std::size_t>) {}
    void MostraMarcatori(const std::vector<std::size_t>&) {}
    void MostraGrigliaY(bool) {}
    void ImpostaAttenuato(bool) {}

    QSize sizeHint() const override { return {420, 420}; }
    QSize minimumSizeHint() const override { return {240, 240}; }

signals:
    void PuntatoSpazzata(std::size_t indice);
    void PuntatoImpedenza(analisi::Impedenza z);
    void PuntatoreUscito();
    void Cliccato(std::size_t indice);
    void RimozioneChiesta(std::size_t numero);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::shared_ptr<const analisi::AnalisiProgetto> analisi_;
};

}  // namespace finestra_analisi
