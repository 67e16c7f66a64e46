#include "window/caratteri.h"

#include <QStringList>

namespace finestra_principale::caratteri {

namespace {

const QString MsSansSerif = QStringLiteral("MS Sans Serif");
const QString Symbol = QStringLiteral("Symbol");
const QString Stretta = QStringLiteral("Liberation Sans Narrow");

QFont Carattere(const QString& famiglia, double punti, bool grassetto)
{
    QFont carattere(famiglia);
    carattere.setPointSizeF(punti);
    carattere.setBold(grassetto);
    carattere.setStyleHint(QFont::SansSerif);
    return carattere;
}

}  // namespace

void RegistraSostituti()
{
    const QStringList sansSerif{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(MsSansSerif, sansSerif);
    // The text is a Unicode omega, so any of these faces shows it.
    QFont::insertSubstitutions(Symbol, sansSerif);
    QFont::insertSubstitutions(Stretta, {QStringLiteral("Arial Narrow"), QStringLiteral("DejaVu Sans Condensed")});
}

// Small enough for the longest explanations to keep to their one line, as laid out.
QFont Finestra() { return Carattere(MsSansSerif, 7.5, false); }

// The contact address has no blank to wrap at, and must fit its box whole.
QFont Contatto() { return Carattere(Stretta, 7.5, false); }

QFont Campi() { return Carattere(MsSansSerif, 8.25, true); }

QFont Ohm() { return Carattere(Symbol, 9, true); }

QFont Intestazione() { return Carattere(MsSansSerif, 9.75, true); }

}  // namespace finestra_principale::caratteri
