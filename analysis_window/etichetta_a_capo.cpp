/*
 * Answers a wrapped label's height from a short list of widths already measured, and asks QLabel
 * only for a new width. The list holds for one text and one look: heightForWidth empties it when
 * the text differs, event when the font, style or contents rectangle changes.
 */
#include "analysis_window/etichetta_a_capo.h"

#include <QEvent>

#include <algorithm>
#include <vector>

namespace finestra_analisi {

namespace {

// A layout asks for a few widths in turn: the ones it tries as it settles.
constexpr std::size_t LarghezzeRicordate = 4;

}  // namespace

EtichettaACapo::EtichettaACapo(QWidget* genitore) : EtichettaCondivisa(genitore)
{
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setWordWrap(true);
}

int EtichettaACapo::heightForWidth(int larghezza) const
{
    // QLabel's setText is not virtual, so a new text is noticed here.
    if (text() != misurato_) {
        misurato_ = text();
        altezze_.clear();
    }
    const auto noto = std::find_if(altezze_.begin(), altezze_.end(),
                                   [larghezza](const auto& misura) { return misura.first == larghezza; });
    if (noto != altezze_.end()) {
        return noto->second;
    }
    const int altezza = QLabel::heightForWidth(larghezza);
    // The oldest measure goes: after 100, 200, 300 and 400, asking 500 drops 100.
    if (altezze_.size() == LarghezzeRicordate) {
        altezze_.erase(altezze_.begin());
    }
    altezze_.emplace_back(larghezza, altezza);
    return altezza;
}

bool EtichettaACapo::event(QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        altezze_.clear();
        break;
    default:
        break;
    }
    return QLabel::event(evento);
}

}  // namespace finestra_analisi
