#include "analysis_window/carta_smith.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/riflessione.h"
#include "analysis_window/carta_smith_disegno.h"
#include "analysis_window/carta_smith_disposizione.h"
#include "analysis_window/linea_disegnata.h"

namespace finestra_analisi {

namespace {

constexpr double DistanzaLuogo = 12;                         // px from the locus that still point at it
constexpr double DistanzaMarcatore = RaggioMarcatore + 3;  // px from a marker's centre that still hit it

// Each field as it lies in memory: exact, and formatted by no locale.
template <typename... Campi>
QString NomeDaCampi(const char* prefisso, const Campi&... campi)
{
    QByteArray byte(prefisso);
    (byte.append(reinterpret_cast<const char*>(&campi), sizeof campi), ...);
    return QString::fromLatin1(byte.toHex());
}

double Distanza2(QPointF a, QPointF b)
{
    const QPointF d = a - b;
    return QPointF::dotProduct(d, d);
}

}  // namespace

CartaSmith::CartaSmith(QWidget* genitore) : QWidget(genitore)
{
    setAccessibleName(QStringLiteral("Carta di Smith"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    // Painted whole from its own pictures: nothing of the parent shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CartaSmith::~CartaSmith() = default;

QString CartaSmith::ChiaveGriglia::Nome() const
{
    return NomeDaCampi("brelvano-griglia:", Punti.width(), Punti.height(), Pixel.width(), Pixel.height(), Scala,
                       Piano.Centro().x(), Piano.Centro().y(), Piano.Raggio(), GrigliaY, Sfondo);
}

void CartaSmith::Mostra(std::shared_ptr<const analisi::AnalisiProgetto> analisi)
{
    // The sweep is new: a cross or a reading of the old one means nothing.
    SpostaCroce(std::nullopt);
    puntato_ = Puntato::Niente;
    analisi_ = std::move(analisi);
    Ridisponi();
}

void CartaSmith::Svuota()
{
    analisi_.reset();
    croce_.reset();
    puntato_ = Puntato::Niente;
    Rifai();
}

void CartaSmith::MostraPuntatore(std::optional<std::size_t> indice)
{
    if (!analisi_ || (indice && *indice >= analisi_->Spazzata.size())) {
        indice.reset();
    }
    SpostaCroce(indice);
}

void CartaSmith::MostraMarcatori(const std::vector<std::size_t>& indici)
{
    if (indici == marcatori_) {
        return;
    }
    marcatori_ = indici;
    // Labels make way for a new marker: only they and the markers repaint,
    // at once, as a click comes alone. Markers that move with a new design
    // are laid out with the rest of it.
    const bool conAltro = inAttesa_;
    Ridisponi();
    if (!conAltro) {
        Risolvi();
    }
}

void CartaSmith::MostraPerdite(std::vector<analisi::Impedenza> zin)
{
    curve_.ConPerdite = std::move(zin);
    Ridisponi();
}

void CartaSmith::MostraMisura(std::vector<analisi::Impedenza> zin)
{
    curve_.Misura = std::move(zin);
    Ridisponi();
}

void CartaSmith::MostraGrigliaY(bool mostra)
{
    if (mostra != grigliaY_) {
        grigliaY_ = mostra;
        scenaValida_ = false;
        update();
    }
}

void CartaSmith::ImpostaAttenuato(bool attenuato)
{
    if (attenuato != attenuato_) {
        attenuato_ = attenuato;
        scenaValida_ = false;
        update();
    }
}

std::vector<QRectF> CartaSmith::RettangoliEtichette() const
{
    const Disposizione& d = Disposta();
    std::vector<QRectF> rettangoli{d.Titolo};
    for (const VoceLegenda& voce : d.Legenda) {
        rettangoli.push_back(voce.Rettangolo);
    }
    for (const EtichettaCarta& e : d.Etichette) {
        rettangoli.push_back(e.Rettangolo);
    }
    return rettangoli;
}

const Disposizione& CartaSmith::Disposta() const
{
    if (!disposizione_) {
        disposizione_ = NuovaDisposizione();
    }
    return *disposizione_;
}

std::shared_ptr<const Disposizione> CartaSmith::NuovaDisposizione() const
{
    if (!misure_ || misure_->Base() != font()) {
        misure_ = MisureCondivise(font());
    }
    return std::make_shared<const Disposizione>(
        Disponi(size(), *misure_, LineeCondivise(), analisi_.get(), marcatori_, curve_));
}

void CartaSmith::Rifai()
{
    disposizione_.reset();
    dipinta_.reset();
    scenaValida_ = false;
    update();
}

void CartaSmith::Ridisponi()
{
    // A grey picture is made whole or not at all; with none yet, nothing to keep.
    if (!dipinta_ || !scenaValida_ || attenuato_) {
        Rifai();
        return;
    }
    // A new design brings its sweep, its lossy locus and its measurement one
    // after another: the chart is laid out for them all at once.
    disposizione_.reset();
    if (!inAttesa_) {
        inAttesa_ = true;
        QMetaObject::invokeMethod(this, &CartaSmith::Risolvi, Qt::QueuedConnection);
    }
}

void CartaSmith::Risolvi()
{
    if (!inAttesa_) {
        return;
    }
    inAttesa_ = false;
    if (!dipinta_ || !scenaValida_) {
        return;  // the whole scene is on its way
    }
    Disposta();
    const QRegion cambiati = PixelCambiati(*dipinta_, *disposizione_, rect());
    dipinta_ = disposizione_;
    if (cambiati == QRegion(rect())) {
        // All of it anew, the grid too if the disc moved.
        scenaValida_ = false;
        update();
    } else if (!cambiati.isEmpty()) {
        daRidipingere_ += cambiati;
        update(cambiati);
    }
}

void CartaSmith::PreparaScena()
{
    const double scala = devicePixelRatioF();
    const QSize pixel(static_cast<int>(std::ceil(width() * scala)), static_cast<int>(std::ceil(height() * scala)));
    // Changes still on their way are taken in now, with what they repaint.
    Risolvi();
    const Disposizione& d = Disposta();
    if (scenaValida_ && scena_.size() == pixel && scena_.devicePixelRatio() == scala) {
        if (!daRidipingere_.isEmpty()) {
            // Only where the layout changed, the layers again in their order.
            QPainter p(&scena_);
            p.setClipRegion(daRidipingere_);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawPixmap(QPointF(), griglia_);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.setRenderHint(QPainter::Antialiasing);
            DisegnaScena(p, d, *misure_, palette().color(QPalette::WindowText), &daRidipingere_);
            daRidipingere_ = QRegion();
        }
        return;
    }
    daRidipingere_ = QRegion();
    const QColor sfondo = palette().color(QPalette::Base);
    const ChiaveGriglia chiave{size(), pixel, scala, d.Piano, grigliaY_, sfondo.rgba()};
    if (chiaveGriglia_ != chiave) {
        // Kept where every chart finds it: a window opened again draws no grid.
        const QString nome = chiave.Nome();
        if (!QPixmapCache::find(nome, &griglia_)) {
            griglia_ = QPixmap(pixel);
            griglia_.setDevicePixelRatio(scala);
            QPainter p(&griglia_);
            p.setRenderHint(QPainter::Antialiasing);
            DisegnaGriglia(p, size(), sfondo, d.Piano, grigliaY_);
            p.end();
            QPixmapCache::insert(nome, griglia_);
        }
        chiaveGriglia_ = chiave;
    }
    if (scena_.size() != pixel || scena_.devicePixelRatio() != scala) {
        scena_ = QPixmap(pixel);
        scena_.setDevicePixelRatio(scala);
    }
    {
        QPainter p(&scena_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(QPointF(), griglia_);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::Antialiasing);
        DisegnaScena(p, d, *misure_, palette().color(QPalette::WindowText));
    }
    if (attenuato_) {
        scena_ = QPixmap::fromImage(Attenuata(scena_.toImage()));
    }
    scenaValida_ = true;
    dipinta_ = disposizione_;
}

void CartaSmith::DisegnaVettori(QPainter& p) const
{
    const Disposizione& d = Disposta();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    DisegnaGriglia(p, size(), palette().color(QPalette::Base), d.Piano, grigliaY_);
    DisegnaScena(p, d, *misure_, palette().color(QPalette::WindowText));
    p.restore();
}

void CartaSmith::paintEvent(QPaintEvent*)
{
    PreparaScena();
    QPainter p(this);
    // Once, clipped to the event's region: a strip at a time costs far more.
    p.drawPixmap(QPointF(), scena_);
    if (const auto punto = PuntoCroce()) {
        p.setRenderHint(QPainter::Antialiasing);
        DisegnaCroce(p, *punto, attenuato_);
    }
}

void CartaSmith::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    disposizione_.reset();
    dipinta_.reset();
    scenaValida_ = false;
}

void CartaSmith::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::PaletteChange ||
        evento->type() == QEvent::StyleChange) {
        chiaveGriglia_.reset();
        Rifai();
    }
}

std::optional<std::size_t> CartaSmith::PuntoVicino(QPointF posizione) const
{
    const std::vector<QPointF>& luogo = Disposta().Luogo;
    std::optional<std::size_t> vicino;
    double migliore = DistanzaLuogo * DistanzaLuogo;
    for (std::size_t i = 0; i < luogo.size(); ++i) {
        // A point that is not finite has a NaN distance, which never compares.
        const double d = Distanza2(luogo[i], posizione);
        if (d < migliore || (!vicino && d == migliore)) {
            vicino = i;
            migliore = d;
        }
    }
    return vicino;
}

std::optional<std::size_t> CartaSmith::MarcatoreSotto(QPointF posizione) const
{
    std::optional<std::size_t> sotto;
    double migliore = DistanzaMarcatore * DistanzaMarcatore;
    // Later markers are drawn over earlier ones: on a tie the one on top.
    for (const Marcatore& m : Disposta().Marcatori) {
        const double d = Distanza2(m.Punto, posizione);
        if (d <= migliore) {
            sotto = m.Numero;
            migliore = d;
        }
    }
    return sotto;
}

std::optional<QPointF> CartaSmith::PuntoCroce() const
{
    if (!croce_) {
        return std::nullopt;
    }
    const std::vector<QPointF>& luogo = Disposta().Luogo;
    if (*croce_ >= luogo.size() || !std::isfinite(luogo[*croce_].x())) {
        return std::nullopt;
    }
    return luogo[*croce_];
}

void CartaSmith::SpostaCroce(std::optional<std::size_t> indice)
{
    if (indice == croce_) {
        return;
    }
    if (const auto prima = PuntoCroce()) {
        update(RettangoloCroce(*prima));
    }
    croce_ = indice;
    if (const auto dopo = PuntoCroce()) {
        update(RettangoloCroce(*dopo));
    }
}

void CartaSmith::Esci()
{
    SpostaCroce(std::nullopt);
    if (puntato_ != Puntato::Niente) {
        puntato_ = Puntato::Niente;
        emit PuntatoreUscito();
    }
}

void CartaSmith::mouseMoveEvent(QMouseEvent* evento)
{
    QWidget::mouseMoveEvent(evento);
    if (!analisi_) {
        Esci();
        return;
    }
    const QPointF posizione = evento->position();
    if (const auto indice = PuntoVicino(posizione)) {
        SpostaCroce(indice);
        if (puntato_ != Puntato::Spazzata || ultimoPuntato_ != *indice) {
            puntato_ = Puntato::Spazzata;
            ultimoPuntato_ = *indice;
            emit PuntatoSpazzata(*indice);
        }
        return;
    }
    const analisi::Impedenza gamma = Disposta().Piano.Gamma(posizione);
    if (std::abs(gamma) < 1) {
        SpostaCroce(std::nullopt);
        puntato_ = Puntato::Impedenza;
        emit PuntatoImpedenza(analisi::ImpedenzaDaRiflessione(gamma, analisi_->Progetto.Rs));
        return;
    }
    Esci();
}

void CartaSmith::mousePressEvent(QMouseEvent* evento)
{
    if (!analisi_) {
        QWidget::mousePressEvent(evento);
        return;
    }
    const QPointF posizione = evento->position();
    if (evento->button() == Qt::LeftButton) {
        if (const auto indice = PuntoVicino(posizione)) {
            emit Cliccato(*indice);
            return;
        }
    } else if (evento->button() == Qt::RightButton) {
        if (const auto numero = MarcatoreSotto(posizione)) {
            emit RimozioneChiesta(*numero);
            return;
        }
    }
    QWidget::mousePressEvent(evento);
}

void CartaSmith::leaveEvent(QEvent* evento)
{
    QWidget::leaveEvent(evento);
    Esci();
}

}  // namespace finestra_analisi
