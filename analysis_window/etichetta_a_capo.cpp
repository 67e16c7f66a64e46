#include "analysis_window/etichetta_a_capo.h"

#include <QEvent>
#include <QMargins>

#include <algorithm>
#include <vector>

#include "analysis_window/recente.h"

namespace finestra_analisi {

namespace {

// A layout asks for a few widths in turn: the ones it tries as it settles.
constexpr std::size_t LarghezzeRicordate = 4;
// A window's placeholders and a few texts besides.
constexpr std::size_t SuggerimentiRicordati = 32;

// Everything a plain label's two size hints follow.
struct ChiaveSuggerimenti {
    QString Testo;
    QString Carattere;
    int Formato, Interazione, Allineamento, Direzione, Margine, Rientro, LarghezzaMassima, Dpi;
    bool ACapo, ConCompagno;  // with a buddy, an ampersand marks a shortcut
    QMargins Margini;  // the frame's too
    bool operator==(const ChiaveSuggerimenti&) const = default;
};

struct Suggerimenti {
    ChiaveSuggerimenti Chiave;
    QSize Ideale, Minimo;
};

ChiaveSuggerimenti ChiaveDi(const QLabel& etichetta)
{
    return {etichetta.text(),
            etichetta.font().key(),
            static_cast<int>(etichetta.textFormat()),
            static_cast<int>(etichetta.textInteractionFlags()),
            static_cast<int>(etichetta.alignment()),
            static_cast<int>(etichetta.layoutDirection()),
            etichetta.margin(),
            etichetta.indent(),
            etichetta.maximumWidth(),
            etichetta.logicalDpiY(),
            etichetta.wordWrap(),
            etichetta.buddy() != nullptr,
            etichetta.contentsMargins()};
}

// The hints of a label with these settings, as the first such label measured them.
Suggerimenti SuggerimentiDi(const QLabel& etichetta)
{
    static std::vector<Suggerimenti> noti;  // the newest last
    etichetta.ensurePolished();  // its font and margins as they will be
    const ChiaveSuggerimenti chiave = ChiaveDi(etichetta);
    return Recente(
        noti, SuggerimentiRicordati, [&chiave](const Suggerimenti& s) { return s.Chiave == chiave; },
        [&] { return Suggerimenti{chiave, etichetta.QLabel::sizeHint(), etichetta.QLabel::minimumSizeHint()}; });
}

}  // namespace

EtichettaACapo::EtichettaACapo(QWidget* genitore) : QLabel(genitore)
{
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setWordWrap(true);
}

int EtichettaACapo::heightForWidth(int larghezza) const
{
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
    if (altezze_.size() == LarghezzeRicordate) {
        altezze_.erase(altezze_.begin());
    }
    altezze_.emplace_back(larghezza, altezza);
    return altezza;
}

QSize EtichettaACapo::sizeHint() const
{
    return SuggerimentiDi(*this).Ideale;
}

QSize EtichettaACapo::minimumSizeHint() const
{
    return SuggerimentiDi(*this).Minimo;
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
