#include "analysis_window/misure_testi.h"

#include <algorithm>
#include <cmath>

namespace finestra_analisi {

QFont Carattere(const QFont& base, Scrittura scrittura)
{
    QFont carattere = base;
    if (scrittura == Scrittura::Piccola) {
        if (base.pointSizeF() > 0) {
            carattere.setPointSizeF(base.pointSizeF() * 0.85);
        } else {
            carattere.setPixelSize(std::max(1, static_cast<int>(std::lround(base.pixelSize() * 0.85))));
        }
    }
    if (scrittura == Scrittura::Grassetto) {
        carattere.setBold(true);
    }
    return carattere;
}

MisureTesti::MisureTesti(const QFont& base)
    : base_(base),
      misure_{QFontMetricsF(Carattere(base, Scrittura::Normale)), QFontMetricsF(Carattere(base, Scrittura::Piccola)),
              QFontMetricsF(Carattere(base, Scrittura::Grassetto)), QFontMetricsF(Carattere(base, Scrittura::Valore))}
{
}

double MisureTesti::Larghezza(const QString& testo, Scrittura modo)
{
    QHash<QString, double>& larghezze = larghezze_[Indice(modo)];
    if (const auto trovata = larghezze.constFind(testo); trovata != larghezze.cend()) {
        return *trovata;
    }
    // Each design brings a few new frequencies: a bound keeps a long session small.
    constexpr qsizetype Massimo = 512;
    if (larghezze.size() >= Massimo) {
        larghezze.clear();
    }
    const double larghezza = misure_[Indice(modo)].horizontalAdvance(testo);
    larghezze.insert(testo, larghezza);
    return larghezza;
}

}  // namespace finestra_analisi
