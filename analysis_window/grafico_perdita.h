#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QWidget>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/analisi_perdite.h"
#include "analysis/analisi_progetto.h"
#include "analysis/curva_misura.h"
#include "analysis_window/curva_densa.h"
#include "analysis_window/disposizione_perdita.h"
#include "analysis_window/misure_testi.h"

namespace finestra_analisi {

// Return loss against frequency over the sweep, with the VSWR limit and the
// band edges; an edge beyond the sweep is an arrow at the border. Its axes
// tick at round values. Drawn by itself: a change repaints the pixels of
// what changed, so a pointer move repaints its line and no more.
class GraficoPerdita : public QWidget {
    Q_OBJECT

public:
    explicit GraficoPerdita(QWidget* genitore = nullptr);

    // While one is held, the plot's changes are laid out together, once,
    // when the last one goes: a new design brings its sweep, its lossy
    // curves, its measurement and its marks one after another. What the
    // plot reports of its layout waits for that too.
    class Insieme {
    public:
        explicit Insieme(GraficoPerdita& grafico);
        ~Insieme();
        Insieme(const Insieme&) = delete;
        Insieme& operator=(const Insieme&) = delete;

    private:
        GraficoPerdita& grafico_;
    };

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
    // Where sweep point indice is drawn, in the widget's coordinates.
    std::optional<QPointF> PosizionePunto(std::size_t indice) const;
    // Where a frequency and a return loss are drawn.
    QPointF Posizione(double f, double db) const;
    // The axes, the texts and the legend as laid out.
    const DisposizionePerdita& Disposizione() const { return disposizione_; }

    // The lines drawn across the plot, in the axes' values: none that is not drawn.
    struct Linee {
        std::optional<double> Limite;                        // dB
        std::array<std::optional<double>, 2> Bordi;          // MHz
        std::array<std::optional<double>, 2> BordiMezzaPotenza;  // MHz
        std::optional<double> Puntatore;                     // MHz
        bool operator==(const Linee&) const = default;
    };
    const Linee& LineeMostrate() const { return linee_; }

    QSize sizeHint() const override { return minimumSize(); }

signals:
    // The pointer is over the plot, nearest this sweep point.
    void PuntatoSpazzata(std::size_t indice);
    void PuntatoreUscito();
    // A left click over the plot, nearest this sweep point.
    void Cliccato(std::size_t indice);
    // A right click on marker numero, counted from 1.
    void RimozioneChiesta(std::size_t numero);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    // A mark drawn over the curves: a line, an arrow or a marker.
    struct Segno {
        enum class Tipo { Linea, Tratteggio, FrecciaSinistra, FrecciaDestra, Marcatore } tipo;
        QLineF linea{};  // a line's ends, or an arrow's or a marker's point at p1
        QColor colore{};
        QList<qreal> trattini{};  // a dashed line's pattern
        QString numero{};         // a marker's
        QRectF ingombro{};
        bool operator==(const Segno&) const = default;
    };

    std::optional<std::size_t> IndiceVicino(QPointF posizione) const;
    double Altezza(std::size_t indice) const;
    QColor Colore(const QColor& colore) const;
    // The axes, the legend and the curves for what is shown; what moved repainted.
    void Disponi();
    AsseGrafico AsseF(double larghezza);
    // The limit, the edges, the arrows, the markers and the pointer; what moved repainted.
    void PosaSegni();
    Segno Marcatore(std::size_t numero, std::size_t indice);
    void Disegna(QPainter& p, const QRegion& esposta);
    void DisegnaSegno(QPainter& p, const Segno& s) const;

    std::shared_ptr<const analisi::AnalisiProgetto> analisi_;
    std::vector<analisi::PuntoPerdite> perdite_;
    analisi::Banda mezzaPotenza_;
    std::vector<analisi::PuntoMisura> misura_;
    double cima_ = 1;    // dB, the return loss's axis top
    double cimaIl_ = 1;  // dB, the insertion loss's
    QList<QPointF> puntiCurva_;
    // As drawn, clamped to the axes; NaN where a point has no figure.
    QList<QPointF> puntiIdeale_, puntiPerdite_, puntiInserzione_, puntiMisura_;
    std::optional<std::size_t> indicePuntatore_;
    std::vector<std::size_t> indiciMarcatori_;
    std::optional<std::size_t> ultimoPuntato_;  // so a move within one point says nothing again
    bool attenuato_ = false;
    int insiemi_ = 0;  // held, laying nothing out
    bool daDisporre_ = false;
    bool segniDaPosare_ = false;

    DisposizionePerdita disposizione_;
    std::array<CurvaDensa, 4> curve_;  // ideal, lossy, insertion loss, measured, drawn in this order
    std::vector<Segno> segni_;
    Linee linee_;
    std::shared_ptr<MisureTesti> misure_;  // and each text laid out once
};

}  // namespace finestra_analisi
