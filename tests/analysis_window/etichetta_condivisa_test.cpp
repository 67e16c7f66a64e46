// Labels that share their size hints: never another label's.
#include <gtest/gtest.h>

#include <QFont>
#include <QLineEdit>

#include <functional>

#include "analysis_window/etichetta_condivisa.h"

namespace {

using finestra_analisi::EtichettaCondivisa;

const QString Breve = QStringLiteral("Nessun file");
const QString Lunga = QStringLiteral(
    "Nessuna misura: si importa l'ingresso della rete costruita (S11), con le frequenze del progetto e oltre");

// A setting that changes a label's size hints, as a test case; the
// line edit is there to be a label's buddy.
struct Variazione {
    const char* nome;
    std::function<void(QLabel&, QWidget& compagno)> applica;
};

// A long plain text, with a word of ampersands that a label with a buddy
// shows halved, and markup that shows as such.
const QString Marcato = Lunga + QStringLiteral(" &&&&&&&&&&&&&&&&&&&&&&&& <b>grassetto</b>");

void Base(QLabel& etichetta)
{
    etichetta.setWordWrap(true);
    etichetta.setTextInteractionFlags(Qt::NoTextInteraction);
    etichetta.setTextFormat(Qt::PlainText);
    etichetta.setText(Marcato);
}

class SuggerimentiCondivisi : public testing::TestWithParam<Variazione> {};

// Two labels measured one after the other, the second differing from the
// first in one setting: it has the hints a plain label with its settings has,
// never the first one's.
TEST_P(SuggerimentiCondivisi, AreThoseOfAPlainLabelWithTheSameSettings)
{
    QLineEdit compagno;
    EtichettaCondivisa prima;
    Base(prima);
    const QSize primaIdeale = prima.sizeHint();
    const QSize primaMinima = prima.minimumSizeHint();

    EtichettaCondivisa seconda;
    QLabel semplice;
    for (QLabel* etichetta : {static_cast<QLabel*>(&seconda), &semplice}) {
        Base(*etichetta);
        GetParam().applica(*etichetta, compagno);
    }
    // The case changes what a label asks for, or it shows nothing.
    ASSERT_NE(std::pair(semplice.sizeHint(), semplice.minimumSizeHint()), std::pair(primaIdeale, primaMinima));
    EXPECT_EQ(seconda.sizeHint(), semplice.sizeHint());
    EXPECT_EQ(seconda.minimumSizeHint(), semplice.minimumSizeHint());
    // And the first label, asked again, still has its own.
    EXPECT_EQ(prima.sizeHint(), primaIdeale);
    EXPECT_EQ(prima.minimumSizeHint(), primaMinima);
}

QFont Grande()
{
    QFont carattere;
    carattere.setPointSizeF(carattere.pointSizeF() * 2);
    return carattere;
}

INSTANTIATE_TEST_SUITE_P(
    Etichette, SuggerimentiCondivisi,
    testing::Values(
        Variazione{"Testo", [](QLabel& e, QWidget&) { e.setText(Breve); }},
        Variazione{"Carattere", [](QLabel& e, QWidget&) { e.setFont(Grande()); }},
        Variazione{"Margine", [](QLabel& e, QWidget&) { e.setMargin(9); }},
        Variazione{"Rientro", [](QLabel& e, QWidget&) { e.setIndent(30); }},
        Variazione{"MarginiContenuto", [](QLabel& e, QWidget&) { e.setContentsMargins(20, 0, 0, 7); }},
        Variazione{"Cornice",
                   [](QLabel& e, QWidget&) {
                       e.setFrameStyle(QFrame::Box | QFrame::Plain);
                       e.setLineWidth(4);
                   }},
        Variazione{"LarghezzaMassima", [](QLabel& e, QWidget&) { e.setMaximumWidth(150); }},
        Variazione{"SenzaACapo", [](QLabel& e, QWidget&) { e.setWordWrap(false); }},
        Variazione{"Formato", [](QLabel& e, QWidget&) { e.setTextFormat(Qt::RichText); }},
        Variazione{"Selezionabile", [](QLabel& e, QWidget&) { e.setTextInteractionFlags(Qt::TextSelectableByMouse); }},
        Variazione{"Compagno", [](QLabel& e, QWidget& compagno) { e.setBuddy(&compagno); }}),
    [](const testing::TestParamInfo<Variazione>& info) { return std::string(info.param.nome); });

}  // namespace
