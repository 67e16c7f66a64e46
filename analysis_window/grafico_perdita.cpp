#include "analysis_window/grafico_perdita.h"

#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "analysis/riflessione.h"
#include "analysis_window/colori_marcatori.h"
#include "analysis_window/curva_densa.h"
#include "analysis_window/testi_analisi.h"
#include "plotting/asse_perdita.h"
#include "plotting/tacche.h"

namespace finestra_analisi {

namespace {

const QColor ColoreCurva(20, 90, 200);
const QColor ColorePerdite(90, 150, 240);  // lighter: the legend shows colours
const QColor ColoreLimite(200, 110, 0);
const QColor ColoreBordi(200, 0, 0);
const QColor ColorePuntatore(60, 60, 60);
const QColor ColoreInserzione(0, 130, 60);
const QColor ColoreMisura(150, 0, 150);

constexpr int TaccheF = 6;  // about as many, fewer where the labels are wide
constexpr int TaccheDb = 6;
constexpr double MezzaPotenzaDb = 3;  // the insertion loss's rise at the band's edges
constexpr double VicinanzaMarcatore = 10;  // px: how near a right click must be
constexpr double IntervalloMinimo = 1E-290;  // MHz, the narrowest sweep Qt's mapping keeps finite
constexpr double ValoreMassimo = 1E290;      // MHz, the largest

// Greyed, for figures older than the fields.
QColor Attenuato(const QColor& colore)
{
    const int grigio = qGray(colore.rgb());
    return QColor::fromRgb(grigio + (255 - grigio) / 2, grigio + (255 - grigio) / 2, grigio + (255 - grigio) / 2);
}

QLineSeries* Serie(QChart* grafico, const QString& nome)
{
    auto* serie = new QLineSeries(grafico);
    serie->setName(nome);
    grafico->addSeries(serie);
    return serie;
}

// What the axis writes at its ticks: plain decimals with the places that
// tell the ticks apart, or E notation outside 1E-4 … 1E7, as every other
// figure of the window.
bool InNotazioneE(double minimo, double massimo)
{
    const double ampiezza = std::max(std::fabs(minimo), std::fabs(massimo));
    return ampiezza >= 1E7 || ampiezza < 1E-4;
}

QString FormatoEtichette(const grafica::Tacche& t, double minimo, double massimo)
{
    const QLocale c = QLocale::c();
    if (InNotazioneE(minimo, massimo)) {
        return QStringLiteral("%.") + c.toString(std::max(0, t.CifreSignificative - 1)) + QStringLiteral("E");
    }
    return QStringLiteral("%.") + c.toString(t.Decimali) + QStringLiteral("f");
}

// A label as FormatoEtichette has the axis write it, to measure its width.
QString TestoEtichetta(const grafica::Tacche& t, double minimo, double massimo, double valore)
{
    const QLocale c = QLocale::c();
    if (InNotazioneE(minimo, massimo)) {
        return c.toString(valore, 'E', std::max(0, t.CifreSignificative - 1));
    }
    return c.toString(valore, 'f', t.Decimali);
}

void ImpostaTacche(QValueAxis* asse, double passo, double prima)
{
    if (asse->tickInterval() != passo) {
        asse->setTickInterval(passo);
    }
    if (asse->tickAnchor() != prima) {
        asse->setTickAnchor(prima);
    }
}

// The range and its ticks. Qt lays out a tick for every step of the range
// at each change, so a step grows before the range does and shrinks after
// it: no state between holds more ticks than the two ends. Qt also takes an
// end that moved by less than its own tolerance for one that stayed: a sweep
// that narrow goes through a far range on its way, with a step as wide.
void ImpostaAsse(QValueAxis* asse, double minimo, double massimo, const grafica::Tacche& t, const QString& formato)
{
    const bool primaIlPasso = t.Passo >= asse->tickInterval();
    if (primaIlPasso) {
        ImpostaTacche(asse, t.Passo, t.Prima);
    }
    if (asse->min() != minimo || asse->max() != massimo) {
        asse->setRange(minimo, massimo);
        if (asse->min() != minimo || asse->max() != massimo) {
            const double lontano = std::fabs(minimo) + std::fabs(massimo) + 1;
            asse->setTickInterval(3 * lontano);
            asse->setRange(minimo - lontano, massimo + lontano);
            asse->setRange(minimo, massimo);
        }
    }
    ImpostaTacche(asse, t.Passo, t.Prima);
    if (asse->labelFormat() != formato) {
        asse->setLabelFormat(formato);
    }
}

// A band's edges as vertical lines from 0 to the axis top, each one that
// lies within the sweep; an edge beyond it, or none, an empty series.
void MostraBordi(std::array<QLineSeries*, 2> serie, const analisi::Banda& banda, double fMin, double fMax, double cima)
{
    for (const auto& [linea, bordo] : {std::pair{serie[0], banda.Inferiore}, std::pair{serie[1], banda.Superiore}}) {
        const QList<QPointF> verticale = bordo && *bordo >= fMin && *bordo <= fMax
                                             ? QList<QPointF>{{*bordo, 0}, {*bordo, cima}}
                                             : QList<QPointF>{};
        if (verticale != linea->points()) {
            linea->replace(verticale);
        }
    }
}

}  // namespace

// A fixed marker: a small triangle pointing down at its point of the curve,
// its number above.
class SegnoMarcatore : public QGraphicsItem {
public:
    explicit SegnoMarcatore(QGraphicsItem* genitore) : QGraphicsItem(genitore) { setZValue(20); }

    void Imposta(std::size_t numero, const QColor& colore)
    {
        const QString testo = QLocale::c().toString(static_cast<qulonglong>(numero));
        // The same mark again is not drawn again: every edit sets them all.
        if (testo == numero_ && colore == colore_) {
            return;
        }
        colore_ = colore;
        if (testo != numero_) {
            prepareGeometryChange();
            numero_ = testo;
            Misura();
        }
        update();
    }

    QRectF boundingRect() const override { return ingombro_; }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(Qt::black, 0.8));
        p->setBrush(colore_);
        const QPointF triangolo[] = {{0, 0}, {-5, -Punta}, {5, -Punta}};
        p->drawPolygon(triangolo, 3);
        p->setFont(font_);
        p->setPen(colore_);
        const QFontMetricsF misure(font_);
        p->drawText(QRectF(-20, -Punta - misure.height() - 1, 40, misure.height()), Qt::AlignCenter, numero_);
    }

    void ImpostaCarattere(const QFont& carattere)
    {
        prepareGeometryChange();
        font_ = carattere;
        font_.setBold(true);
        Misura();
    }

private:
    void Misura()
    {
        const QFontMetricsF misure(font_);
        const double larghezza = std::max(12.0, misure.horizontalAdvance(numero_) + 4);
        ingombro_ = {-larghezza / 2, -Punta - misure.height() - 1, larghezza, Punta + misure.height() + 2};
    }

    static constexpr double Punta = 8;
    QString numero_;
    QColor colore_;
    QFont font_;
    QRectF ingombro_;  // the triangle and the number over it
};

// A band edge beyond the sweep: a mark on the plot's border, and an arrow
// from it pointing out, the way the edge lies.
class FrecciaBordo : public QGraphicsItem {
public:
    FrecciaBordo(QGraphicsItem* genitore, bool versoSinistra) : QGraphicsItem(genitore), sinistra_(versoSinistra)
    {
        setZValue(15);
    }

    void ImpostaColore(const QColor& colore)
    {
        colore_ = colore;
        update();
    }

    QRectF boundingRect() const override { return {sinistra_ ? -2.0 : -Lunghezza - 2, -Meta - 1, Lunghezza + 4, 2 * Meta + 2}; }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const double verso = sinistra_ ? 1 : -1;  // from the border into the plot
        QPen penna(colore_, 2);
        penna.setCapStyle(Qt::FlatCap);
        p->setPen(penna);
        p->drawLine(QPointF(0, -Meta), QPointF(0, Meta));
        p->drawLine(QPointF(verso * Lunghezza, 0), QPointF(verso * 4, 0));
        p->setPen(Qt::NoPen);
        p->setBrush(colore_);
        const QPointF punta[] = {{verso * 1, 0}, {verso * 7, -4}, {verso * 7, 4}};
        p->drawPolygon(punta, 3);
    }

private:
    static constexpr double Lunghezza = 16;
    static constexpr double Meta = 8;
    bool sinistra_;
    QColor colore_;
};

// The chart given at construction: one made by default and then replaced by
// setChart would be left to nobody.
GraficoPerdita::GraficoPerdita(QWidget* genitore) : QChartView(new QChart, genitore)
{
    setAccessibleName(QStringLiteral("Perdita di ritorno"));
    // No antialiasing for the grid, ticks and straight lines: a hairline on
    // the pixel grid is crisp, where a blended one cost a pass over every
    // pixel it touched. The curves and marks antialias themselves.
    setRenderHint(QPainter::Antialiasing, false);
    setFocusPolicy(Qt::NoFocus);
    // No item here takes the pointer: the view reads it itself.
    setInteractive(false);
    // Items move with every pointer move: no index to rebuild for them.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setMinimumSize(360, 225);

    QChart* grafico = chart();
    grafico->setMargins(QMargins(4, 4, 8, 4));
    // Fixed names: what changes with an edit goes in the results, so the legend is never laid out again.
    perdita_ = Serie(grafico, QStringLiteral("ideale"));
    vocePerdite_ = Serie(grafico, QStringLiteral("con perdite"));
    voceMisura_ = Serie(grafico, QStringLiteral("misura"));
    limite_ = Serie(grafico, QStringLiteral("Limite VSWR"));
    bordoInferiore_ = Serie(grafico, QStringLiteral("Bordi della banda"));
    bordoSuperiore_ = Serie(grafico, QString());
    voceInserzione_ = Serie(grafico, QStringLiteral("Perdita di inserzione"));
    mezzaInferiore_ = Serie(grafico, QStringLiteral("Bordi a \u22123 dB"));
    mezzaSuperiore_ = Serie(grafico, QString());

    asseF_ = new QValueAxis(grafico);
    asseF_->setTitleText(QStringLiteral("f [MHz]"));
    asseDb_ = new QValueAxis(grafico);
    asseDb_->setTitleText(QStringLiteral("Perdita di ritorno [dB]"));
    asseIl_ = new QValueAxis(grafico);
    asseIl_->setTitleText(QStringLiteral("Perdita di inserzione [dB]"));
    for (QValueAxis* asse : {asseF_, asseDb_, asseIl_}) {
        // A step before the dynamic ticks: with none, Qt would never reach the range's end.
        asse->setRange(0, 1);
        asse->setTickInterval(1);
        asse->setTickAnchor(0);
        asse->setTickType(QValueAxis::TicksDynamic);
    }
    grafico->addAxis(asseF_, Qt::AlignBottom);
    grafico->addAxis(asseDb_, Qt::AlignLeft);
    grafico->addAxis(asseIl_, Qt::AlignRight);
    // Its own ticks, not a second grid over the return loss's.
    asseIl_->setGridLineVisible(false);
    for (QValueAxis* asse : {asseF_, asseDb_, asseIl_}) {
        // The theme's lines as hairlines, drawn alike, whose outlines Qt need not stroke at each repaint.
        QPen griglia = asse->gridLinePen();
        griglia.setWidth(0);
        asse->setGridLinePen(griglia);
        QPen linea = asse->linePen();
        linea.setWidth(0);
        asse->setLinePen(linea);
    }
    for (QAbstractSeries* serie : grafico->series()) {
        const bool inserzione = serie == voceInserzione_ || serie == mezzaInferiore_ || serie == mezzaSuperiore_;
        serie->attachAxis(asseF_);
        serie->attachAxis(inserzione ? asseIl_ : asseDb_);
    }
    // One entry for both edges.
    for (QLineSeries* serie : {bordoSuperiore_, mezzaSuperiore_}) {
        for (QLegendMarker* voce : grafico->legend()->markers(serie)) {
            voce->setVisible(false);
        }
    }
    // Beside the plot: its height is what the window is short of.
    grafico->legend()->setAlignment(Qt::AlignRight);
    grafico->layout()->setContentsMargins(2, 2, 2, 2);
    grafico->setBackgroundRoundness(0);
    // The theme's white as a plain brush: its white-to-white gradient is
    // filled span by span, handed to other threads and waited for at every repaint.
    grafico->setBackgroundBrush(Qt::white);

    curva_ = new CurvaDensa(grafico);
    curvaPerdite_ = new CurvaDensa(grafico);
    curvaInserzione_ = new CurvaDensa(grafico);
    curvaMisura_ = new CurvaDensa(grafico);
    puntatore_ = new QGraphicsLineItem(grafico);
    // A hairline: drawn as a cosmetic 1 px pen is, and its outline is its line, not a stroke worked out.
    puntatore_->setPen(QPen(ColorePuntatore, 0));
    puntatore_->setZValue(18);
    puntatore_->hide();
    frecce_ = {new FrecciaBordo(grafico, true), new FrecciaBordo(grafico, false)};
    for (FrecciaBordo* freccia : frecce_) {
        freccia->hide();
    }
    connect(grafico, &QChart::plotAreaChanged, this, [this] {
        Traccia();
        Riposiziona();
    });
    Colora();
    Svuota();
}

void GraficoPerdita::Mostra(std::shared_ptr<const analisi::AnalisiProgetto> analisi)
{
    const double fMin = analisi->Scelte.FMin;
    const double fMax = analisi->Scelte.FMax;
    // Qt maps a value to a pixel through the range's width and its inverse:
    // a sweep beyond what they hold is left undrawn, not drawn wrong.
    if (!(fMax - fMin >= IntervalloMinimo && std::fmax(std::fabs(fMin), std::fabs(fMax)) <= ValoreMassimo)) {
        Svuota();
        setAccessibleDescription(FraseBanda(*analisi));
        return;
    }
    analisi_ = std::move(analisi);
    const analisi::AnalisiProgetto& a = *analisi_;
    const double soglia = analisi::PerditaRitorno(analisi::ModuloDaRapportoOndeStazionarie(a.Scelte.VswrLimite));

    double picco = 0;
    for (const analisi::PuntoFrequenza& punto : a.Spazzata) {
        if (!std::isnan(punto.PerditaRitorno)) {
            picco = std::max(picco, punto.PerditaRitorno);
        }
    }
    cima_ = grafica::CimaAssePerdita(picco, soglia);
    QList<QPointF> punti;
    QList<QPointF> disegnati;  // with a gap where a point has no figure, as beyond a file's data
    punti.reserve(static_cast<qsizetype>(a.Spazzata.size()));
    disegnati.reserve(static_cast<qsizetype>(a.Spazzata.size()));
    for (std::size_t i = 0; i < a.Spazzata.size(); ++i) {
        punti.append(QPointF(a.Spazzata[i].F, Altezza(i)));
        disegnati.append(QPointF(a.Spazzata[i].F, std::isnan(a.Spazzata[i].PerditaRitorno) ? a.Spazzata[i].PerditaRitorno
                                                                                              : Altezza(i)));
    }
    if (disegnati != puntiIdeale_) {
        puntiIdeale_ = std::move(disegnati);
    }
    // Kept here, not in the series: Qt works a series' outline out again
    // at every change of its points, of the axes and of the plot area.
    puntiCurva_ = std::move(punti);
    Tacche();
    for (QValueAxis* asse : {asseF_, asseDb_}) {
        if (!asse->labelsVisible()) {
            asse->setLabelsVisible(true);
        }
    }
    const QList<QPointF> linea{{fMin, soglia}, {fMax, soglia}};
    if (linea != limite_->points()) {
        limite_->replace(linea);
    }
    MostraBordi({bordoInferiore_, bordoSuperiore_}, a.EsitoBanda, fMin, fMax, cima_);
    MostraAggiunte();
    frecce_[0]->setVisible(a.EsitoBanda.Inferiore && *a.EsitoBanda.Inferiore < fMin);
    frecce_[1]->setVisible(a.EsitoBanda.Superiore && *a.EsitoBanda.Superiore > fMax);
    ultimoPuntato_.reset();
    MostraPuntatore(std::nullopt);
    // Where they are on the new sweep, until the window says where they go:
    // hidden and shown again, each would be drawn again where nothing moved.
    MostraMarcatori(std::vector<std::size_t>(indiciMarcatori_));
    setAccessibleDescription(FraseBanda(a));
}

void GraficoPerdita::Svuota()
{
    analisi_.reset();
    for (QLineSeries* serie : {perdita_, limite_, bordoInferiore_, bordoSuperiore_}) {
        serie->clear();
    }
    puntiIdeale_.clear();
    puntiCurva_.clear();
    perdite_.clear();
    misura_.clear();
    mezzaPotenza_ = {};
    MostraAggiunte();
    for (FrecciaBordo* freccia : frecce_) {
        freccia->hide();
    }
    // No figures on the axes either while nothing is drawn against them.
    for (QValueAxis* asse : {asseF_, asseDb_}) {
        asse->setLabelsVisible(false);
    }
    ultimoPuntato_.reset();
    MostraPuntatore(std::nullopt);
    MostraMarcatori({});
    // The axes it was built with: nothing left of a design that has gone.
    asseF_->setRange(0, 1);
    asseDb_->setRange(0, 1);
    setAccessibleDescription(QString());
}

double GraficoPerdita::Altezza(std::size_t indice) const
{
    // A match beyond the axis top is drawn at it; a point that cannot be worked out at 0 dB.
    const double perdita = analisi_->Spazzata[indice].PerditaRitorno;
    return std::isnan(perdita) ? 0 : std::clamp(perdita, 0.0, cima_);
}

void GraficoPerdita::Tacche()
{
    if (!analisi_) {
        return;
    }
    const double fMin = analisi_->Scelte.FMin;
    const double fMax = analisi_->Scelte.FMax;
    // As many ticks as the widest label leaves room for.
    const double larghezzaArea = chart()->plotArea().width();
    std::optional<grafica::Tacche> tacche = grafica::TaccheTonde(fMin, fMax, TaccheF);
    for (int quante = TaccheF - 1; tacche && quante >= 2 && larghezzaArea > 0; --quante) {
        const QString esempio = TestoEtichetta(*tacche, fMin, fMax, tacche->Prima + tacche->Passo);
        const double larghezza = QFontMetricsF(asseF_->labelsFont()).horizontalAdvance(esempio);
        if (larghezzaArea * tacche->Passo / (fMax - fMin) >= 1.5 * larghezza) {
            break;
        }
        if (const auto meno = grafica::TaccheTonde(fMin, fMax, quante)) {
            tacche = meno;
        }
    }
    // A range no round step fits is one step wide.
    const grafica::Tacche unaSola{.Passo = fMax - fMin, .Esponente = 0, .Prima = fMin, .Decimali = 0,
                                   .CifreSignificative = 17};
    const grafica::Tacche& f = tacche ? *tacche : unaSola;
    ImpostaAsse(asseF_, fMin, fMax, f, FormatoEtichette(f, fMin, fMax));
    const grafica::Tacche db = grafica::TaccheTonde(0, cima_, TaccheDb).value_or(
        grafica::Tacche{.Passo = cima_, .Esponente = 0, .Prima = 0, .Decimali = 0, .CifreSignificative = 2});
    ImpostaAsse(asseDb_, 0, cima_, db, FormatoEtichette(db, 0, cima_));
}

void GraficoPerdita::Traccia()
{
    const CurvaDensa::Assi db{.xMin = asseF_->min(), .xMax = asseF_->max(), .yMin = asseDb_->min(), .yMax = asseDb_->max()};
    const QRectF area = chart()->plotArea();
    curva_->Imposta(area, puntiIdeale_, db);
    curvaPerdite_->Imposta(area, puntiPerdite_, db);
    curvaMisura_->Imposta(area, puntiMisura_, db);
    curvaInserzione_->Imposta(area, puntiInserzione_,
                              {.xMin = asseF_->min(), .xMax = asseF_->max(), .yMin = asseIl_->min(), .yMax = asseIl_->max()});
}

void GraficoPerdita::MostraPerdite(std::vector<analisi::PuntoPerdite> punti, const analisi::Banda& mezzaPotenza)
{
    perdite_ = std::move(punti);
    mezzaPotenza_ = mezzaPotenza;
    MostraAggiunte();
}

void GraficoPerdita::MostraMisura(std::vector<analisi::PuntoMisura> punti)
{
    misura_ = std::move(punti);
    MostraAggiunte();
}

namespace {

// Within the axis, a gap where there is no figure.
double Entro(double valore, double cima) { return std::isnan(valore) ? valore : std::clamp(valore, 0.0, cima); }

// A legend entry shown only while its curve is: a change of what is shown
// lays the chart out again, and only then.
void Mostrato(QLineSeries* serie, bool mostrato)
{
    if (serie->isVisible() != mostrato) {
        serie->setVisible(mostrato);
    }
}

}  // namespace

void GraficoPerdita::MostraAggiunte()
{
    const bool conPerdite = analisi_ && !perdite_.empty();
    const bool conMisura = analisi_ && !misura_.empty();
    QList<QPointF> perdite, inserzione, misura;
    double picco = 0, minimo = std::numeric_limits<double>::infinity();
    if (conPerdite) {
        for (const analisi::PuntoPerdite& p : perdite_) {
            if (std::isfinite(p.PerditaInserzione)) {
                picco = std::max(picco, p.PerditaInserzione);
                minimo = std::min(minimo, p.PerditaInserzione);
            }
        }
    }
    // The −3 dB level off the top border, the curve filling the axis.
    cimaIl_ = grafica::CimaAssePerdita(picco, std::isfinite(minimo) ? minimo + MezzaPotenzaDb : 0);
    if (conPerdite) {
        for (const analisi::PuntoPerdite& p : perdite_) {
            perdite.append(QPointF(p.F, Entro(p.PerditaRitorno, cima_)));
            inserzione.append(QPointF(p.F, Entro(p.PerditaInserzione, cimaIl_)));
        }
    }
    if (conMisura) {
        for (const analisi::PuntoMisura& p : misura_) {
            misura.append(QPointF(p.F, Entro(p.PerditaRitorno, cima_)));
        }
    }
    if (perdite != puntiPerdite_) {
        puntiPerdite_ = std::move(perdite);
    }
    if (inserzione != puntiInserzione_) {
        puntiInserzione_ = std::move(inserzione);
    }
    if (misura != puntiMisura_) {
        puntiMisura_ = std::move(misura);
    }
    if (asseIl_->isVisible() != conPerdite) {
        asseIl_->setVisible(conPerdite);
    }
    // Hidden, the range it was built with: nothing left of a curve that has gone.
    const grafica::Tacche nessuna{.Passo = 1, .Esponente = 0, .Prima = 0, .Decimali = 0, .CifreSignificative = 1};
    const grafica::Tacche t = conPerdite ? grafica::TaccheTonde(0, cimaIl_, TaccheDb).value_or(grafica::Tacche{
                                               .Passo = cimaIl_, .Esponente = 0, .Prima = 0, .Decimali = 0,
                                               .CifreSignificative = 2})
                                         : nessuna;
    const double cima = conPerdite ? cimaIl_ : 1;
    ImpostaAsse(asseIl_, 0, cima, t, FormatoEtichette(t, 0, cima));
    MostraBordi({mezzaInferiore_, mezzaSuperiore_}, conPerdite ? mezzaPotenza_ : analisi::Banda{}, asseF_->min(),
                asseF_->max(), cimaIl_);
    // The second edge's series stays as it is: its entry is the first's, hidden for good.
    for (QLineSeries* serie : {vocePerdite_, voceInserzione_, mezzaInferiore_}) {
        Mostrato(serie, conPerdite);
    }
    Mostrato(voceMisura_, conMisura);
    Traccia();
}

void GraficoPerdita::MostraPuntatore(std::optional<std::size_t> indice)
{
    if (!analisi_ || (indice && *indice >= analisi_->Spazzata.size())) {
        indice.reset();
    }
    indicePuntatore_ = indice;
    if (!indice) {
        puntatore_->hide();
        return;
    }
    const QRectF area = chart()->plotArea();
    const double x = chart()->mapToPosition(QPointF(analisi_->Spazzata[*indice].F, 0), perdita_).x();
    puntatore_->setLine(QLineF(x, area.top(), x, area.bottom()));
    puntatore_->show();
}

void GraficoPerdita::MostraMarcatori(const std::vector<std::size_t>& indici)
{
    indiciMarcatori_.clear();
    if (analisi_) {
        for (const std::size_t i : indici) {
            if (i < analisi_->Spazzata.size()) {
                indiciMarcatori_.push_back(i);
            }
        }
    }
    while (segni_.size() < indiciMarcatori_.size()) {
        auto* segno = new SegnoMarcatore(chart());
        segno->ImpostaCarattere(font());
        segni_.push_back(segno);
    }
    for (std::size_t n = 0; n < segni_.size(); ++n) {
        segni_[n]->setVisible(n < indiciMarcatori_.size());
    }
    Colora();
    Riposiziona();
}

void GraficoPerdita::ImpostaAttenuato(bool attenuato)
{
    if (attenuato != attenuato_) {
        attenuato_ = attenuato;
        Colora();
    }
}

void GraficoPerdita::Colora()
{
    const auto colore = [this](const QColor& c) { return attenuato_ ? Attenuato(c) : c; };
    // The dense curve with a thin cosmetic pen: the fast path at any scale.
    QPen curva(colore(ColoreCurva), 1);
    curva.setCosmetic(true);
    curva_->ImpostaPenna(curva);
    // The series draws nothing; its legend entry takes the pen's colour.
    curva.setStyle(Qt::NoPen);
    perdita_->setPen(curva);
    // Cosmetic 1 px dashes, as long as the wider pens' were: a wider or
    // scaled dashed pen is stroked into a shape at every repaint.
    QPen limite(colore(ColoreLimite), 1);
    limite.setCosmetic(true);
    limite.setDashPattern({7.5, 1.5});
    limite_->setPen(limite);
    QPen bordi(colore(ColoreBordi), 1);
    bordi.setCosmetic(true);
    bordi.setDashPattern({2.4, 1.2});
    bordoInferiore_->setPen(bordi);
    bordoSuperiore_->setPen(bordi);
    for (FrecciaBordo* freccia : frecce_) {
        freccia->ImpostaColore(colore(ColoreBordi));
    }
    // Beside the ideal curve, cosmetic and solid too: a dashed pen is drawn
    // whole at every repaint, where a solid one is drawn only where it shows.
    for (const auto& [voce, curvaDensa, base] :
         {std::tuple{vocePerdite_, curvaPerdite_, ColorePerdite}, std::tuple{voceInserzione_, curvaInserzione_, ColoreInserzione},
          std::tuple{voceMisura_, curvaMisura_, ColoreMisura}}) {
        QPen penna(colore(base), 1);
        penna.setCosmetic(true);
        curvaDensa->ImpostaPenna(penna);
        penna.setStyle(Qt::NoPen);
        voce->setPen(penna);
    }
    QPen mezza(colore(ColoreInserzione), 1);
    mezza.setCosmetic(true);
    mezza.setDashPattern({2.4, 1.2});
    mezzaInferiore_->setPen(mezza);
    mezzaSuperiore_->setPen(mezza);
    for (std::size_t n = 0; n < segni_.size(); ++n) {
        segni_[n]->Imposta(n + 1, colore(ColoreMarcatore(n + 1)));
    }
}

void GraficoPerdita::Riposiziona()
{
    MostraPuntatore(indicePuntatore_);
    if (!analisi_) {
        return;
    }
    for (std::size_t n = 0; n < indiciMarcatori_.size(); ++n) {
        const std::size_t i = indiciMarcatori_[n];
        segni_[n]->setPos(chart()->mapToPosition(QPointF(analisi_->Spazzata[i].F, Altezza(i)), perdita_));
    }
    const double soglia =
        analisi::PerditaRitorno(analisi::ModuloDaRapportoOndeStazionarie(analisi_->Scelte.VswrLimite));
    const QRectF area = chart()->plotArea();
    const double y = chart()->mapToPosition(QPointF(analisi_->Scelte.FMin, std::min(soglia, cima_)), perdita_).y();
    frecce_[0]->setPos(area.left(), y);
    frecce_[1]->setPos(area.right(), y);
}

std::optional<QPointF> GraficoPerdita::PosizionePunto(std::size_t indice) const
{
    if (!analisi_ || indice >= analisi_->Spazzata.size()) {
        return std::nullopt;
    }
    const QPointF nelGrafico = chart()->mapToPosition(QPointF(analisi_->Spazzata[indice].F, Altezza(indice)), perdita_);
    return mapFromScene(chart()->mapToScene(nelGrafico));
}

std::optional<std::size_t> GraficoPerdita::IndiceVicino(QPointF posizione) const
{
    const QPointF nelGrafico = chart()->mapFromScene(mapToScene(posizione.toPoint()));
    if (!analisi_ || analisi_->Spazzata.empty() || !chart()->plotArea().contains(nelGrafico)) {
        return std::nullopt;
    }
    const double f = chart()->mapToValue(nelGrafico, perdita_).x();
    const auto& spazzata = analisi_->Spazzata;
    const auto dopo = std::lower_bound(spazzata.begin(), spazzata.end(), f,
                                       [](const analisi::PuntoFrequenza& p, double x) { return p.F < x; });
    if (dopo == spazzata.begin()) {
        return 0;
    }
    if (dopo == spazzata.end()) {
        return spazzata.size() - 1;
    }
    const auto prima = std::prev(dopo);
    return static_cast<std::size_t>((f - prima->F <= dopo->F - f ? prima : dopo) - spazzata.begin());
}

void GraficoPerdita::mouseMoveEvent(QMouseEvent* evento)
{
    // The view reads the pointer itself: the scene has no item to hover or drag.
    evento->accept();
    const auto indice = IndiceVicino(evento->position());
    if (indice == ultimoPuntato_) {
        return;
    }
    ultimoPuntato_ = indice;
    if (indice) {
        emit PuntatoSpazzata(*indice);
    } else {
        emit PuntatoreUscito();
    }
}

void GraficoPerdita::mousePressEvent(QMouseEvent* evento)
{
    evento->accept();
    if (evento->button() == Qt::RightButton) {
        for (std::size_t n = 0; n < indiciMarcatori_.size(); ++n) {
            const QPointF punto = *PosizionePunto(indiciMarcatori_[n]);
            const QRectF segno = mapFromScene(segni_[n]->sceneBoundingRect()).boundingRect();
            if (segno.contains(evento->position()) ||
                QLineF(punto, evento->position()).length() <= VicinanzaMarcatore) {
                emit RimozioneChiesta(n + 1);
                return;
            }
        }
    } else if (evento->button() == Qt::LeftButton) {
        if (const auto indice = IndiceVicino(evento->position())) {
            emit Cliccato(*indice);
        }
    }
}

void GraficoPerdita::leaveEvent(QEvent* evento)
{
    QChartView::leaveEvent(evento);
    if (ultimoPuntato_) {
        ultimoPuntato_.reset();
        emit PuntatoreUscito();
    }
}

void GraficoPerdita::resizeEvent(QResizeEvent* evento)
{
    QChartView::resizeEvent(evento);
    Tacche();
}

}  // namespace finestra_analisi
