// The lossy parts' fields read without the window, for the exports: the
// same verdict as the lossy tab gives the same texts.
#include <gtest/gtest.h>

#include <QString>

#include <ostream>
#include <string>

#include "../analysis/progetto.h"
#include "analysis_window/impostazioni_campi.h"
#include "analysis_window/riquadro_perdite.h"

namespace {

// One row of texts and what both readers must make of it. The parts and the power are compared
// only when the sentence is empty, so the rows at fault leave them at {} and 0.
struct Caso {
    const char* nome;
    finestra_analisi::TestiPerdite testi;
    const char* frase;  // "" when every field is valid
    analisi::Perdite parti;
    double potenza;
};

// GoogleTest finds this beside the type and names the case in its messages, instead of dumping the
// bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class PerditeDaTesti : public testing::TestWithParam<Caso> {};

TEST_P(PerditeDaTesti, ReadsAsTheLossyTabDoes)
{
    const Caso& c = GetParam();
    const finestra_analisi::LetturaPerdite letta = finestra_analisi::PerditeDaTesti(c.testi);
    EXPECT_EQ(letta.Frase, c.frase);
    // Made a std::string to look at the characters; comparing the bare pointer with "" would
    // compare addresses.
    if (std::string(c.frase).empty()) {
        // Fatal, since the lines below dereference the values.
        ASSERT_TRUE(letta.Valori);
        // Exact equality: "45,5" must give the same double as the literal 45.5.
        EXPECT_EQ(letta.Valori->Parti.QL1, c.parti.QL1);
        EXPECT_EQ(letta.Valori->Parti.QC, c.parti.QC);
        EXPECT_EQ(letta.Valori->Parti.QTrimmer, c.parti.QTrimmer);
        EXPECT_EQ(letta.Valori->Potenza, c.potenza);
    } else {
        EXPECT_FALSE(letta.Valori);
    }

    // The tab itself, given the same texts, says the same.
    finestra_analisi::RiquadroPerdite riquadro;
    riquadro.Mostra(progetto::Predefinita());
    // The fields are filled by position, in the order Q of L1, of C, of the trimmers, then power.
    riquadro.ImpostaTestiCampi({QString::fromStdString(c.testi.QL1), QString::fromStdString(c.testi.QC),
                                QString::fromStdString(c.testi.QTrimmer), QString::fromStdString(c.testi.Potenza)});
    EXPECT_EQ(riquadro.Frase(), QString::fromUtf8(c.frase));
}

// In FirstFaultSpeaks both the Q of C and the power are 0, and the sentence is about the Q: the
// fields are judged in their order and the first fault wins. 1E400 is past the largest double,
// about 1.8E308, so it gets its own sentence and not the one about the range. The last argument
// makes each test's name from nome, which must therefore be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Casi, PerditeDaTesti,
    testing::Values(
        Caso{"Defaults", {"100", "500", "300", "1"}, "", {100, 500, 300}, 1},
        Caso{"CommaAndENotation", {"45,5", "1E6", "1", "2.5E-3"}, "", {45.5, 1E6, 1}, 2.5E-3},
        Caso{"QBelowOne", {"0.99", "500", "300", "1"}, "Il Q di L1 deve essere di almeno 1 e al massimo 1E6", {}, 0},
        Caso{"QAboveAMillion", {"100", "1000001", "300", "1"}, "Il Q di C deve essere di almeno 1 e al massimo 1E6",
             {}, 0},
        Caso{"EmptyTrimmer", {"100", "500", "", "1"}, "Hai dimenticato di scrivere il Q dei trimmer", {}, 0},
        Caso{"NoPower", {"100", "500", "300", "0"}, "La potenza deve essere maggiore di 0 W e al massimo 1E6 W", {}, 0},
        Caso{"PowerTooLarge", {"100", "500", "300", "1E400"}, "Potenza [W]: il numero scritto \u00E8 troppo grande",
             {}, 0},
        Caso{"NotANumber", {"cento", "500", "300", "1"},
             "Errore di inserimento dati per il Q di L1. Puoi scrivere soltanto numeri razionali, con la virgola o il "
             "punto come separatore decimale, anche in forma esponenziale. Ad es: 1,23 , 1E-5 , 5E3",
             {}, 0},
        Caso{"FirstFaultSpeaks", {"100", "0", "300", "0"}, "Il Q di C deve essere di almeno 1 e al massimo 1E6", {},
             0}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

}  // namespace
