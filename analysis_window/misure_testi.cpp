/*
 * Derives a font for each Scrittura from one base font and remembers text widths and prepared
 * layouts in it. MisureCondivise hands out one MisureTesti per base font, and Larghezza and
 * Statico search the table of the requested Scrittura before working a text out.
 */
#include "analysis_window/misure_testi.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis_window/recente.h"

namespace finestra_analisi {

namespace {

// Each design brings a few new frequencies: a bound keeps a long session small.
constexpr qsizetype Massimo = 512;
// The window's font and a few more, as a change of font or scale brings.
constexpr std::size_t BasiCondivise = 4;

}  // namespace

QFont Carattere(const QFont& base, Scrittura scrittura)
{
    QFont carattere = base;
    if (scrittura == Scrittura::Piccola) {
        // A font set in pixels reports a negative point size, so its pixel size is scaled instead:
        // 13 px gives 11.05, rounded to 11. The floor of 1 keeps the size valid.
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

// The metrics must stand in the order of Scrittura's enumerators, because Indice uses the
// enumerator's value as the array index.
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
    // A full table is emptied whole before the insertion, so it never exceeds 512 entries.
    if (larghezze.size() >= Massimo) {
        larghezze.clear();
    }
    const double larghezza = misure_[Indice(modo)].horizontalAdvance(testo);
    larghezze.insert(testo, larghezza);
    return larghezza;
}

const QStaticText& MisureTesti::Statico(const QString& testo, Scrittura modo)
{
    QHash<QString, QStaticText>& statici = statici_[Indice(modo)];
    if (const auto trovato = statici.constFind(testo); trovato != statici.cend()) {
        return *trovato;
    }
    // Clearing or inserting can invalidate references returned earlier for this Scrittura, so use
    // one before asking for the next.
    if (statici.size() >= Massimo) {
        statici.clear();
    }
    QStaticText statico(testo);
    statico.setTextFormat(Qt::PlainText);
    statico.setPerformanceHint(QStaticText::AggressiveCaching);
    // Prepared with the font the painter will have set; a different one would force a new layout
    // when drawn.
    statico.prepare(QTransform(), Carattere(base_, modo));
    return *statici.insert(testo, statico);
}

std::shared_ptr<MisureTesti> MisureCondivise(const QFont& base)
{
    static std::vector<std::shared_ptr<MisureTesti>> condivise;  // the newest last
    // One dropped stays alive wherever it is in use.
    return Recente(
        condivise, BasiCondivise, [&base](const auto& misure) { return misure->Base() == base; },
        [&base] { return std::make_shared<MisureTesti>(base); });
}

}  // namespace finestra_analisi
