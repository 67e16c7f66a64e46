// A wrapped label that remembers its heights: never one of a text or font it no longer has.
#include <gtest/gtest.h>

#include <QFont>

#include "analysis_window/etichetta_a_capo.h"

namespace {

using finestra_analisi::EtichettaACapo;

const QString Breve = QStringLiteral("Nessun file");
const QString Lunga = QStringLiteral(
    "Nessuna misura: si importa l'ingresso della rete costruita (S11), con le frequenze del progetto e oltre");

// The reference height: a label made for this one question has nothing remembered from another
// text or font.
int AltezzaNuova(const QString& testo, int larghezza, const QFont& carattere)
{
    EtichettaACapo nuova;
    nuova.setFont(carattere);
    nuova.setText(testo);
    return nuova.heightForWidth(larghezza);
}

TEST(EtichettaACapo, HeightsFollowTheTextAndTheFont)
{
    EtichettaACapo etichetta;
    const QFont normale = etichetta.font();
    QFont grande = normale;
    grande.setPointSizeF(normale.pointSizeF() * 2);
    etichetta.setText(Breve);
    const int breve = etichetta.heightForWidth(120);
    EXPECT_EQ(breve, AltezzaNuova(Breve, 120, normale));

    etichetta.setText(Lunga);
    EXPECT_EQ(etichetta.heightForWidth(120), AltezzaNuova(Lunga, 120, normale));
    // The same width asked a second time, so a height given from memory is compared here as well.
    EXPECT_GT(etichetta.heightForWidth(120), breve);  // more lines at the same width
    EXPECT_EQ(etichetta.heightForWidth(600), AltezzaNuova(Lunga, 600, normale));

    etichetta.setFont(grande);
    EXPECT_EQ(etichetta.heightForWidth(120), AltezzaNuova(Lunga, 120, grande));

    // The short text was already measured at 120, but in the normal font. A height kept by text
    // and width alone would come back here and be too small.
    etichetta.setText(Breve);
    EXPECT_EQ(etichetta.heightForWidth(120), AltezzaNuova(Breve, 120, grande));
}

}  // namespace
