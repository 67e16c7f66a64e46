// The window's fields as a project holds them, and the same fields read
// without the window, as the command line's exports read them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <ostream>
#include <string>

#include "../analysis/progetto.h"
#include "../controlli.h"
#include "analysis_window/finestra_analisi.h"
#include "analysis_window/impostazioni_campi.h"

namespace {

// Tests pair Nomi[i] with attesi[i], so their lists must keep this order: FMin, FMax, Vswr,
// Dispersione, Tolleranza. CampoQL1 is not here and needs its own check.
const char* const Nomi[] = {"CampoFMin", "CampoFMax", "CampoVswr", "CampoDispersione", "CampoTolleranza"};

class CampiFinestra : public testing::Test, protected Controlli {
protected:
    finestra_analisi::FinestraAnalisi finestra;

    QWidget& Radice() override { return finestra; }

    // Every test starts from the default design in an exposed window. A fatal failure here makes
    // GoogleTest skip the test body, so no test runs against a window that never appeared.
    void SetUp() override
    {
        finestra.Mostra(progetto::Predefinita());
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    }
};

TEST_F(CampiFinestra, TextsGoInAndComeOutAsTyped)
{
    // Each text would change if the window trimmed or normalised it: an exponent, a decimal comma,
    // a plus-minus sign, outer spaces. The empty FMax must stay empty, unlike the nullopt fields,
    // which ask for a default.
    const file_progetto::CampiAnalisi testi{.FMin = "4E2",
                                            .FMax = "",
                                            .Vswr = "1,5",
                                            .Dispersione = "\u00B1 10",
                                            .Tolleranza = " 2 ",
                                            .QL1 = "80",
                                            .QC = std::nullopt,
                                            .QTrimmer = std::nullopt,
                                            .Potenza = std::nullopt};
    finestra.ImpostaTestiCampi(testi);
    const std::string attesi[] = {"4E2", "", "1,5", "\u00B1 10", " 2 "};
    for (std::size_t i = 0; i < std::size(Nomi); ++i) {
        EXPECT_EQ(Testo(Nomi[i]).toStdString(), attesi[i]) << Nomi[i];
    }
    // The lossy parts' fields too; those left out take their defaults.
    file_progetto::CampiAnalisi riletti = testi;
    riletti.QC = "500";
    riletti.QTrimmer = "300";
    riletti.Potenza = "1";
    EXPECT_EQ(finestra.TestiCampi(), riletti);
    EXPECT_EQ(Testo("CampoQL1"), "80");
}

// The expected band is 0.75 and 1.25 of the design's f: with 470, 352.5 and 587.5.
TEST_F(CampiFinestra, AbsentFieldsTakeTheDefaultsAndTheBandFollowsF)
{
    // The sevens replace whatever the window opened with, so the defaults found below can only
    // come from the call under test.
    for (const char* nome : Nomi) {
        Scrivi(nome, "7");
    }
    finestra.ImpostaTestiCampi({});
    const char* const attesi[] = {"352.5", "587.5", "2", "20", "5"};
    for (std::size_t i = 0; i < std::size(Nomi); ++i) {
        EXPECT_EQ(Testo(Nomi[i]), attesi[i]) << Nomi[i];
    }
    EXPECT_EQ(Testo("RigaStato"), "");
}

// One update for the lot: the plot and the band follow the new fields.
TEST_F(CampiFinestra, SettingThemUpdatesTheAnalysis)
{
    file_progetto::CampiAnalisi campi;
    campi.FMin = "400";
    campi.FMax = "540";
    campi.Vswr = "1.5";
    finestra.ImpostaTestiCampi(campi);
    EXPECT_TRUE(Testo("RisultatoBanda").startsWith(QString::fromUtf8("Banda con VSWR \u2264 1.5: ")));
    const auto dati = finestra.ReteDaEsportare();
    ASSERT_TRUE(dati);
    EXPECT_EQ(dati->FMin, 400);
    EXPECT_EQ(dati->FMax, 540);
    // The exported network still has the design's own C1: the fields set the sweep, not the
    // components.
    EXPECT_EQ(dati->Rete.C1, progetto::Predefinita().C1);
}

TEST_F(CampiFinestra, NothingToExportWithoutADesign)
{
    finestra.Svuota();
    EXPECT_FALSE(finestra.ReteDaEsportare());
}

TEST_F(CampiFinestra, TheHeadingNamesTheFileBeforeTheDesign)
{
    // Read before a file is named, the heading holds the design's part alone, so the test need not
    // spell that out.
    const QString progetto = Testo("Intestazione");
    // The tags in the name must come back character for character.
    finestra.MostraNomeFile(QStringLiteral("stadio <b>1</b>.brelvano"));
    EXPECT_EQ(Testo("Intestazione"), QStringLiteral("Progetto: stadio <b>1</b>.brelvano \u2014 ") + progetto);
    // Emptying the window drops the design and the dash but keeps the file's name; only the empty
    // name below clears the heading.
    finestra.Svuota();
    EXPECT_EQ(Testo("Intestazione"), QStringLiteral("Progetto: stadio <b>1</b>.brelvano"));
    finestra.MostraNomeFile(QString());
    EXPECT_EQ(Testo("Intestazione"), "");
}

// No case says whether its texts are valid: the test asks only that both readings agree. The name
// becomes the test's suffix, so it must be unique and made of letters, digits or underscores.
struct Caso {
    const char* nome;
    finestra_analisi::TestiAnalisi testi;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso;
// without it a failure would print the raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class StesseRegole : public CampiFinestra, public testing::WithParamInterface<Caso> {};

// The window's own reading is the reference: the status line it shows, or the
// band it would export.
TEST_P(StesseRegole, ReadingWithoutTheWindowAgreesWithIt)
{
    const finestra_analisi::TestiAnalisi& t = GetParam().testi;
    file_progetto::CampiAnalisi campi;
    campi.FMin = t.FMin;
    campi.FMax = t.FMax;
    campi.Vswr = t.Vswr;
    campi.Dispersione = t.Dispersione;
    campi.Tolleranza = t.Tolleranza;
    finestra.ImpostaTestiCampi(campi);
    const auto finestraDice = finestra.ReteDaEsportare();
    const finestra_analisi::LetturaImpostazioni senza = finestra_analisi::ImpostazioniDaTesti(t);
    // Fatal because the branch below dereferences senza.Impostazioni after testing only
    // finestraDice.
    ASSERT_EQ(senza.Impostazioni.has_value(), finestraDice.has_value()) << senza.Frase;
    if (finestraDice) {
        EXPECT_EQ(senza.Impostazioni->FMin, finestraDice->FMin);
        EXPECT_EQ(senza.Impostazioni->FMax, finestraDice->FMax);
        EXPECT_EQ(senza.Frase, "");
        // The limit as the window writes it, with the point.
        EXPECT_TRUE(Testo("RisultatoBanda").startsWith(QString::fromUtf8("Banda con VSWR \u2264 ") +
                                                       QString::fromStdString(t.Vswr).replace(',', '.')));
    } else {
        // Beside the figures of the last valid values, the line goes on to say so.
        EXPECT_TRUE(Testo("RigaStato").startsWith(QString::fromStdString(senza.Frase))) << Testo("RigaStato").toStdString();
        // Any line starts with an empty string, so without this check a refusal that gives no
        // reason would pass the comparison above.
        EXPECT_FALSE(senza.Frase.empty());
    }
}

// Several cases sit on a limit, such as a VSWR of 1 or a spread of 100. CharacterBeforeRange has
// two faults, FMin 0 and VSWR x, so the two readings must also agree on which one to report first.
INSTANTIATE_TEST_SUITE_P(
    Casi, StesseRegole,
    testing::Values(Caso{"Good", {"400", "540", "1.5", "10", "2"}},
                    Caso{"ZeroSpread", {"1E2", "1E3", "3", "0", "0"}},
                    Caso{"EmptyFMin", {"", "540", "2", "20", "5"}},
                    Caso{"ForeignCharacter", {"400", "abc", "2", "20", "5"}},
                    Caso{"DecimalComma", {"400", "540", "1,5", "20", "5"}},
                    Caso{"FMinZero", {"0", "540", "2", "20", "5"}},
                    Caso{"VswrOne", {"400", "540", "1", "20", "5"}},
                    Caso{"SpreadHundred", {"400", "540", "2", "100", "5"}},
                    Caso{"ToleranceNegative", {"400", "540", "2", "20", "-1"}},
                    Caso{"BandUpsideDown", {"540", "400", "2", "20", "5"}},
                    Caso{"BeyondDoubles", {"400", "1E400", "2", "20", "5"}},
                    // A character at fault anywhere is told before any range.
                    Caso{"CharacterBeforeRange", {"0", "540", "x", "20", "5"}}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

}  // namespace
