#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QString>

#include <array>
#include <cstddef>
#include <memory>

namespace finestra_analisi {

// How a label is written.
enum class Scrittura {
    Normale,
    Piccola,    // the ends of the Smith chart's locus
    Grassetto,  // a marker's number, an axis title
    Valore,     // a grid value, without a background
};

QFont Carattere(const QFont& base, Scrittura scrittura);

// How wide texts are in a plot's fonts, and how they are laid out,
// remembered from one layout to the next: most labels come back unchanged,
// and shaping a text is most of what a layout and a paint cost.
class MisureTesti {
public:
    explicit MisureTesti(const QFont& base);

    const QFont& Base() const { return base_; }
    const QFontMetricsF& Misure(Scrittura modo) const { return misure_[Indice(modo)]; }
    double Larghezza(const QString& testo, Scrittura modo = Scrittura::Normale);
    // The text laid out once in its font, to be drawn with that font set.
    const QStaticText& Statico(const QString& testo, Scrittura modo);

private:
    static std::size_t Indice(Scrittura modo) { return static_cast<std::size_t>(modo); }

    QFont base_;
    std::array<QFontMetricsF, 4> misure_;
    std::array<QHash<QString, double>, 4> larghezze_;
    std::array<QHash<QString, QStaticText>, 4> statici_;
};

// The measures of a base font, shared by every plot, chart and table that
// writes in it: a window opened again finds its texts already laid out.
std::shared_ptr<MisureTesti> MisureCondivise(const QFont& base);

}  // namespace finestra_analisi
