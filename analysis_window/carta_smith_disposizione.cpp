/*
 * Turns a size, an analysis, marked sweep points and extra curves into one Disposizione. The title
 * comes first because its height limits the disc, and the PianoCarta made from what remains maps
 * each later Γ to a pixel. As Disponi works through curves, arcs, dots and markers, it gathers
 * obstacles in Ingombri and pending labels in DaPosare, and places labels only once their
 * obstacles are known. Placing takes two rounds: first the labels that may lie within the disc,
 * then, with the disc itself added as an obstacle, the reactance values round its rim.
 */
#include "analysis_window/carta_smith_disposizione.h"

#include <QFontMetricsF>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "analysis/riflessione.h"
#include "analysis_window/carta_smith_colori.h"
#include "analysis_window/colori_marcatori.h"
#include "analysis_window/linea_disegnata.h"
#include "analysis_window/testo_numero_qt.h"
#include "plotting/etichette.h"

namespace finestra_analisi {

namespace {

using analisi::CoefficienteRiflessione;
using analisi::Impedenza;

// Disponi names an element at arco[PassiArco / 2], here index 32, so a path must bring at least 33
// points.
constexpr int PassiArco = 64;
constexpr double Scostamento = 6;     // between a label and the point it names
constexpr double RaggioIndicatore = 4;
constexpr double RaggioEstremo = 3;
constexpr double AltezzaStriscia = 2;  // of the strips that stand for the disc

// Marks a gap in a line while keeping its place in the vector. NaN is unequal even to itself, so
// test for it with std::isfinite, not with ==.
const QPointF Assente(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());

// The chart's points of these Γ, not finite where Γ is not.
std::vector<QPointF> PuntiCarta(const PianoCarta& piano, const std::vector<Impedenza>& gamma)
{
    std::vector<QPointF> punti;
    punti.reserve(gamma.size());
    for (const Impedenza& g : gamma) {
        // A Γ that is not finite still takes up an entry, so the points stay index for index with
        // gamma and the line breaks there instead of joining across.
        punti.push_back(Finito(g) ? piano.Punto(g) : Assente);
    }
    return punti;
}

// The path an element traces, as points of the chart.
std::vector<Impedenza> ArcoElemento(const analisi::Elemento& elemento, double Rs)
{
    std::vector<Impedenza> gamma;
    gamma.reserve(PassiArco + 1);
    for (const Impedenza z : analisi::Percorso(elemento, PassiArco)) {
        gamma.push_back(CoefficienteRiflessione(z, Rs));
    }
    return gamma;
}

grafica::Rettangolo Grafica(const QRectF& r) { return {r.left(), r.top(), r.width(), r.height()}; }
QRectF DaGrafica(const grafica::Rettangolo& r) { return {r.Sinistra, r.Alto, r.Larghezza, r.Altezza}; }

// The chart's title, on two lines where one is too narrow, each line cut
// short only where even that does not fit.
QStringList RigheTitolo(MisureTesti& misure, const analisi::AnalisiProgetto* analisi, double larghezza)
{
    if (analisi == nullptr) {
        return {QStringLiteral("Carta di Smith")};
    }
    const QString prima = QStringLiteral("Carta di Smith,");
    const QString seconda =
        QStringLiteral("normalizzata a Rs = ") + TestoDecimale(analisi->Progetto.Rs) + QStringLiteral(" \u03A9");
    const QString intera = prima + QLatin1Char(' ') + seconda;
    if (misure.Larghezza(intera) <= larghezza) {
        return {intera};
    }
    const QFontMetricsF& metriche = misure.Misure(Scrittura::Normale);
    return {metriche.elidedText(prima, Qt::ElideRight, larghezza), metriche.elidedText(seconda, Qt::ElideRight, larghezza)};
}

// What the labels must leave alone.
class Ingombri {
public:
    void Punto(QPointF centro, double raggio)
    {
        // The pen's half width and a hair of antialiasing around the dot.
        const double r = raggio + 1;
        // A marker's radius of 5 gives r = 6, a square 12 px a side.
        rettangoli_.push_back({centro.x() - r, centro.y() - r, 2 * r, 2 * r});
    }
    void Rettangolo(const QRectF& r) { rettangoli_.push_back(Grafica(r)); }
    void Rettangolo(const grafica::Rettangolo& r) { rettangoli_.push_back(r); }
    // A view of the vector, not a copy: adding another obstacle may move the storage, so ask again
    // after each change, as Disponi does before each Posa.
    std::span<const grafica::Rettangolo> Tutti() const { return rettangoli_; }

private:
    std::vector<grafica::Rettangolo> rettangoli_;
};

// The disc as thin strips within it: the rim's values, set among them, land outside.
void Disco(Ingombri& ingombri, const PianoCarta& piano)
{
    const double r = piano.Raggio();
    const QPointF c = piano.Centro();
    // Rounded up, so a strip is at most AltezzaStriscia high: r = 100.5 gives 101 strips of about
    // 1.99 px. The lower bound of 1 keeps the next division valid for a tiny disc.
    const int strisce = std::max(1, static_cast<int>(std::ceil(2 * r / AltezzaStriscia)));
    const double altezza = 2 * r / strisce;
    for (int i = 0; i < strisce; ++i) {
        const double alto = c.y() - r + i * altezza;
        // The edge farther from the centre has the shorter chord, and taking that one keeps the
        // strip's corners inside the circle. With r = 100 the strip from 98 to 96 above the centre
        // uses 98 and gets a half width of √396, about 19.9; the topmost uses 100, gets 0 and is
        // skipped.
        const double lontano = std::max(std::abs(alto - c.y()), std::abs(alto + altezza - c.y()));
        // Rounding can leave the difference just below zero, whose root would be NaN.
        const double mezza = std::sqrt(std::max(0.0, r * r - lontano * lontano));
        if (mezza > 0) {
            ingombri.Rettangolo(grafica::Rettangolo{c.x() - mezza, alto, 2 * mezza, altezza});
        }
    }
}

// The room for a label's first ring of places round its anchor, and no
// further, within the chart.
grafica::Rettangolo Accanto(const grafica::Etichetta& e, const grafica::Rettangolo& tutto)
{
    constexpr double Agio = 0.5;  // against rounding at the ring's outer edges
    // Room for the whole label on either side of the anchor: 30 px wide at X = 100, it may lie
    // between 63.5 and 136.5.
    const double mezzaLarghezza = Scostamento + e.Larghezza + Agio;
    const double mezzaAltezza = Scostamento + e.Altezza + Agio;
    const double sinistra = std::max(tutto.Sinistra, e.Ancora.X - mezzaLarghezza);
    const double alto = std::max(tutto.Alto, e.Ancora.Y - mezzaAltezza);
    const double destra = std::min(tutto.Sinistra + tutto.Larghezza, e.Ancora.X + mezzaLarghezza);
    const double basso = std::min(tutto.Alto + tutto.Altezza, e.Ancora.Y + mezzaAltezza);
    // An anchor far outside the chart would make the clipped sides cross; the area is then empty
    // instead of negative.
    return {sinistra, alto, std::max(0.0, destra - sinistra), std::max(0.0, basso - alto)};
}

// The labels waiting for a place, with what each is written in.
class DaPosare {
public:
    explicit DaPosare(MisureTesti& misure) : misure_(misure) {}

    void Aggiungi(QPointF ancora, const QString& testo, const QColor& colore, Scrittura modo)
    {
        // Lets callers pass on Assente without a check: a point that does not exist gets no label.
        if (!std::isfinite(ancora.x()) || !std::isfinite(ancora.y())) {
            return;
        }
        // etichette_ and testi_ grow together, and Posa relies on one index meaning the same label
        // in both. The priority follows from the writing alone: Valore makes a grid value,
        // anything else one of the chart's own labels.
        etichette_.push_back({{ancora.x(), ancora.y()},
                              misure_.Larghezza(testo, modo) + 6,
                              misure_.Misure(modo).height(),
                              modo == Scrittura::Valore ? grafica::Priorita::Griglia : grafica::Priorita::Principale});
        // The rectangle stays empty until Posa finds a place.
        testi_.push_back({QRectF(), testo, colore, modo});
    }

    // Places them all, beside what is already placed; what finds no room is
    // left out. The chart's own labels go first, as near their points as
    // they fit; a grid value only right beside its point, where it cannot be
    // taken for another line's.
    void Posa(std::span<const grafica::Rettangolo> ostacoli, QSizeF dimensione, std::vector<EtichettaCarta>& posate)
    {
        // A copy, because it grows with each label placed. It also starts with the labels of
        // earlier rounds, which is how the rim's values keep clear of those set before them.
        std::vector<grafica::Rettangolo> evitare(ostacoli.begin(), ostacoli.end());
        for (const EtichettaCarta& e : posate) {
            evitare.push_back(Grafica(e.Rettangolo));
        }
        const grafica::Rettangolo tutto{0, 0, dimensione.width(), dimensione.height()};
        // Keeps a label that found room and makes it an obstacle for the calls to PosaEtichette
        // that follow. An empty result leaves no trace in posate.
        const auto tieni = [&](std::size_t i, const std::optional<grafica::Rettangolo>& r) {
            if (r) {
                testi_[i].Rettangolo = DaGrafica(*r);
                posate.push_back(testi_[i]);
                evitare.push_back(*r);
            }
        };

        std::vector<grafica::Etichetta> principali;
        // Leads from a place in principali back to the label's index in etichette_: if label 0 is
        // a grid value and 1 and 2 are not, quali is {1, 2} and esito[0] belongs to label 1.
        std::vector<std::size_t> quali;
        for (std::size_t i = 0; i < etichette_.size(); ++i) {
            if (etichette_[i].Importanza == grafica::Priorita::Principale) {
                principali.push_back(etichette_[i]);
                quali.push_back(i);
            }
        }
        const auto esito = grafica::PosaEtichette(principali, evitare, tutto, Scostamento);
        for (std::size_t k = 0; k < esito.size(); ++k) {
            tieni(quali[k], esito[k]);
        }

        // One at a time, so that each value avoids those already set; where two compete for the
        // same room, the one added first gets it.
        for (std::size_t i = 0; i < etichette_.size(); ++i) {
            if (etichette_[i].Importanza == grafica::Priorita::Griglia) {
                const grafica::Etichetta& e = etichette_[i];
                // The search area is cut down to Accanto instead of the whole chart, which is what
                // keeps a grid value from drifting away from its point.
                tieni(i, grafica::PosaEtichette(std::span(&e, 1), evitare, Accanto(e, tutto), Scostamento).front());
            }
        }
    }

private:
    MisureTesti& misure_;
    std::vector<grafica::Etichetta> etichette_;
    std::vector<EtichettaCarta> testi_;
};

// The C locale writes the digits alike whatever the user's locale is.
QString Numero(std::size_t n) { return QLocale::c().toString(static_cast<qulonglong>(n)); }

// A dashed line as its dashes, each a line of its own, so that one can be
// drawn, or left out, alone and in the same pixels either way. The pattern
// runs on along the line, and starts again after a gap.
std::vector<QLineF> Tratteggio(const std::vector<QPointF>& punti)
{
    constexpr double Pieno = 6, Vuoto = 3;  // px
    std::vector<QLineF> tratti;
    double fase = 0;  // along the pattern, from the start of a dash
    for (std::size_t i = 1; i < punti.size(); ++i) {
        const QPointF a = punti[i - 1];
        const QPointF b = punti[i];
        // Testing x is enough, since Assente is NaN in both coordinates.
        if (!std::isfinite(a.x()) || !std::isfinite(b.x())) {
            fase = 0;
            continue;
        }
        const double lunghezza = QLineF(a, b).length();
        double fatto = 0;
        // A segment of no length never enters the loop, so the divisions by lunghezza are not
        // reached with zero.
        while (fatto < lunghezza) {
            const bool pieno = fase < Pieno;
            const double resta = pieno ? Pieno - fase : Pieno + Vuoto - fase;
            // Stops at the end of the dash, the gap or the segment, whichever is first. From phase
            // 0, a 20 px segment gives dashes at 0–6, 9–15 and 18–20 and leaves the phase at 2;
            // the next segment goes on with the 4 px still due, so a dash round a corner becomes
            // two lines.
            const double passo = std::min(resta, lunghezza - fatto);
            if (pieno) {
                tratti.emplace_back(a + (b - a) * (fatto / lunghezza), a + (b - a) * ((fatto + passo) / lunghezza));
            }
            fatto += passo;
            fase = std::fmod(fase + passo, Pieno + Vuoto);
        }
    }
    return tratti;
}

}  // namespace

// With a null analisi the title, the disc and the grid's values are still laid out, while
// marcatori and curve are not read.
Disposizione Disponi(QSizeF dimensione, MisureTesti& misure, LineeRicordate& linee,
                     const analisi::AnalisiProgetto* analisi, const std::vector<std::size_t>& marcatori,
                     const CurveCarta& curve)
{
    const double riga = misure.Misure(Scrittura::Normale).height();
    Disposizione d;

    // The title starts 4 px in, so taking 8 off the width leaves as much free on the right.
    d.RigheTitolo = RigheTitolo(misure, analisi, dimensione.width() - 8);
    double larghezzaTitolo = 0;
    for (const QString& r : d.RigheTitolo) {
        larghezzaTitolo = std::max(larghezzaTitolo, misure.Larghezza(r));
    }
    d.Titolo = QRectF(4, 2, larghezzaTitolo, riga * d.RigheTitolo.size());

    // Room round the disc for the rim's values.
    const double margine = misure.Larghezza(QStringLiteral("\u2212j0.5")) + 4;
    const double titolo = d.Titolo.bottom() + 2;
    // For 400 × 400 with margine 30 and titolo 20, the sides allow 340 and 320, so lato is 320 and
    // the square starts at (40, 50). The minimum of 10 keeps the radius above zero, by which
    // PianoCarta::Gamma divides, though in a tiny window the margins are then no longer kept.
    const double lato = std::max(10.0, std::min(dimensione.width() - 2 * margine,
                                                 dimensione.height() - 2 * margine - titolo));
    d.Piano = PianoCarta(
        QRectF((dimensione.width() - lato) / 2, titolo + (dimensione.height() - titolo - lato) / 2, lato, lato));
    const PianoCarta& piano = d.Piano;

    Ingombri ingombri;
    ingombri.Rettangolo(d.Titolo);
    DaPosare principali(misure);

    if (analisi != nullptr) {
        const analisi::AnalisiProgetto& a = *analisi;
        const double Rs = a.Progetto.Rs;
        d.ConAnalisi = true;

        // Which line is which, in the corner below the chart.
        std::vector<VoceLegenda> voci{{{}, VoceLegenda::Linea::Luogo,
                                       curve.ConPerdite.empty() ? QStringLiteral("Zin da f min a f max")
                                                                : QStringLiteral("ideale")}};
        if (!curve.ConPerdite.empty()) {
            voci.push_back({{}, VoceLegenda::Linea::Perdite, QStringLiteral("con perdite")});
        }
        if (!curve.Misura.empty()) {
            voci.push_back({{}, VoceLegenda::Linea::Misura, QStringLiteral("misura")});
        }
        voci.push_back({{}, VoceLegenda::Linea::Vswr, QStringLiteral("VSWR ") + TestoDecimale(a.Scelte.VswrLimite)});
        // Counted up from the bottom edge, so voci must be complete by now: three entries of 15 px
        // in a height of 400 start at 351 and end at 396.
        double y = dimensione.height() - static_cast<double>(voci.size()) * riga - 4;
        for (const VoceLegenda& voce : voci) {
            VoceLegenda posta = voce;
            posta.Rettangolo = QRectF(6, y, 24 + misure.Larghezza(voce.Testo), riga);
            ingombri.Rettangolo(posta.Rettangolo);
            d.Legenda.push_back(posta);
            y += riga;
        }

        // The limit as |Γ|, which is a fraction of the disc's radius: a VSWR of 2 gives (2 − 1) /
        // (2 + 1), a third.
        d.RaggioVswr = analisi::ModuloDaRapportoOndeStazionarie(a.Scelte.VswrLimite);
        d.Luogo.reserve(a.Spazzata.size());
        for (const analisi::PuntoFrequenza& punto : a.Spazzata) {
            d.Luogo.push_back(Finito(punto.Gamma) ? piano.Punto(punto.Gamma) : Assente);
        }
        // The line as drawn is kept apart from Luogo, whose entries must stay one per sweep point
        // because the markers index into it.
        d.LuogoDisegnato = linee.Disegnata(d.Luogo);
        // The sweep brings its own Γ, but these two curves are impedances in ohm and must first be
        // referred to the design's Rs. An empty curve passes through as an empty line.
        for (const auto& [zin, punti] : {std::pair{&curve.ConPerdite, &d.LuogoPerdite}, std::pair{&curve.Misura, &d.LuogoMisura}}) {
            std::vector<QPointF> tutti;
            tutti.reserve(zin->size());
            for (const Impedenza z : *zin) {
                const Impedenza gamma = CoefficienteRiflessione(z, Rs);
                tutti.push_back(Finito(gamma) ? piano.Punto(gamma) : Assente);
            }
            *punti = linee.Disegnata(tutti);
        }
        // Cut from the line as drawn, so this has to follow the loop that fills LuogoPerdite.
        d.TrattiPerdite = Tratteggio(d.LuogoPerdite);

        const auto elementi = analisi::Elementi(a.StadiF);
        for (std::size_t i = 0; i < elementi.size(); ++i) {
            const auto arco = ArcoElemento(elementi[i], Rs);
            const LineaLarga& larga = linee.Larga(PuntiCarta(piano, arco), LarghezzaArco);
            // Pushed for each element, even one that gets no label, so that index i means the same
            // element in Archi, ContorniArchi and colori_carta::Elementi, which needs a colour for
            // each.
            d.Archi.push_back(larga.tracciato);
            d.ContorniArchi.push_back(larga.contorno);
            const Impedenza mezzo = arco[PassiArco / 2];
            // An element of no size (C = 0) traces nothing to label.
            if (Finito(mezzo) && std::abs(arco.front() - arco.back()) > 1E-6) {
                principali.Aggiungi(piano.Punto(mezzo), QString::fromLatin1(elementi[i].Nome),
                                    colori_carta::Elementi[i], Scrittura::Normale);
            }
        }

        // Records a dot and its obstacle together and returns the point for the label. For a Γ
        // that is not finite it records nothing and returns Assente, which Aggiungi drops, so dot
        // and label vanish together.
        const auto indica = [&](Impedenza gamma, const QColor& colore, double raggio, bool pieno) {
            if (!Finito(gamma)) {
                return Assente;
            }
            const QPointF punto = piano.Punto(gamma);
            d.Indicatori.push_back({punto, colore, raggio, pieno});
            ingombri.Punto(punto, raggio);
            return punto;
        };
        const QPointF q1 = indica(CoefficienteRiflessione(a.StadiF.Transistore, Rs), Qt::black, RaggioIndicatore, true);
        principali.Aggiungi(q1, QStringLiteral("Q1"), Qt::black, Scrittura::Normale);
        const QPointF zi =
            indica(CoefficienteRiflessione(a.StadiF.Ingresso, Rs), colori_carta::Luogo, RaggioIndicatore, true);
        principali.Aggiungi(zi, QStringLiteral("Zi, f"), colori_carta::Luogo, Scrittura::Normale);
        for (const analisi::PuntoFrequenza& bordo : a.BordiBanda) {
            principali.Aggiungi(indica(bordo.Gamma, colori_carta::Bordi, RaggioIndicatore, true), TestoCifre(bordo.F),
                                colori_carta::Bordi, Scrittura::Normale);
        }
        // front and back need at least one point. A sweep of a single point gets both names at the
        // same place.
        if (!a.Spazzata.empty()) {
            for (const auto& [punto, nome] : {std::pair{&a.Spazzata.front(), QStringLiteral("f min ")},
                                              std::pair{&a.Spazzata.back(), QStringLiteral("f max ")}}) {
                principali.Aggiungi(indica(punto->Gamma, colori_carta::Luogo, RaggioEstremo, false),
                                    nome + TestoCifre(punto->F), colori_carta::Luogo, Scrittura::Piccola);
            }
        }

        for (std::size_t i = 0; i < marcatori.size(); ++i) {
            const std::size_t indice = marcatori[i];
            if (indice >= d.Luogo.size() || !std::isfinite(d.Luogo[indice].x())) {
                continue;
            }
            // The number is the position in marcatori, not a count of those shown: {3, 999, 7} on
            // a sweep of 100 points gives markers 1 and 3, so the others keep number and colour
            // when one drops out.
            const Marcatore m{i + 1, d.Luogo[indice]};
            d.Marcatori.push_back(m);
            ingombri.Punto(m.Punto, RaggioMarcatore);
            principali.Aggiungi(m.Punto, Numero(m.Numero), ColoreMarcatore(m.Numero).darker(140),
                                Scrittura::Grassetto);
        }
    }

    // The resistance values along the real axis, after every label above.
    for (const double r : ValoriGriglia) {
        // The values are already normalised, hence the reference of 1: r = 1 falls on the centre,
        // r = 0.2 at Γ = −0.667 and r = 5 at +0.667.
        principali.Aggiungi(piano.Punto(CoefficienteRiflessione(r, 1)), TestoDecimale(r), colori_carta::Valori,
                            Scrittura::Valore);
    }
    // The disc is not yet among the obstacles, since these labels may lie within it.
    principali.Posa(ingombri.Tutti(), dimensione, d.Etichette);

    // The reactance values round the rim, outside the disc.
    DaPosare bordo(misure);
    for (const double x : ValoriGriglia) {
        for (const double segno : {1.0, -1.0}) {
            const QString testo = (segno < 0 ? QStringLiteral("\u2212j") : QStringLiteral("+j")) + TestoDecimale(x);
            // A pure reactance has |Γ| = 1 and so lies on the rim: +j1 is at the top, −j1 at the
            // bottom.
            bordo.Aggiungi(piano.Punto(CoefficienteRiflessione(Impedenza(0, segno * x), 1)), testo,
                           colori_carta::Valori, Scrittura::Valore);
        }
    }
    // Added only for this second round; any earlier, it would push the labels above out of the
    // disc.
    Disco(ingombri, piano);
    bordo.Posa(ingombri.Tutti(), dimensione, d.Etichette);
    return d;
}

}  // namespace finestra_analisi
