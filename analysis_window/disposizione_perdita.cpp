#include "analysis_window/disposizione_perdita.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace finestra_analisi {

namespace {

constexpr double Bordo = 6;         // px round the whole plot
constexpr double DistanzaTesto = 5;  // px between an axis and its labels
constexpr double DistanzaTitolo = 3;  // px between the labels and the title
constexpr double DistanzaLegenda = 10;
constexpr int TaccheMassime = 1000;  // more would be no axis anyone reads

// Plain decimals with the places that tell the ticks apart, or E notation
// outside 1E-4 … 1E7, as every other figure of the window.
QString TestoEtichetta(const grafica::Tacche& t, double minimo, double massimo, double valore)
{
    const QLocale c = QLocale::c();
    const double ampiezza = std::max(std::fabs(minimo), std::fabs(massimo));
    if (ampiezza >= 1E7 || ampiezza < 1E-4) {
        return c.toString(valore, 'E', std::max(0, t.CifreSignificative - 1));
    }
    return c.toString(valore, 'f', t.Decimali);
}

double PiuLargo(MisureTesti& misure, const QStringList& testi)
{
    double largo = 0;
    for (const QString& testo : testi) {
        largo = std::max(largo, misure.Larghezza(testo));
    }
    return largo;
}

// Where value v of the axis lies along the area's side from inizio, lungo px long.
double Verso(const AsseGrafico& asse, double v, double inizio, double lungo)
{
    return inizio + (v - asse.Minimo) / (asse.Massimo - asse.Minimo) * lungo;
}

}  // namespace

AsseGrafico Asse(const QString& titolo, double minimo, double massimo, const grafica::Tacche& t, bool etichette)
{
    AsseGrafico asse{.Titolo = titolo, .Minimo = minimo, .Massimo = massimo, .Passo = t.Passo, .Prima = t.Prima};
    for (int k = 0; k < TaccheMassime; ++k) {
        const double v = t.Prima + k * t.Passo;
        if (!(v <= massimo + std::fabs(t.Passo) * 1E-9)) {
            break;
        }
        asse.Valori.push_back(v);
        if (etichette) {
            asse.Etichette.append(TestoEtichetta(t, minimo, massimo, v));
        }
    }
    return asse;
}

DisposizionePerdita DisponiPerdita(QSizeF dimensione, MisureTesti& misure, const AsseGrafico& db,
                                   const AsseGrafico& il, const std::function<AsseGrafico(double larghezza)>& f,
                                   const std::vector<VoceGrafico>& voci)
{
    const double alto = misure.Misure(Scrittura::Normale).height();
    const double altoTitolo = misure.Misure(Scrittura::Grassetto).height();
    const auto larghezza = [&misure](const QString& t, bool titolo) {
        return misure.Larghezza(t, titolo ? Scrittura::Grassetto : Scrittura::Normale);
    };

    DisposizionePerdita d;
    d.Db = db;
    d.Il = il;

    // The legend at the right, as wide as its widest entry.
    QStringList nomi;
    for (const VoceGrafico& voce : voci) {
        nomi.append(voce.Nome);
    }
    const double lato = std::round(alto / 2);
    const double spazio = std::round(alto * 0.4);
    const double sinistraLegenda = dimensione.width() - Bordo - DistanzaLegenda - (lato + spazio + PiuLargo(misure, nomi));

    // The area, between the axes' labels and titles.
    const double largoDb = PiuLargo(misure, db.Etichette);
    const double sinistra = std::round(Bordo + altoTitolo + DistanzaTitolo + largoDb + DistanzaTesto);
    double titoloIl = sinistraLegenda - DistanzaLegenda;
    double destra = titoloIl;
    if (il.Visibile) {
        titoloIl -= altoTitolo;
        destra = titoloIl - DistanzaTitolo - PiuLargo(misure, il.Etichette) - DistanzaTesto;
    }
    destra = std::max(sinistra + 1, std::round(destra));
    const double cima = std::round(Bordo + alto / 2);
    // The frequency's labels below the lowest of the other axes', which
    // stands half out of the area: a label at either end of the sweep clears it.
    const double sotto = std::max(DistanzaTesto, std::ceil(alto / 2));
    const double fondo =
        std::max(cima + 1, std::round(dimensione.height() - Bordo - altoTitolo - DistanzaTitolo - alto - sotto));
    d.Area = QRectF(sinistra, cima, destra - sinistra, fondo - cima);
    const QRectF& a = d.Area;
    d.F = f(a.width());

    const auto testo = [&](const QString& t, double x, double y, bool titolo, bool verticale) {
        const QSizeF s(larghezza(t, titolo), titolo ? altoTitolo : alto);
        d.Testi.push_back({.Testo = t,
                           .Rettangolo = verticale ? QRectF(x, y, s.height(), s.width()) : QRectF(QPointF(x, y), s),
                           .Grassetto = titolo,
                           .Verticale = verticale});
    };
    for (std::size_t i = 0; i < d.F.Valori.size(); ++i) {
        const double x = std::round(Verso(d.F, d.F.Valori[i], a.left(), a.width()));
        if (x >= a.left() && x <= a.right()) {
            d.Griglia.emplace_back(x, a.top(), x, a.bottom());
        }
        if (i < static_cast<std::size_t>(d.F.Etichette.size())) {
            testo(d.F.Etichette[i], x - larghezza(d.F.Etichette[i], false) / 2, a.bottom() + sotto, false, false);
        }
    }
    for (const AsseGrafico* asse : {&d.Db, &d.Il}) {
        if (!asse->Visibile) {
            continue;
        }
        for (std::size_t i = 0; i < asse->Valori.size(); ++i) {
            const double y = std::round(Verso(*asse, asse->Valori[i], a.bottom(), -a.height()));
            // The insertion loss ticks its own side only: one grid is enough.
            if (asse == &d.Db && y >= a.top() && y <= a.bottom()) {
                d.Griglia.emplace_back(a.left(), y, a.right(), y);
            }
            if (i < static_cast<std::size_t>(asse->Etichette.size())) {
                const QString& e = asse->Etichette[i];
                const double x = asse == &d.Db ? a.left() - DistanzaTesto - larghezza(e, false)
                                               : a.right() + DistanzaTesto;
                testo(e, x, y - alto / 2, false, false);
            }
        }
    }
    testo(d.F.Titolo, a.center().x() - larghezza(d.F.Titolo, true) / 2,
          a.bottom() + sotto + alto + DistanzaTitolo, true, false);
    testo(d.Db.Titolo, Bordo, a.center().y() - larghezza(d.Db.Titolo, true) / 2, true, true);
    if (d.Il.Visibile) {
        testo(d.Il.Titolo, titoloIl, a.center().y() - larghezza(d.Il.Titolo, true) / 2, true, true);
    }

    d.LineeAssi = {QLineF(a.left(), a.top(), a.left(), a.bottom()), QLineF(a.left(), a.bottom(), a.right(), a.bottom())};
    if (d.Il.Visibile) {
        d.LineeAssi.emplace_back(a.right(), a.top(), a.right(), a.bottom());
    }

    // The entries shown, one under the other, centred on the area.
    const double passo = std::round(alto * 1.5);
    const auto mostrate = std::count_if(voci.begin(), voci.end(), [](const VoceGrafico& v) { return v.Mostrata; });
    double riga = std::round(a.center().y() - passo * static_cast<double>(mostrate) / 2);
    for (const VoceGrafico& voce : voci) {
        if (!voce.Mostrata) {
            continue;
        }
        d.Quadretti.emplace_back(QRectF(sinistraLegenda, riga + std::round((passo - lato) / 2), lato, lato), voce.Colore);
        testo(voce.Nome, sinistraLegenda + lato + spazio, riga + (passo - alto) / 2, false, false);
        riga += passo;
    }
    return d;
}

}  // namespace finestra_analisi
