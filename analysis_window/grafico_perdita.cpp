/*
 * Draws return loss against frequency, with lossy and measured curves where given, and reports
 * mouse moves and clicks as indices into the sweep. New data go through Disponi, which works out
 * axes, layout and curves and then calls PosaSegni for the limit, band edges, pointer and markers;
 * a change of pointer or markers alone runs only PosaSegni. Both compare the result with what is
 * shown and ask for a repaint where it differs, and painting uses only what they stored. While an
 * Insieme lives both are put off, to run once when the last one ends.
 */
#include "analysis_window/grafico_perdita.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "analysis/riflessione.h"
#include "analysis_window/colori_marcatori.h"
#include "analysis_window/testi_analisi.h"
#include "plotting/asse_perdita.h"

namespace finestra_analisi {

namespace {

const QColor ColoreCurva(20, 90, 200);
const QColor ColorePerdite(90, 150, 240);  // lighter: the legend shows colours
const QColor ColoreLimite(200, 110, 0);
const QColor ColoreBordi(200, 0, 0);
const QColor ColorePuntatore(60, 60, 60);
const QColor ColoreInserzione(0, 130, 60);
const QColor ColoreMisura(150, 0, 150);
const QColor ColoreTesti(0x40, 0x40, 0x44);
const QColor ColoreGriglia(0xe2, 0xe2, 0xe2);
const QColor ColoreAssi(0xd6, 0xd6, 0xd6);

// Dash and gap in pen widths, as Qt takes them; the pen is 1 pixel wide, so they are pixels too.
const QList<qreal> TrattiniLimite{7.5, 1.5};
const QList<qreal> TrattiniBordi{2.4, 1.2};

constexpr int TaccheF = 6;  // about as many, fewer where the labels are wide
constexpr int TaccheDb = 6;
constexpr double MezzaPotenzaDb = 3;       // the insertion loss's rise at the band's edges
constexpr double VicinanzaMarcatore = 10;  // px: how near a right click must be
// The inverse of 1E-290 is 1E290, which a double, going up to about 1.8E308, still holds with room
// to multiply by a width in pixels.
constexpr double IntervalloMinimo = 1E-290;  // MHz, the narrowest sweep whose pixels stay finite
constexpr double ValoreMassimo = 1E290;      // MHz, the largest
constexpr double PuntaMarcatore = 8;  // px, a marker's triangle's height
constexpr double LunghezzaFreccia = 16;
constexpr double MetaFreccia = 8;

// Greyed, for figures older than the fields.
QColor Attenuato(const QColor& colore)
{
    // The colour's grey, then half way to white: ColoreCurva has a grey of 83, and 83 + 172 / 2
    // gives 169.
    const int grigio = qGray(colore.rgb());
    return QColor::fromRgb(grigio + (255 - grigio) / 2, grigio + (255 - grigio) / 2, grigio + (255 - grigio) / 2);
}

// Within the axis, a gap where there is no figure.
double Entro(double valore, double cima) { return std::isnan(valore) ? valore : std::clamp(valore, 0.0, cima); }

// An axis with nothing drawn against it: one step across 0 … 1.
constexpr grafica::Tacche TaccheVuote{.Passo = 1, .Esponente = 0, .Prima = 0, .Decimali = 0, .CifreSignificative = 1};

// The return loss at the VSWR limit: where its line stands.
double Soglia(const analisi::AnalisiProgetto& a)
{
    // By the standard relations a VSWR of 2 is a reflection of 1/3, a return loss of about 9.5 dB.
    return analisi::PerditaRitorno(analisi::ModuloDaRapportoOndeStazionarie(a.Scelte.VswrLimite));
}

// Round ticks over 0 … cima, or one step across it.
grafica::Tacche TaccheVerticali(double cima)
{
    // Where no round step is found, the step is the whole axis.
    return grafica::TaccheTonde(0, cima, TaccheDb)
        .value_or(grafica::Tacche{.Passo = cima, .Esponente = 0, .Prima = 0, .Decimali = 0, .CifreSignificative = 2});
}

// What a pen covers round a line: its width and its antialiasing.
QRectF IntornoLinea(const QLineF& linea) { return QRectF(linea.p1(), linea.p2()).normalized().adjusted(-2, -2, 2, 2); }

}  // namespace

// The font's measures are taken first, since Svuota at the end already lays out an empty plot with
// them.
GraficoPerdita::GraficoPerdita(QWidget* genitore) : QWidget(genitore), misure_(MisureCondivise(font()))
{
    setAccessibleName(QStringLiteral("Perdita di ritorno"));
    // It paints every pixel of its own, white where nothing else is.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Without it Qt sends moves only while a button is held, and the pointer's reading would not
    // follow.
    setMouseTracking(true);
    setMinimumSize(360, 225);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Svuota();
}

void GraficoPerdita::Mostra(std::shared_ptr<const analisi::AnalisiProgetto> analisi)
{
    const double fMin = analisi->Scelte.FMin;
    const double fMax = analisi->Scelte.FMax;
    // A value becomes a pixel through the range's width and its inverse: a
    // sweep beyond what they hold is left undrawn, not drawn wrong.
    if (!(fMax - fMin >= IntervalloMinimo && std::fmax(std::fabs(fMin), std::fabs(fMax)) <= ValoreMassimo)) {
        // The test above is a negated comparison, so a NaN limit ends here too. The description is
        // set after Svuota, which clears it, and analisi has not been moved from yet.
        Svuota();
        setAccessibleDescription(FraseBanda(*analisi));
        return;
    }
    analisi_ = std::move(analisi);
    const analisi::AnalisiProgetto& a = *analisi_;
    const double soglia = Soglia(a);
    // Points without a figure are left out of the peak; the threshold goes to the axis as well, so
    // that its line is taken into account even over a low curve.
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
    // Altezza reads analisi_ and cima_, so both are set before. A point with no figure is at 0 in
    // punti and a NaN in disegnati; with a top of 30, a point of 45 dB is at 30 in both.
    for (std::size_t i = 0; i < a.Spazzata.size(); ++i) {
        punti.append(QPointF(a.Spazzata[i].F, Altezza(i)));
        disegnati.append(QPointF(a.Spazzata[i].F, Entro(a.Spazzata[i].PerditaRitorno, cima_)));
    }
    // The same list as before, kept, so the curve knows it has nothing to do.
    if (disegnati != puntiIdeale_) {
        puntiIdeale_ = std::move(disegnati);
    }
    puntiCurva_ = std::move(punti);
    // Both are indices into the old sweep. With the last report forgotten, the next mouse move is
    // reported even if it gives the same index.
    ultimoPuntato_.reset();
    indicePuntatore_.reset();
    // Where they are on the new sweep, until the window says where they go.
    std::erase_if(indiciMarcatori_, [&a](std::size_t i) { return i >= a.Spazzata.size(); });
    Disponi();
    setAccessibleDescription(FraseBanda(a));
}

void GraficoPerdita::Svuota()
{
    // The lossy and measured points go too, and Disponi, finding no analysis, empties the lists
    // drawn from them.
    analisi_.reset();
    puntiIdeale_.clear();
    puntiCurva_.clear();
    perdite_.clear();
    misura_.clear();
    mezzaPotenza_ = {};
    // The empty plot's axis runs over 0 … 1, which keeps its range from being zero.
    cima_ = 1;
    ultimoPuntato_.reset();
    indicePuntatore_.reset();
    indiciMarcatori_.clear();
    Disponi();
    setAccessibleDescription(QString());
}

// Needs an analysis and an index within its sweep; neither is checked here.
double GraficoPerdita::Altezza(std::size_t indice) const
{
    // A match beyond the axis top is drawn at it; a point that cannot be worked out at 0 dB.
    const double perdita = analisi_->Spazzata[indice].PerditaRitorno;
    return std::isnan(perdita) ? 0 : std::clamp(perdita, 0.0, cima_);
}

// Curves, legend, limit, edges and markers take their colours through here; the pointer's line
// does not and keeps its own when the rest is greyed.
QColor GraficoPerdita::Colore(const QColor& colore) const { return attenuato_ ? Attenuato(colore) : colore; }

// An empty list takes away both lossy curves, the half-power edges and the right-hand axis. Mostra
// leaves these points as they are on a sweep it can draw, so they stay until replaced here or
// cleared by Svuota.
void GraficoPerdita::MostraPerdite(std::vector<analisi::PuntoPerdite> punti, const analisi::Banda& mezzaPotenza)
{
    perdite_ = std::move(punti);
    mezzaPotenza_ = mezzaPotenza;
    Disponi();
}

// Each point carries its own frequency, so a measurement need not fall on the sweep's points. An
// empty list removes the curve.
void GraficoPerdita::MostraMisura(std::vector<analisi::PuntoMisura> punti)
{
    misura_ = std::move(punti);
    Disponi();
}

// Gives the frequency axis for a plot of this width; the layout calls it, since only there is the
// width known.
AsseGrafico GraficoPerdita::AsseF(double larghezza)
{
    const QString titolo = QStringLiteral("f [MHz]");
    if (!analisi_) {
        return Asse(titolo, 0, 1, TaccheVuote, false);
    }
    const double fMin = analisi_->Scelte.FMin;
    const double fMax = analisi_->Scelte.FMax;
    // As many ticks as the widest label leaves room for.
    std::optional<grafica::Tacche> tacche = grafica::TaccheTonde(fMin, fMax, TaccheF);
    // Asks for fewer ticks until the space between two is at least 1.5 times the second label's
    // width. Over 300 pixels and 10 MHz, a step of 2 leaves 60 pixels, enough for labels up to 40.
    // Where a smaller number gives no round ticks, the last ones found stay.
    for (int quante = TaccheF - 1; tacche && quante >= 2 && larghezza > 0; --quante) {
        const AsseGrafico prova = Asse(titolo, fMin, fMax, *tacche, true);
        const double largo = prova.Etichette.size() > 1 ? misure_->Larghezza(prova.Etichette[1]) : 0;
        if (larghezza * tacche->Passo / (fMax - fMin) >= 1.5 * largo) {
            break;
        }
        if (const auto meno = grafica::TaccheTonde(fMin, fMax, quante)) {
            tacche = meno;
        }
    }
    // A range no round step fits is one step wide.
    const grafica::Tacche unaSola{.Passo = fMax - fMin, .Esponente = 0, .Prima = fMin, .Decimali = 0,
                                   .CifreSignificative = 17};
    // The single step's 17 significant digits are enough to tell any two doubles apart, however
    // narrow the range.
    return Asse(titolo, fMin, fMax, tacche ? *tacche : unaSola, true);
}

// Counted, so that one may be opened inside another.
GraficoPerdita::Insieme::Insieme(GraficoPerdita& grafico) : grafico_(grafico) { ++grafico_.insiemi_; }

GraficoPerdita::Insieme::~Insieme()
{
    // Only the outermost one does the work put off.
    if (--grafico_.insiemi_ > 0) {
        return;
    }
    // The flag is cleared before the call, so that Disponi starts from a clean state.
    if (std::exchange(grafico_.daDisporre_, false)) {
        // Disponi ends by placing the marks, so a separate call for them would be one too many.
        grafico_.segniDaPosare_ = false;
        grafico_.Disponi();
    } else if (std::exchange(grafico_.segniDaPosare_, false)) {
        grafico_.PosaSegni();
    }
}

void GraficoPerdita::Disponi()
{
    if (insiemi_ > 0) {
        // Only noted: layout, curves and marks stay those of before until the last Insieme ends.
        daDisporre_ = true;
        return;
    }
    // Lossy and measured curves are drawn only beside an ideal one, whose sweep gives the
    // frequency axis.
    const bool conPerdite = analisi_ && !perdite_.empty();
    const bool conMisura = analisi_ && !misura_.empty();
    QList<QPointF> perdite, inserzione, misura;
    // The least insertion loss plus 3 dB is the level the axis must show: from 0.8 dB it is 3.8.
    // Points that are not finite count for neither figure, and the starting infinity tells that
    // there was none.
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
    cimaIl_ = conPerdite ? grafica::CimaAssePerdita(picco, std::isfinite(minimo) ? minimo + MezzaPotenzaDb : 0) : 1;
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
    // A curve no longer wanted arrives here as an empty list, which replaces the old one and so
    // removes it.
    for (auto [vecchi, nuovi] : {std::pair{&puntiPerdite_, &perdite}, std::pair{&puntiInserzione_, &inserzione},
                                 std::pair{&puntiMisura_, &misura}}) {
        if (*nuovi != *vecchi) {
            *vecchi = std::move(*nuovi);
        }
    }

    const AsseGrafico db = analisi_ ? Asse(QStringLiteral("Perdita di ritorno [dB]"), 0, cima_, TaccheVerticali(cima_), true)
                                    : Asse(QStringLiteral("Perdita di ritorno [dB]"), 0, 1, TaccheVuote, false);
    AsseGrafico il = conPerdite ? Asse(QStringLiteral("Perdita di inserzione [dB]"), 0, cimaIl_, TaccheVerticali(cimaIl_), true)
                                : Asse(QStringLiteral("Perdita di inserzione [dB]"), 0, 1, TaccheVuote, false);
    // The right-hand axis is made in either case and only hidden, so that its range stays usable
    // for placing the insertion loss's curve.
    il.Visibile = conPerdite;
    // Fixed names: what changes with an edit goes in the results.
    const std::vector<VoceGrafico> voci{
        {QStringLiteral("ideale"), Colore(ColoreCurva), true},
        {QStringLiteral("con perdite"), Colore(ColorePerdite), conPerdite},
        {QStringLiteral("misura"), Colore(ColoreMisura), conMisura},
        {QStringLiteral("Limite VSWR"), Colore(ColoreLimite), true},
        {QStringLiteral("Bordi della banda"), Colore(ColoreBordi), true},
        {QStringLiteral("Perdita di inserzione"), Colore(ColoreInserzione), conPerdite},
        {QStringLiteral("Bordi a \u22123 dB"), Colore(ColoreInserzione), conPerdite},
    };
    // The frequency axis goes in as a function, because its number of ticks depends on the width
    // left once the other axes have their labels.
    DisposizionePerdita nuova =
        DisponiPerdita(size(), *misure_, db, il, [this](double larghezza) { return AsseF(larghezza); }, voci);
    if (nuova != disposizione_) {
        // A new layout may move anything, so the whole widget is painted again; with the same one,
        // only the curves and marks that changed are.
        disposizione_ = std::move(nuova);
        update();
    }

    // Read after the new layout is in place, since the curves are mapped onto its area and its
    // axes' ranges.
    const QRectF& area = disposizione_.Area;
    const CurvaDensa::Assi assiDb{.xMin = disposizione_.F.Minimo, .xMax = disposizione_.F.Massimo, .yMin = 0,
                                  .yMax = disposizione_.Db.Massimo};
    const CurvaDensa::Assi assiIl{.xMin = disposizione_.F.Minimo, .xMax = disposizione_.F.Massimo, .yMin = 0,
                                  .yMax = disposizione_.Il.Massimo};
    // In the order of curve_. The third, at index 2, is the insertion loss, the one measured
    // against the right-hand axis below.
    const std::array<std::pair<const QList<QPointF>*, QColor>, 4> dati{
        std::pair{&puntiIdeale_, ColoreCurva}, std::pair{&puntiPerdite_, ColorePerdite},
        std::pair{&puntiInserzione_, ColoreInserzione}, std::pair{&puntiMisura_, ColoreMisura}};
    for (std::size_t k = 0; k < curve_.size(); ++k) {
        // A thin cosmetic pen: the fast path at any scale.
        QPen penna(Colore(dati[k].second), 1);
        penna.setCosmetic(true);
        // Compared before the new pen is set, or the change would be lost.
        const bool nuovaPenna = penna != curve_[k].Penna();
        curve_[k].ImpostaPenna(penna);
        const QRegion cambiata = curve_[k].Imposta(area, *dati[k].first, k == 2 ? assiIl : assiDb);
        if (!cambiata.isEmpty()) {
            update(cambiata);
        } else if (nuovaPenna && !curve_[k].Vuota()) {
            // Greying changes the pen but no point, so Imposta may report nothing changed; the
            // curve's whole extent is then painted again.
            update(curve_[k].Ingombro().toAlignedRect());
        }
    }
    // Last, as the marks' positions come from the layout and the axis top just worked out.
    PosaSegni();
}

// numero counts from 1, and the tip goes on the drawn curve through Altezza. The second end of
// linea is not used for this kind of mark.
GraficoPerdita::Segno GraficoPerdita::Marcatore(std::size_t numero, std::size_t indice)
{
    Segno s{.tipo = Segno::Tipo::Marcatore,
            .linea = QLineF(Posizione(analisi_->Spazzata[indice].F, Altezza(indice)), QPointF()),
            .colore = Colore(ColoreMarcatore(numero)),
            .numero = QLocale::c().toString(static_cast<qulonglong>(numero))};
    const double alto = misure_->Misure(Scrittura::Grassetto).height();
    const double largo = std::max(12.0, misure_->Larghezza(s.numero, Scrittura::Grassetto) + 4);
    // The extent of what DisegnaSegno paints, also used for right clicks. With a number 7 pixels
    // wide and 14 high, largo is 12 and the box runs from 23 above the point to 1 below it, plus a
    // pixel all round.
    const QPointF& p = s.linea.p1();
    s.ingombro = QRectF(p.x() - largo / 2, p.y() - PuntaMarcatore - alto - 1, largo, PuntaMarcatore + alto + 2)
                     .adjusted(-1, -1, 1, 1);
    return s;
}

void GraficoPerdita::PosaSegni()
{
    if (insiemi_ > 0) {
        segniDaPosare_ = true;
        return;
    }
    std::vector<Segno> segni;
    Linee linee;
    const QRectF& area = disposizione_.Area;
    if (analisi_) {
        const analisi::AnalisiProgetto& a = *analisi_;
        const double fMin = a.Scelte.FMin;
        const double fMax = a.Scelte.FMax;
        const double soglia = Soglia(a);
        // Keeps each dashed line with the area it covers, which is what gets painted again when it
        // moves.
        const auto linea = [&segni](QLineF l, const QColor& c, const QList<qreal>& trattini) {
            segni.push_back({.tipo = Segno::Tipo::Tratteggio, .linea = l, .colore = c, .trattini = trattini,
                             .ingombro = IntornoLinea(l)});
        };
        // The limit's line, where it lies within the axis.
        if (soglia >= 0 && soglia <= cima_) {
            linee.Limite = soglia;
            const double y = Posizione(fMin, soglia).y();
            linea(QLineF(area.left(), y, area.right(), y), Colore(ColoreLimite), TrattiniLimite);
        }
        // Element 0 of dove is the lower edge and 1 the upper. An edge on the sweep's very end
        // still gets its line; one that is absent or outside leaves its element empty.
        const auto bordi = [&](const analisi::Banda& banda, const QColor& colore, std::array<std::optional<double>, 2>& dove) {
            for (const auto& [k, bordo] : {std::pair{0, banda.Inferiore}, std::pair{1, banda.Superiore}}) {
                if (bordo && *bordo >= fMin && *bordo <= fMax) {
                    dove[k] = *bordo;
                    const double x = Posizione(*bordo, 0).x();
                    linea(QLineF(x, area.top(), x, area.bottom()), colore, TrattiniBordi);
                }
            }
        };
        bordi(a.EsitoBanda, Colore(ColoreBordi), linee.Bordi);
        if (!perdite_.empty()) {
            bordi(mezzaPotenza_, Colore(ColoreInserzione), linee.BordiMezzaPotenza);
        }
        // An edge beyond the sweep: an arrow at the border the way it lies.
        const double y = Posizione(fMin, std::min(soglia, cima_)).y();
        // Strictly below, so an edge exactly at fMin has its line from above and no arrow as well.
        // The arrow stands at the limit's height, or at the axis top where the limit is higher.
        if (a.EsitoBanda.Inferiore && *a.EsitoBanda.Inferiore < fMin) {
            const QPointF p(area.left(), y);
            segni.push_back({.tipo = Segno::Tipo::FrecciaSinistra, .linea = QLineF(p, p), .colore = Colore(ColoreBordi),
                             .ingombro = QRectF(p.x() - 2, p.y() - MetaFreccia - 1, LunghezzaFreccia + 4, 2 * MetaFreccia + 2)});
        }
        if (a.EsitoBanda.Superiore && *a.EsitoBanda.Superiore > fMax) {
            const QPointF p(area.right(), y);
            segni.push_back({.tipo = Segno::Tipo::FrecciaDestra, .linea = QLineF(p, p), .colore = Colore(ColoreBordi),
                             .ingombro = QRectF(p.x() - LunghezzaFreccia - 2, p.y() - MetaFreccia - 1,
                                                LunghezzaFreccia + 4, 2 * MetaFreccia + 2)});
        }
        // The index is within the sweep: MostraPuntatore checks it, and Mostra and Svuota forget
        // it.
        if (indicePuntatore_) {
            linee.Puntatore = a.Spazzata[*indicePuntatore_].F;
            const double x = Posizione(*linee.Puntatore, 0).x();
            const QLineF l(x, area.top(), x, area.bottom());
            segni.push_back({.tipo = Segno::Tipo::Linea, .linea = l, .colore = ColorePuntatore, .ingombro = IntornoLinea(l)});
        }
        // Added last, and so drawn over the other marks, as painting follows this order.
        for (std::size_t n = 0; n < indiciMarcatori_.size(); ++n) {
            segni.push_back(Marcatore(n + 1, indiciMarcatori_[n]));
        }
    }
    linee_ = linee;
    // Only what moved or changed is painted again, where it was and where it is.
    std::vector<bool> restato(segni_.size(), false);
    // Each old mark can be matched once. The search stops at the first equal one, so a second copy
    // of a mark counts as new and is painted again, which costs a little but leaves nothing stale.
    for (const Segno& s : segni) {
        const auto uguale = std::find(segni_.begin(), segni_.end(), s);
        if (uguale != segni_.end() && !restato[static_cast<std::size_t>(uguale - segni_.begin())]) {
            restato[static_cast<std::size_t>(uguale - segni_.begin())] = true;
        } else {
            update(s.ingombro.toAlignedRect());
        }
    }
    for (std::size_t k = 0; k < segni_.size(); ++k) {
        if (!restato[k]) {
            update(segni_[k].ingombro.toAlignedRect());
        }
    }
    segni_ = std::move(segni);
}

void GraficoPerdita::MostraPuntatore(std::optional<std::size_t> indice)
{
    // An index beyond the sweep, or one given with no sweep, means no pointer rather than an
    // error.
    if (!analisi_ || (indice && *indice >= analisi_->Spazzata.size())) {
        indice.reset();
    }
    if (indice != indicePuntatore_) {
        // What is drawn, set from outside; ultimoPuntato_ is what the mouse last reported. Mouse
        // moves change only the latter and emit a signal.
        indicePuntatore_ = indice;
        PosaSegni();
    }
}

// A marker's number is its place in the stored list plus one, the number that RimozioneChiesta
// sends back. Indices beyond the sweep are dropped here, and later code relies on that.
void GraficoPerdita::MostraMarcatori(const std::vector<std::size_t>& indici)
{
    std::vector<std::size_t> validi;
    if (analisi_) {
        std::copy_if(indici.begin(), indici.end(), std::back_inserter(validi),
                     [this](std::size_t i) { return i < analisi_->Spazzata.size(); });
    }
    if (validi != indiciMarcatori_) {
        indiciMarcatori_ = std::move(validi);
        PosaSegni();
    }
}

void GraficoPerdita::ImpostaAttenuato(bool attenuato)
{
    if (attenuato != attenuato_) {
        attenuato_ = attenuato;
        // The whole layout again, not just a repaint, because the legend's colours are part of it
        // and the curves' pens are set there.
        Disponi();
    }
}

// A straight mapping, with y taken up from the bottom as Qt's grows downwards. On an area 600 wide
// from 50, with 140 … 150 MHz, 145 falls at 350; 300 high with its bottom at 320 and 0 … 30 dB, 10
// dB falls at 220.
QPointF GraficoPerdita::Posizione(double f, double db) const
{
    const QRectF& a = disposizione_.Area;
    const AsseGrafico& x = disposizione_.F;
    const AsseGrafico& y = disposizione_.Db;
    return {a.left() + (f - x.Minimo) / (x.Massimo - x.Minimo) * a.width(),
            a.bottom() - (db - y.Minimo) / (y.Massimo - y.Minimo) * a.height()};
}

std::optional<QPointF> GraficoPerdita::PosizionePunto(std::size_t indice) const
{
    if (!analisi_ || indice >= analisi_->Spazzata.size()) {
        return std::nullopt;
    }
    return Posizione(analisi_->Spazzata[indice].F, Altezza(indice));
}

void GraficoPerdita::paintEvent(QPaintEvent* evento)
{
    QPainter p(this);
    // The region rather than its bounding rectangle, so that two small changes far apart do not
    // repaint all that lies between them.
    Disegna(p, evento->region());
}

void GraficoPerdita::Disegna(QPainter& p, const QRegion& esposta)
{
    // Rounded outwards, so that an item covering only part of a pixel still counts as touched.
    const auto tocca = [&esposta](const QRectF& r) { return esposta.intersects(r.toAlignedRect()); };
    // The widget is marked opaque, so Qt does not clear it; every exposed pixel must be filled
    // here.
    for (const QRect& r : esposta) {
        p.fillRect(r, Qt::white);
    }
    // Grid and axes as hairlines on the pixel grid: crisp, with no blending.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ColoreGriglia, 0));
    for (const QLineF& l : disposizione_.Griglia) {
        // The line's own rectangle has no height or no width and would touch nothing; the 2 pixels
        // round it give it some.
        if (tocca(IntornoLinea(l))) {
            p.drawLine(l);
        }
    }
    p.setPen(QPen(ColoreAssi, 0));
    for (const QLineF& l : disposizione_.LineeAssi) {
        if (tocca(IntornoLinea(l))) {
            p.drawLine(l);
        }
    }
    for (const auto& [quadretto, colore] : disposizione_.Quadretti) {
        // The outline reaches a little beyond the square itself.
        if (tocca(quadretto.adjusted(-1, -1, 1, 1))) {
            p.setPen(QPen(colore.darker(160), 0));
            p.setBrush(colore);
            p.drawRect(quadretto);
        }
    }
    p.setPen(ColoreTesti);
    const QFont grassetto = Carattere(misure_->Base(), Scrittura::Grassetto);
    for (const TestoPosato& t : disposizione_.Testi) {
        if (!tocca(t.Rettangolo)) {
            continue;
        }
        p.setFont(t.Grassetto ? grassetto : misure_->Base());
        const QStaticText& testo = misure_->Statico(t.Testo, t.Grassetto ? Scrittura::Grassetto : Scrittura::Normale);
        if (t.Verticale) {
            // Turned about the rectangle's bottom left corner, the text runs upwards: 100 long and
            // 14 high, it fills a rectangle 14 wide and 100 high. Without the restore the texts
            // after it would be turned too.
            p.save();
            p.translate(t.Rettangolo.bottomLeft());
            p.rotate(-90);
            p.drawStaticText(QPointF(0, 0), testo);
            p.restore();
        } else {
            p.drawStaticText(t.Rettangolo.topLeft(), testo);
        }
    }
    // Over the grid and the texts, and under the marks, which come last.
    for (const CurvaDensa& curva : curve_) {
        if (!curva.Vuota() && tocca(curva.Ingombro())) {
            curva.Disegna(p, esposta);
        }
    }
    for (const Segno& s : segni_) {
        if (tocca(s.ingombro)) {
            DisegnaSegno(p, s);
        }
    }
}

void GraficoPerdita::DisegnaSegno(QPainter& p, const Segno& s) const
{
    // Each mark may move the origin and change pen, brush and antialiasing; the restore at the end
    // keeps that from the next one.
    p.save();
    switch (s.tipo) {
    case Segno::Tipo::Linea:
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(s.colore, 0));
        p.drawLine(s.linea);
        break;
    case Segno::Tipo::Tratteggio: {
        // Cosmetic 1 px dashes: a wider or scaled dashed pen is stroked into a shape at every repaint.
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen penna(s.colore, 1);
        penna.setCosmetic(true);
        penna.setDashPattern(s.trattini);
        p.setPen(penna);
        p.drawLine(s.linea);
        break;
    }
    case Segno::Tipo::FrecciaSinistra:
    case Segno::Tipo::FrecciaDestra: {
        // A mark on the border, and an arrow from it pointing out.
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(s.linea.p1());
        const double verso = s.tipo == Segno::Tipo::FrecciaSinistra ? 1 : -1;  // from the border into the plot
        QPen penna(s.colore, 2);
        // Flat ends keep the bar within 8 pixels above and below, inside the extent PosaSegni gave
        // it.
        penna.setCapStyle(Qt::FlatCap);
        p.setPen(penna);
        p.drawLine(QPointF(0, -MetaFreccia), QPointF(0, MetaFreccia));
        // For the left border the shaft runs from 16 to 4 pixels inside and the head from 7 to its
        // tip at 1, so it points out of the plot; verso turns it round on the right.
        p.drawLine(QPointF(verso * LunghezzaFreccia, 0), QPointF(verso * 4, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(s.colore);
        const QPointF punta[] = {{verso * 1, 0}, {verso * 7, -4}, {verso * 7, 4}};
        p.drawPolygon(punta, 3);
        break;
    }
    case Segno::Tipo::Marcatore: {
        // A small triangle pointing down at its point of the curve, its number above.
        p.setRenderHint(QPainter::Antialiasing);
        // The shape below is drawn from the point itself. Its size must stay within the ingombro
        // worked out in Marcatore, or a moved marker leaves pixels behind.
        p.translate(s.linea.p1());
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(s.colore);
        const QPointF triangolo[] = {{0, 0}, {-5, -PuntaMarcatore}, {5, -PuntaMarcatore}};
        p.drawPolygon(triangolo, 3);
        p.setFont(Carattere(misure_->Base(), Scrittura::Grassetto));
        p.setPen(s.colore);
        const double alto = misure_->Misure(Scrittura::Grassetto).height();
        p.drawText(QRectF(-20, -PuntaMarcatore - alto - 1, 40, alto), Qt::AlignCenter, s.numero);
        break;
    }
    }
    p.restore();
}

std::optional<std::size_t> GraficoPerdita::IndiceVicino(QPointF posizione) const
{
    const QRectF& area = disposizione_.Area;
    // Over the margins, labels or legend there is no point, so they count as outside.
    if (!analisi_ || analisi_->Spazzata.empty() || !area.contains(posizione)) {
        return std::nullopt;
    }
    const AsseGrafico& x = disposizione_.F;
    // The inverse of Posizione along x: at pixel 350, on an area 600 wide from 50 with 140 … 150
    // MHz, it gives 145.
    const double f = x.Minimo + (posizione.x() - area.left()) / area.width() * (x.Massimo - x.Minimo);
    const auto& spazzata = analisi_->Spazzata;
    // A binary search, which needs the sweep in rising order of F; it finds the first point not
    // below f.
    const auto dopo = std::lower_bound(spazzata.begin(), spazzata.end(), f,
                                       [](const analisi::PuntoFrequenza& p, double v) { return p.F < v; });
    if (dopo == spazzata.begin()) {
        return 0;
    }
    if (dopo == spazzata.end()) {
        return spazzata.size() - 1;
    }
    const auto prima = std::prev(dopo);
    // The nearer neighbour, the lower one on a tie: between 145 and 145.5, an f of 145.25 gives
    // 145.
    return static_cast<std::size_t>((f - prima->F <= dopo->F - f ? prima : dopo) - spazzata.begin());
}

void GraficoPerdita::mouseMoveEvent(QMouseEvent* evento)
{
    evento->accept();
    const auto indice = IndiceVicino(evento->position());
    // Many pixels may share one point; a signal goes out only when the point changes.
    if (indice == ultimoPuntato_) {
        return;
    }
    ultimoPuntato_ = indice;
    if (indice) {
        emit PuntatoSpazzata(*indice);
    } else {
        // Passing from the plot's area to its margins counts as leaving, though the pointer is
        // still over the widget.
        emit PuntatoreUscito();
    }
}

void GraficoPerdita::mousePressEvent(QMouseEvent* evento)
{
    evento->accept();
    if (evento->button() == Qt::RightButton) {
        for (std::size_t n = 0; n < indiciMarcatori_.size(); ++n) {
            // Dereferenced unchecked because indiciMarcatori_ holds only indices within the sweep,
            // and is empty when there is none.
            const QPointF punto = *PosizionePunto(indiciMarcatori_[n]);
            const Segno segno = Marcatore(n + 1, indiciMarcatori_[n]);
            if (segno.ingombro.contains(evento->position()) ||
                QLineF(punto, evento->position()).length() <= VicinanzaMarcatore) {
                // Either the painted mark or 10 pixels round its point will do. Where markers
                // overlap, the one with the lowest number is taken.
                emit RimozioneChiesta(n + 1);
                // Leaves the loop at once, since whoever receives the signal may change the list
                // being walked.
                return;
            }
        }
    } else if (evento->button() == Qt::LeftButton) {
        // A left click outside the plot's area sets nothing.
        if (const auto indice = IndiceVicino(evento->position())) {
            emit Cliccato(*indice);
        }
    }
}

void GraficoPerdita::leaveEvent(QEvent* evento)
{
    QWidget::leaveEvent(evento);
    // If the pointer had already gone out through the margins the signal was sent then, and it is
    // not sent twice.
    if (ultimoPuntato_) {
        ultimoPuntato_.reset();
        emit PuntatoreUscito();
    }
}

void GraficoPerdita::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // Positions, and the number of frequency ticks too, depend on the size.
    Disponi();
}

void GraficoPerdita::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) {
        misure_ = MisureCondivise(font());
        // Emptied so that no part of a layout measured with the old font is kept, even if the new
        // one were to compare equal.
        disposizione_ = {};
        Disponi();
        update();
    }
}

}  // namespace finestra_analisi
