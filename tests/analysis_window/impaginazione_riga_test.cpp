// A text line's layout, shared by every line: never another text's, font's, width's or line count's.
#include <gtest/gtest.h>

#include <QFont>
#include <QTextLayout>

#include <functional>
#include <ostream>
#include <string>

#include "analysis_window/impaginazione_riga.h"

namespace {

using finestra_analisi::Impagina;
using finestra_analisi::ImpaginazioneCondivisa;
using finestra_analisi::Impaginazione;

// What a layout paints: each line's text and room, and whether it was cut short.
struct Dipinto {
    std::vector<std::pair<QString, QSizeF>> linee;
    bool troncata;
    bool operator==(const Dipinto&) const = default;
};

Dipinto DipintoDi(const Impaginazione& fatta)
{
    Dipinto d{{}, fatta.Troncata};
    for (const auto& linea : fatta.Linee) {
        const QTextLine riga = linea.Testo->lineAt(linea.Riga);
        d.linee.emplace_back(linea.Testo->text().mid(riga.textStart(), riga.textLength()), linea.Misura);
    }
    return d;
}

void PrintTo(const Dipinto& d, std::ostream* uscita)
{
    for (const auto& [testo, misura] : d.linee) {
        *uscita << '"' << testo.toStdString() << "\" " << misura.width() << 'x' << misura.height() << "; ";
    }
    *uscita << (d.troncata ? "cut short" : "whole");
}

struct Richiesta {
    QString testo;
    QFont carattere;
    int larghezza, righe;
};

Richiesta Base()
{
    return {QStringLiteral("Errore di inserimento dati per la tolleranza di L1 e C in percento. Puoi scrivere "
                           "soltanto numeri con il punto o la virgola come separatore decimale."),
            QFont(), 300, 2};
}

struct Variazione {
    const char* nome;
    std::function<void(Richiesta&)> applica;
};

void PrintTo(const Variazione& v, std::ostream* uscita) { *uscita << v.nome; }

class Condivisa : public testing::TestWithParam<Variazione> {};

// A line laid out after another that differs from it in one input is laid
// out as it would be alone, never as the first one was.
TEST_P(Condivisa, IsTheLayoutOfItsOwnInputs)
{
    const Richiesta prima = Base();
    const auto primaFatta = ImpaginazioneCondivisa(prima.testo, prima.carattere, prima.larghezza, prima.righe);

    Richiesta seconda = Base();
    GetParam().applica(seconda);
    const Dipinto atteso = DipintoDi(Impagina(seconda.testo, seconda.carattere, seconda.larghezza, seconda.righe));
    // The case changes the layout, or it shows nothing.
    ASSERT_NE(atteso, DipintoDi(*primaFatta));
    const auto secondaFatta =
        ImpaginazioneCondivisa(seconda.testo, seconda.carattere, seconda.larghezza, seconda.righe);
    EXPECT_EQ(DipintoDi(*secondaFatta), atteso);
    // And the first, asked again, is the one laid out before.
    EXPECT_EQ(ImpaginazioneCondivisa(prima.testo, prima.carattere, prima.larghezza, prima.righe), primaFatta);
    EXPECT_EQ(DipintoDi(*primaFatta), DipintoDi(Impagina(prima.testo, prima.carattere, prima.larghezza, prima.righe)));
}

QFont Grassetto()
{
    QFont carattere;
    carattere.setBold(true);
    return carattere;
}

INSTANTIATE_TEST_SUITE_P(
    Impaginazione, Condivisa,
    testing::Values(Variazione{"Testo", [](Richiesta& r) { r.testo = QStringLiteral("Nessun adattamento"); }},
                    Variazione{"Carattere", [](Richiesta& r) { r.carattere = Grassetto(); }},
                    Variazione{"Larghezza", [](Richiesta& r) { r.larghezza = 160; }},
                    Variazione{"UnaRiga", [](Richiesta& r) { r.righe = 1; }},
                    Variazione{"TreRighe", [](Richiesta& r) { r.righe = 3; }}),
    [](const testing::TestParamInfo<Variazione>& info) { return std::string(info.param.nome); });

// What does not fit in the lines ends in "…"; what does is laid out whole.
TEST(Impagina, CutsShortOnlyWhatDoesNotFit)
{
    const Richiesta r = Base();
    const Impaginazione stretta = Impagina(r.testo, r.carattere, 120, 2);
    EXPECT_TRUE(stretta.Troncata);
    ASSERT_EQ(stretta.Linee.size(), 2u);
    EXPECT_TRUE(DipintoDi(stretta).linee.back().first.endsWith(QChar(0x2026)));

    const Impaginazione larga = Impagina(r.testo, r.carattere, 4000, 2);
    EXPECT_FALSE(larga.Troncata);
    ASSERT_EQ(larga.Linee.size(), 1u);
    EXPECT_EQ(DipintoDi(larga).linee.front().first, r.testo);

    EXPECT_TRUE(Impagina(QString(), r.carattere, 300, 2).Linee.empty());
    EXPECT_TRUE(Impagina(r.testo, r.carattere, 0, 2).Linee.empty());
}

}  // namespace
