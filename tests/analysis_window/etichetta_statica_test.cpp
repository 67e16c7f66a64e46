// A label drawn from a layout made once per text: it must look and measure
// as the plain label it stands for.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QString>

#include <ostream>

#include "analysis_window/etichetta_statica.h"

namespace {

struct Caso {
    const char* nome;
    const char* testo;
    Qt::Alignment allineamento;
    QSize dimensione;
    bool abilitata;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class EtichettaStatica : public testing::TestWithParam<Caso> {};

TEST_P(EtichettaStatica, DrawsAndMeasuresAsAPlainLabel)
{
    const Caso& c = GetParam();
    QLabel attesa;
    attesa.setTextFormat(Qt::PlainText);
    finestra_analisi::EtichettaStatica vista;
    for (QLabel* etichetta : {&attesa, static_cast<QLabel*>(&vista)}) {
        etichetta->setAlignment(c.allineamento);
        etichetta->setEnabled(c.abilitata);
    }
    // Each written over a longer text first, and measured with it, as a
    // layout would: nothing of it may stay.
    const QString prima = QStringLiteral("-8.888E-888 e una riga ben pi\u00F9 lunga di questa");
    attesa.setText(prima);
    attesa.setText(QString::fromUtf8(c.testo));
    vista.Scrivi(prima);
    ASSERT_GT(vista.sizeHint().width(), 0);
    vista.Scrivi(QString::fromUtf8(c.testo));
    EXPECT_EQ(vista.text(), attesa.text());
    EXPECT_EQ(vista.accessibleDescription(), attesa.text());
    EXPECT_EQ(vista.sizeHint(), attesa.sizeHint());
    EXPECT_EQ(vista.minimumSizeHint(), attesa.minimumSizeHint());
    const QSize dimensione = c.dimensione.isValid() ? c.dimensione : attesa.sizeHint();
    attesa.resize(dimensione);
    vista.resize(dimensione);
    EXPECT_EQ(vista.grab().toImage(), attesa.grab().toImage());

    // A larger font, after all that: measured again in it.
    QFont grande = attesa.font();
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    attesa.setFont(grande);
    vista.setFont(grande);
    EXPECT_EQ(vista.sizeHint(), attesa.sizeHint());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, EtichettaStatica,
    testing::Values(Caso{"AsWideAsItsText", "Q caricato con C1', C2': 5.113", Qt::AlignLeft | Qt::AlignVCenter, {}, true},
                    Caso{"RightInACell", "0.005428", Qt::AlignRight | Qt::AlignVCenter, {90, 22}, true},
                    Caso{"LeftInAWideRow", "Banda a \u22123 dB con C1', C2': da 420.5 a 512.4 MHz",
                         Qt::AlignLeft | Qt::AlignVCenter, {500, 30}, true},
                    Caso{"CentredInACell", "\u2014", Qt::AlignHCenter | Qt::AlignVCenter, {90, 22}, true},
                    Caso{"Disabled", "Sollecitazioni con C1', C2'", Qt::AlignLeft | Qt::AlignVCenter, {300, 20}, false},
                    Caso{"Empty", "", Qt::AlignRight | Qt::AlignVCenter, {90, 22}, true}),
    [](const testing::TestParamInfo<Caso>& info) { return info.param.nome; });

}  // namespace
