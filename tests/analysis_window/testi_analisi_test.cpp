// The window's sentences about the band and the return loss, from figures set by hand.
#include <gtest/gtest.h>

#include <QString>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "analysis_window/testi_analisi.h"

namespace {

// One row of the table: the frequencies in MHz, the VSWR limit, the edges as the search would have
// left them and the exact sentence expected. An edge with no value was not found; its flag then
// tells whether the data ran out on that side (true) or the search reached its end (false).
struct CasoBanda {
    const char* nome;
    double f, fMin, fMax, vswr;
    std::optional<double> inferiore, superiore;
    const char* frase;
    bool inferioreOltreDati = false, superioreOltreDati = false;
};

// GoogleTest finds this by the argument's type and prints the row's name on a failure, not the
// struct's bytes.
void PrintTo(const CasoBanda& c, std::ostream* uscita) { *uscita << c.nome; }

class FraseDellaBanda : public testing::TestWithParam<CasoBanda> {};

TEST_P(FraseDellaBanda, EdgesWithTheirDigitsNotesAndSearchLimits)
{
    const CasoBanda& c = GetParam();
    analisi::AnalisiProgetto a{};
    a.Progetto.f = c.f;
    // Spread and tolerance are the same in each row, and no expected sentence mentions them.
    a.Scelte = {.FMin = c.fMin, .FMax = c.fMax, .VswrLimite = c.vswr, .DispersioneTransistor = 20, .TolleranzaLC = 5};
    a.EsitoBanda = {.Inferiore = c.inferiore, .Superiore = c.superiore, .InferioreOltreDati = c.inferioreOltreDati,
                    .SuperioreOltreDati = c.superioreOltreDati};
    // Compared as UTF-8 bytes, so the ≤ sign, the spaces and the trailing zeros count.
    EXPECT_EQ(finestra_analisi::FraseBanda(a).toStdString(), std::string(c.frase));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, FraseDellaBanda,
    testing::Values(
        // 2.916 MHz wide: to four digits the edges would read 2400 and 2402, 2 MHz apart.
        CasoBanda{"GigahertzEdgesApart", 2400, 1800, 3000, 2, 2399.542, 2402.458,
                  "Banda con VSWR \u2264 2: da 2399.54 a 2402.46 MHz (2.916 MHz, 0.1215 %)"},
        CasoBanda{"FourDigitsEnough", 470, 352.5, 587.5, 1.5, 461.2047, 478.5594,
                  "Banda con VSWR \u2264 1.5: da 461.2 a 478.6 MHz (17.35 MHz, 3.692 %)"},
        CasoBanda{"AboveFMax", 470, 352.5, 587.5, 3, 357.03, 600.1,
                  "Banda con VSWR \u2264 3: da 357.0 a 600.1 MHz (243.1 MHz, 51.72 %) (oltre f max)"},
        CasoBanda{"BelowFMin", 470, 400, 587.5, 3, 357.03, 500.1,
                  "Banda con VSWR \u2264 3: da 357.0 a 500.1 MHz (143.1 MHz, 30.44 %) (sotto f min)"},
        CasoBanda{"BothBeyond", 470, 400, 500, 3, 357.03, 600.1,
                  "Banda con VSWR \u2264 3: da 357.0 a 600.1 MHz (243.1 MHz, 51.72 %) (sotto f min, oltre f max)"},
        // The search goes down to f/10 and up to 10·f.
        CasoBanda{"NoLowerEdge", 470, 352.5, 587.5, 3, std::nullopt, 500.1,
                  "Banda con VSWR \u2264 3: da sotto 47.00 MHz a 500.1 MHz"},
        CasoBanda{"NoUpperEdge", 470, 352.5, 587.5, 3, 357.03, std::nullopt,
                  "Banda con VSWR \u2264 3: da 357.0 MHz a sopra 4700 MHz"},
        CasoBanda{"NoEdgeAtAll", 144, 100, 200, 50, std::nullopt, std::nullopt,
                  "Banda con VSWR \u2264 50: da sotto 14.40 MHz a sopra 1440 MHz"},
        // With a transistor's file, a side can run out of data before the limit.
        CasoBanda{"LowerBeyondTheData", 470, 352.5, 587.5, 2, std::nullopt, 484.663,
                  "Banda con VSWR \u2264 2: da oltre i dati a 484.7 MHz", true, false},
        CasoBanda{"UpperBeyondTheData", 470, 352.5, 587.5, 2, 454.632, std::nullopt,
                  "Banda con VSWR \u2264 2: da 454.6 MHz a oltre i dati", false, true},
        CasoBanda{"UpperBeyondTheDataLowerBeyondTheSearch", 470, 352.5, 587.5, 50, std::nullopt, std::nullopt,
                  "Banda con VSWR \u2264 50: da sotto 47.00 MHz a oltre i dati", false, true},
        CasoBanda{"BothBeyondTheData", 470, 352.5, 587.5, 2, std::nullopt, std::nullopt,
                  "Banda con VSWR \u2264 2: oltre i dati da entrambi i lati", true, true},
        CasoBanda{"ENotation", 1E-300, 7.5E-301, 1.25E-300, 2, 9.858E-301, 1.0144E-300,
                  "Banda con VSWR \u2264 2: da 9.858E-301 a 1.0144E-300 MHz (2.860E-302 MHz, 2.860 %)"}),
    [](const testing::TestParamInfo<CasoBanda>& info) { return std::string(info.param.nome); });

// The return loss in dB and its VSWR, with the text expected for each.
struct CasoPerdita {
    const char* nome;
    double perdita, vswr;
    const char* testoPerdita;
    const char* testoVswr;
};

void PrintTo(const CasoPerdita& c, std::ostream* uscita) { *uscita << c.nome; }

class PerditaMostrata : public testing::TestWithParam<CasoPerdita> {};

TEST_P(PerditaMostrata, AFigureUpToSixtyDecibelsAndBeyondNot)
{
    const CasoPerdita& c = GetParam();
    EXPECT_EQ(finestra_analisi::TestoPerdita(c.perdita).toStdString(), std::string(c.testoPerdita));
    // The loss is passed too because the form of the VSWR goes with it: in these rows four digits
    // up to 60 dB, 1.00 above it.
    EXPECT_EQ(finestra_analisi::TestoVswr(c.perdita, c.vswr).toStdString(), std::string(c.testoVswr));
}

// The return loss of a perfect match, which reflects nothing.
constexpr double Infinito = std::numeric_limits<double>::infinity();

// Sixty itself still gets a figure: the reflection is then 0.001 and the VSWR 1.001 / 0.999, or
// 1.002002. An unknown loss must give a dash, though NaN compares false with any limit.
INSTANTIATE_TEST_SUITE_P(
    Casi, PerditaMostrata,
    testing::Values(CasoPerdita{"Ordinary", 8.624073, 2.17716, "8.624", "2.177"},
                    CasoPerdita{"AtTheLimit", 60, 1.002002, "60.00", "1.002"},
                    CasoPerdita{"Beyond", 311.7, 1.0, "oltre 60", "1.00"},
                    CasoPerdita{"Infinite", Infinito, 1.0, "oltre 60", "1.00"},
                    CasoPerdita{"Unknown", std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::quiet_NaN(), "\u2014", "\u2014"}),
    [](const testing::TestParamInfo<CasoPerdita>& info) { return std::string(info.param.nome); });

}  // namespace
