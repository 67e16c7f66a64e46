#pragma once

#include <QPixmap>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/analisi_progetto.h"
#include "analysis_window/carta_smith_disposizione.h"
#include "analysis_window/carta_smith_piano.h"

class QPainter;

namespace finestra_analisi {

struct Disposizione;
class MisureTesti;

// The Smith chart, normalised to Rs: its grid, the VSWR-limit circle, the
// path the four elements trace at f from Q1 to Zi, and the locus of Zin over
// the sweep, with its labels placed so that none covers another or a point.
// The pointer reads the locus or the impedance under it; a click marks a
// sweep point. The grid is painted once per size, the design once per
// change; a pointer move repaints only the cross.
class CartaSmith : public QWidget {
    Q_OBJECT

public:
    explicit CartaSmith(QWidget* genitore = nullptr);
    ~CartaSmith() override;

    // Draws from the analysis it is given, shared, not copied.
    void Mostra(std::shared_ptr<const analisi::AnalisiProgetto> analisi);
    void Svuota();

    // The linked cross at a sweep point; nullopt hides it.
    void MostraPuntatore(std::optional<std::size_t> indice);
    // The fixed markers at these sweep points, numbered 1.. in this order.
    void MostraMarcatori(const std::vector<std::size_t>& indici);
    // Circles of constant conductance and arcs of constant susceptance.
    void MostraGrigliaY(bool mostra);
    // The lossy network's Zin over the same sweep and a measurement's, ohm,
    // each drawn beside the ideal locus; empty, none.
    void MostraPerdite(std::vector<analisi::Impedenza> zin);
    void MostraMisura(std::vector<analisi::Impedenza> zin);
    // Figures that no longer match the fields: the whole chart greyed.
    void ImpostaAttenuato(bool attenuato);

    // Every text on the chart, where it is drawn: the title, the legend and
    // the labels that found room.
    std::vector<QRectF> RettangoliEtichette() const;
    // The whole chart as it stands, as vectors onto any painter (an SVG, a
    // page), without the screen's cached pictures.
    void DisegnaVettori(QPainter& p) const;

    QSize sizeHint() const override { return {420, 420}; }
    QSize minimumSizeHint() const override { return {240, 240}; }

signals:
    // The pointer within 12 px of the locus: its nearest sweep point.
    void PuntatoSpazzata(std::size_t indice);
    // Elsewhere inside the chart: the impedance under the pointer, in ohm.
    void PuntatoImpedenza(analisi::Impedenza z);
    void PuntatoreUscito();
    // A left click near the locus: a marker wanted at that sweep point.
    void Cliccato(std::size_t indice);
    // A right click on marker number `numero` (from 1).
    void RimozioneChiesta(std::size_t numero);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    // What the grid's picture was painted for.
    struct ChiaveGriglia {
        QSize Punti;
        QSize Pixel;
        double Scala;
        PianoCarta Piano;
        bool GrigliaY;
        QRgb Sfondo;
        bool operator==(const ChiaveGriglia&) const = default;
        // The name the picture is kept under where every chart finds it.
        QString Nome() const;
    };
    enum class Puntato { Niente, Spazzata, Impedenza };

    const Disposizione& Disposta() const;
    std::shared_ptr<const Disposizione> NuovaDisposizione() const;
    void Rifai();
    // A change of what is shown: laid out again once the changes of one
    // edit are all in, and only what moved repainted.
    void Ridisponi();
    void Risolvi();
    void PreparaScena();
    std::optional<std::size_t> PuntoVicino(QPointF posizione) const;
    std::optional<std::size_t> MarcatoreSotto(QPointF posizione) const;
    std::optional<QPointF> PuntoCroce() const;
    void SpostaCroce(std::optional<std::size_t> indice);
    void Esci();

    std::shared_ptr<const analisi::AnalisiProgetto> analisi_;
    std::vector<std::size_t> marcatori_;
    CurveCarta curve_;
    std::optional<std::size_t> croce_;
    bool grigliaY_ = false;
    bool attenuato_ = false;
    mutable std::shared_ptr<const Disposizione> disposizione_;  // worked out when first needed
    std::shared_ptr<const Disposizione> dipinta_;  // what the scene shows
    bool inAttesa_ = false;  // Risolvi is on its way
    mutable std::shared_ptr<MisureTesti> misure_;         // for the font the widths were measured in

    QPixmap griglia_;
    std::optional<ChiaveGriglia> chiaveGriglia_;
    QPixmap scena_;  // everything but the cross
    bool scenaValida_ = false;
    QRegion daRidipingere_;  // of a valid scene, what a new layout changed

    // What the last signal said, so that a move along the same point says nothing new.
    Puntato puntato_ = Puntato::Niente;
    std::size_t ultimoPuntato_ = 0;
};

}  // namespace finestra_analisi
