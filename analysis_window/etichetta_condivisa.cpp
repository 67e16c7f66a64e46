#include "analysis_window/etichetta_condivisa.h"

#include <QMargins>

#include <vector>

#include "analysis_window/recente.h"

namespace finestra_analisi {

namespace {

// A window's captions and placeholders, and a few texts besides.
constexpr std::size_t SuggerimentiRicordati = 48;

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

EtichettaCondivisa::EtichettaCondivisa(QWidget* genitore) : QLabel(genitore) {}

EtichettaCondivisa::EtichettaCondivisa(const QString& testo, QWidget* genitore) : QLabel(testo, genitore) {}

QSize EtichettaCondivisa::sizeHint() const
{
    return SuggerimentiDi(*this).Ideale;
}

QSize EtichettaCondivisa::minimumSizeHint() const
{
    return SuggerimentiDi(*this).Minimo;
}

}  // namespace finestra_analisi
