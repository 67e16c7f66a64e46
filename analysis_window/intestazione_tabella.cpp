/*
 * Answers a header's size queries from stored measurements, going back to QHeaderView when a
 * section's title, font or style has changed. The store is mutable because the size query is
 * const.
 */
#include "analysis_window/intestazione_tabella.h"

#include <QAbstractItemModel>
#include <QVariant>

namespace finestra_analisi {

IntestazioneTabella::IntestazioneTabella(Qt::Orientation orientamento, QWidget* genitore)
    : QHeaderView(orientamento, genitore)
{
}

QSize IntestazioneTabella::sectionSizeFromContents(int sezione) const
{
    const QAbstractItemModel* dati = model();
    // An icon or sort indicator affects the size but is not part of the stored key, so these cases
    // bypass the store.
    if (dati == nullptr || sezione < 0 || isSortIndicatorShown() ||
        dati->headerData(sezione, orientation(), Qt::DecorationRole).isValid()) {
        return QHeaderView::sectionSizeFromContents(sezione);
    }
    const QString testo = dati->headerData(sezione, orientation(), Qt::DisplayRole).toString();
    const QVariant proprio = dati->headerData(sezione, orientation(), Qt::FontRole);
    const QFont carattere = proprio.isValid() ? qvariant_cast<QFont>(proprio) : font();
    const QStyle* stile = style();
    // Asking for section 4 first makes five entries; their null style matches no real one, so each
    // is measured on first use.
    if (misure_.size() <= static_cast<std::size_t>(sezione)) {
        misure_.resize(static_cast<std::size_t>(sezione) + 1);
    }
    Misura& misura = misure_[static_cast<std::size_t>(sezione)];
    if (misura.stile != stile || misura.testo != testo || misura.carattere != carattere) {
        misura = {testo, carattere, stile, QHeaderView::sectionSizeFromContents(sezione)};
    }
    return misura.ingombro;
}

}  // namespace finestra_analisi
