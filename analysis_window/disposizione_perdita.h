#pragma once

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "analysis_window/misure_testi.h"
#include "plotting/tacche.h"

namespace finestra_analisi {

// One axis of the return-loss plot as drawn: its range, where its ticks
// stand and what they read.
struct AsseGrafico {
    QString Titolo;
    bool Visibile = true;
    double Minimo = 0, Massimo = 1;
    double Passo = 1, Prima = 0;  // a tick at Prima and at every Passo after it, up to Massimo
    std::vector<double> Valori{};
    QStringList Etichette{};  // one a tick; none while nothing is drawn against the axis
    bool operator==(const AsseGrafico&) const = default;
};

// The axis over minimo … massimo ticked at t, labelled or not.
AsseGrafico Asse(const QString& titolo, double minimo, double massimo, const grafica::Tacche& t, bool etichette);

// A legend entry: a square of its curve's colour and its name.
struct VoceGrafico {
    QString Nome;
    QColor Colore;
    bool Mostrata;
    bool operator==(const VoceGrafico&) const = default;
};

// A text where the plot writes it; a vertical one reads upward.
struct TestoPosato {
    QString Testo;
    QRectF Rettangolo;
    bool Grassetto;
    bool Verticale;
    bool operator==(const TestoPosato&) const = default;
};

// Everything of the plot that stands while its curves and marks change.
struct DisposizionePerdita {
    QRectF Area;  // the plot area, on whole pixels
    AsseGrafico F, Db, Il;
    std::vector<TestoPosato> Testi;
    std::vector<std::pair<QRectF, QColor>> Quadretti;  // the legend's squares
    std::vector<QLineF> Griglia;
    std::vector<QLineF> LineeAssi;
    bool operator==(const DisposizionePerdita&) const = default;
};

// The plot laid out in dimensione: the return loss's axis at the left, the
// insertion loss's at the right when shown, the frequency's below, the
// legend beside them at the right, as wide as its widest entry, shown or
// not, so that an entry coming or going moves nothing. The frequency axis
// is asked for once the area's width is known, to tick as the width allows.
DisposizionePerdita DisponiPerdita(QSizeF dimensione, MisureTesti& misure, const AsseGrafico& db,
                                   const AsseGrafico& il, const std::function<AsseGrafico(double larghezza)>& f,
                                   const std::vector<VoceGrafico>& voci);

}  // namespace finestra_analisi
