#include "analysis_window/impaginazione_riga.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>

#include "analysis_window/recente.h"

namespace finestra_analisi {

namespace {

// A window's lines at the widths they take as it settles, and a few besides.
constexpr std::size_t ImpaginazioniRicordate = 48;

// One line as QPainter::drawText lays it out, so that a paint from the cache
// looks as one that lays the text out afresh.
LineaImpaginata LineaPropria(const QString& testo, const QFont& carattere)
{
    QString unaRiga = testo;
    for (const QChar spazio : {QLatin1Char('\n'), QLatin1Char('\r'), QLatin1Char('\t')}) {
        unaRiga.replace(spazio, QLatin1Char(' '));
    }
    auto impaginazione = std::make_shared<QTextLayout>(unaRiga, carattere);
    impaginazione->setCacheEnabled(true);
    QTextOption opzioni;
    opzioni.setTextDirection(Qt::LeftToRight);
    opzioni.setAlignment(Qt::AlignLeft);
    impaginazione->setTextOption(opzioni);
    impaginazione->beginLayout();
    QTextLine linea = impaginazione->createLine();
    QSizeF misura;
    if (linea.isValid()) {
        linea.setLineWidth(0x01000000);
        linea.setPosition(QPointF(0, 0));
        misura = {linea.naturalTextWidth(), linea.height()};
    }
    impaginazione->endLayout();
    return {std::move(impaginazione), 0, misura};
}

struct ChiaveImpaginazione {
    QString Testo;
    QString Carattere;
    int Larghezza, Righe;
    bool operator==(const ChiaveImpaginazione&) const = default;
};

struct ImpaginazioneNota {
    ChiaveImpaginazione Chiave;
    std::shared_ptr<const Impaginazione> Fatta;
};

}  // namespace

Impaginazione Impagina(const QString& testo, const QFont& carattere, int larghezza, int righe)
{
    Impaginazione fatta;
    if (testo.isEmpty() || larghezza <= 0) {
        return fatta;
    }
    auto intero = std::make_shared<QTextLayout>(testo, carattere);
    intero->setCacheEnabled(true);  // drawn from what was shaped here
    QTextOption opzioni;
    opzioni.setWrapMode(QTextOption::WordWrap);
    intero->setTextOption(opzioni);
    // Its lines are drawn as they are where a line alone would look the
    // same: no tab or line break, and no space to trim at the start.
    const bool soloSpazi = std::none_of(testo.begin(), testo.end(), [](QChar c) {
        return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    });
    const QFontMetrics misure(carattere);
    intero->beginLayout();
    for (int n = 0; n < righe; ++n) {
        QTextLine linea = intero->createLine();
        if (!linea.isValid()) {
            break;
        }
        linea.setLineWidth(larghezza);
        const bool ultima = n == righe - 1;
        const int fine = linea.textStart() + linea.textLength();
        if (ultima && !testo.mid(fine).trimmed().isEmpty()) {
            // The rest of the text on the last line, cut short.
            fatta.Linee.push_back(LineaPropria(
                misure.elidedText(testo.mid(linea.textStart()).simplified(), Qt::ElideRight, larghezza), carattere));
            fatta.Troncata = true;
        } else if (soloSpazi && !testo.at(linea.textStart()).isSpace()) {
            fatta.Linee.push_back({intero, n, {linea.naturalTextWidth(), linea.height()}});
        } else {
            fatta.Linee.push_back(LineaPropria(testo.mid(linea.textStart(), linea.textLength()).trimmed(), carattere));
        }
    }
    intero->endLayout();
    return fatta;
}

std::shared_ptr<const Impaginazione> ImpaginazioneCondivisa(const QString& testo, const QFont& carattere,
                                                            int larghezza, int righe)
{
    static std::vector<ImpaginazioneNota> note;  // the newest last
    const ChiaveImpaginazione chiave{testo, carattere.key(), larghezza, righe};
    return Recente(
               note, ImpaginazioniRicordate, [&chiave](const ImpaginazioneNota& n) { return n.Chiave == chiave; },
               [&] {
                   return ImpaginazioneNota{
                       chiave, std::make_shared<const Impaginazione>(Impagina(testo, carattere, larghezza, righe))};
               })
        .Fatta;
}

}  // namespace finestra_analisi
