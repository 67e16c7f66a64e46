/*
 * Drives the analysis window as a user would and compares what it shows with quoted figures, exact
 * sentences and pixels. The tests share the Analisi fixture, which holds the window and finds its
 * widgets by object name, so renaming a widget breaks them. Most type into a field or show a
 * design, then read the result rows, the status line and the plots. Colour counts on grabbed
 * images tell what text alone cannot: a red frame, greyed figures, an empty chart. Where a picture
 * is compared after a change, pending events are processed first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <complex>
#include <ostream>
#include <string>
#include <vector>

#include "analisi.h"
#include "analysis_window/testi_analisi.h"

namespace {

// The rows that hold a result. Vuota() wants them all empty, and the wrong-input test saves their
// texts by position in this array and compares them by the same index.
const char* const RisultatiAnalisi[] = {"RisultatoBanda",          "RisultatoTrimmerC1",  "AvvisoTrimmerC1",
                                        "RisultatoTrimmerC2",      "AvvisoTrimmerC2",     "RisultatoRitaratura",
                                        "RisultatoSenzaAdattamento", "RisultatoPeggiore", "RisultatoNormalizzati"};

QString U(const char* testo) { return QString::fromUtf8(testo); }

// The band quoted for the defaults: 454.6319 to 484.6626 MHz, 30.03 MHz wide.
// Written to four digits, 454.6 and 484.7 would make it 30.1; to five they
// give back 30.03.
const char* const BandaDefault = "Banda con VSWR \u2264 2: da 454.63 a 484.66 MHz (30.03 MHz, 6.390 %)";
const char* const NessunAdattamento = "Nessun adattamento con i valori attuali";
// Follows each field's error sentence after one space in the status line, and stands alone as the
// results' accessible description while they are out of date.
const char* const NotaRisultati = "I risultati mostrati sono quelli degli ultimi valori validi.";

class AnalisiVuota : public Analisi {
protected:
    // True only when the result rows, the heading, the curve and the marker table are all empty.
    // The status line is left out, because an emptied window still writes there that no match
    // exists.
    bool Vuota()
    {
        for (const char* nome : RisultatiAnalisi) {
            if (!Testo(nome).isEmpty()) {
                return false;
            }
        }
        return Testo("Intestazione").isEmpty() && CurvaPerdita().isEmpty() &&
               Trova<QTableWidget>("TabellaMarcatori")->rowCount() == 0;
    }
};

// Strong red with little green and blue: white fails on green, and so does a pale pink at the
// blended edge of a line.
bool Rosso(const QColor& c) { return c.red() > 180 && c.green() < 70 && c.blue() < 70; }

// The frame's left edge, halfway down.
bool CorniceRossa(QWidget* campo)
{
    const QImage immagine = campo->grab().toImage();
    const qreal scala = immagine.devicePixelRatio();
    // The point is in logical pixels and the image in device pixels. At a ratio of 2, a field 24
    // high is read at (2, 24) instead of (1, 12).
    return Rosso(immagine.pixelColor(QPoint(1, campo->height() / 2) * scala));
}

// A result row's object name and the exact words it must show for the default design.
struct Figura {
    const char* nome;
    const char* testo;
};

void PrintTo(const Figura& f, std::ostream* uscita) { *uscita << f.nome; }

// Analisi is already a test fixture, so only the parameter interface is added: TestWithParam would
// bring in a second testing::Test base.
class FigureDefault : public Analisi, public testing::WithParamInterface<Figura> {};

// What is shown whole, and what a screen reader is told, the same words.
TEST_P(FigureDefault, ResultShowsTheQuotedFigure)
{
    const auto* riga = Riga(GetParam().nome);
    EXPECT_EQ(riga->Testo(), U(GetParam().testo));
    // Asked apart from the text, since the right words could still be too long for the row's
    // width.
    EXPECT_FALSE(riga->Troncato());
    EXPECT_FALSE(riga->accessibleName().isEmpty());
    EXPECT_EQ(riga->accessibleDescription(), U(GetParam().testo));
}

// Worst return loss 8.624073 dB: |Γ| = 10^(−8.624073/20), VSWR = (1 + |Γ|)/(1 − |Γ|) = 2.17716.
INSTANTIATE_TEST_SUITE_P(
    Casi, FigureDefault,
    testing::Values(
        Figura{"Intestazione", "Rs 50 \u03A9 \u00B7 Ri 2.71 \u03A9 \u00B7 Xi 5.9 \u03A9 \u00B7 f 470 MHz \u00B7 Lpar 6 nH "
                               "\u00B7 L1 4.58 nH \u00B7 C 0 pF \u2192 C1 3.959 pF \u00B7 C2 8.035 pF"},
        Figura{"RisultatoBanda", BandaDefault},
        Figura{"RisultatoTrimmerC1",
               "Trimmer C1: autorisonanza 1033 MHz, capacit\u00E0 equivalente a 470 MHz 4.994 pF"},
        Figura{"RisultatoTrimmerC2",
               "Trimmer C2: autorisonanza 724.8 MHz, capacit\u00E0 equivalente a 470 MHz 13.86 pF"},
        Figura{"RisultatoRitaratura", "Ritaratura con Ri, Xi \u00B120 % e L1, C \u00B15 %: C1 da 3.151 a 5.070 pF, C2 "
                                      "da 7.490 a 8.638 pF"},
        Figura{"RisultatoSenzaAdattamento", "Casi senza adattamento: 0 su 6561"},
        Figura{"RisultatoPeggiore", "Perdita di ritorno peggiore senza ritaratura: 8.624 dB (VSWR 2.177)"},
        Figura{"RisultatoNormalizzati",
               "Valori normalizzati: L1 4.7 nH (E12), C 0 pF (E24) \u2192 C1 3.875 pF, C2 7.945 pF"}),
    [](const testing::TestParamInfo<Figura>& info) { return std::string(info.param.nome); });

// Counts device pixels, so the same text gives a larger number on a screen of higher density.
// Compare it with a floor, not with an exact count.
int Rossi(const QImage& immagine)
{
    int rossi = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            rossi += Rosso(immagine.pixelColor(x, y));
        }
    }
    return rossi;
}

// The sweep's ends are 0.75 and 1.25 times the design's 470 MHz, which gives 352.5 and 587.5.
TEST_F(Analisi, DefaultsHaveNoTrimmerWarningAndAnEmptyStatus)
{
    EXPECT_EQ(Testo("AvvisoTrimmerC1"), "");
    EXPECT_EQ(Testo("AvvisoTrimmerC2"), "");
    EXPECT_EQ(Testo("RigaStato"), "");
    EXPECT_FALSE(Trova<QCheckBox>("GrigliaY")->isChecked());
    EXPECT_EQ(Trova<QCheckBox>("GrigliaY")->text(), "Griglia Y");
    EXPECT_EQ(Testo("CampoFMin"), "352.5");
    EXPECT_EQ(Testo("CampoFMax"), "587.5");
    EXPECT_EQ(Testo("CampoVswr"), "2");
    EXPECT_EQ(Testo("CampoDispersione"), "20");
    EXPECT_EQ(Testo("CampoTolleranza"), "5");
}

// Above 0.7 of a trimmer's self-resonance its tuning turns touchy.
TEST(AvvisoTrimmer, SaysTheTuningIsCriticalOnlyWhenItIs)
{
    // Only the self-resonance is set and the rest stays zero. Here 470/400 = 1.175 is above 0.7;
    // in the second case 470/724.8427 = 0.648 is below it, and the sentence must be empty.
    analisi::Trimmer critico{};
    critico.Autorisonanza = 400;
    EXPECT_EQ(finestra_analisi::FraseAvvisoTrimmer("C2", critico, 470),
              U("Attenzione: f supera 0.7 volte l'autorisonanza di C2, la taratura \u00E8 critica"));
    analisi::Trimmer tranquillo{};
    tranquillo.Autorisonanza = 724.8427;
    EXPECT_EQ(finestra_analisi::FraseAvvisoTrimmer("C2", tranquillo, 470), QString());
}

// Lpar 20 nH puts C2's self-resonance at 1/(2π·√(20 nH · 4.056 pF)) ≈ 559 MHz, below 470/0.7.
TEST_F(Analisi, ACriticalTrimmerIsWarnedInRedAndWhole)
{
    progetto::Campi campi;
    campi.Lpar = 20;
    // Checked before solving, so that changed default values which admit no match stop the test
    // here with a clear cause.
    ASSERT_TRUE(progetto::Risolvibile(campi));
    finestra.Mostra(progetto::Risolta(campi));
    QApplication::processEvents();
    // 470/0.7 is 671 MHz. Only C2 falls below it with this inductance, so C1's warning must stay
    // empty.
    EXPECT_EQ(Testo("AvvisoTrimmerC1"), "");
    EXPECT_EQ(Testo("AvvisoTrimmerC2"), U("Attenzione: f supera 0.7 volte l'autorisonanza di C2, la taratura \u00E8 critica"));
    EXPECT_FALSE(Riga("AvvisoTrimmerC2")->Troncato());
    // The words alone would pass in any colour; the pixels show that the warning is really drawn
    // in red.
    EXPECT_GT(Rossi(Riga("AvvisoTrimmerC2")->grab().toImage()), 50);
    EXPECT_FALSE(Riga("RisultatoTrimmerC2")->Troncato());
    // Still whole at the window's smallest on a screen with room for it.
    finestra.resize(Trova<QWidget>("Contenuto")->minimumSizeHint());
    // Lets the resize reach the layout, so that the rows are asked about their new widths and not
    // the old ones.
    QApplication::processEvents();
    EXPECT_FALSE(Riga("AvvisoTrimmerC2")->Troncato());
    EXPECT_FALSE(Riga("RisultatoTrimmerC2")->Troncato());
}

TEST_F(Analisi, PlotsCarryTheSweepTheLimitAndTheBand)
{
    const QList<QPointF>& perdita = CurvaPerdita();
    // 1001 points make 1000 equal steps: (587.5 − 352.5)/1000 = 0.235 MHz. The indexes below
    // depend on this count, hence the assertion.
    ASSERT_EQ(perdita.size(), 1001);
    EXPECT_DOUBLE_EQ(perdita.at(0).x(), 352.5);
    EXPECT_DOUBLE_EQ(perdita.at(1000).x(), 587.5);
    // 352.5 + 41 · 0.235 = 362.135 MHz is one of the points; 450 lies between.
    const auto perditaA = [](double fx) {
        const std::complex<double> zin = ZinDefault(fx);
        // The return loss worked out apart from the window: the reflection coefficient against 50
        // Ω, in decibels, with the sign turned so that a better match gives a larger number.
        return -20 * std::log10(std::abs((zin - 50.0) / (zin + 50.0)));
    };
    EXPECT_NEAR(perdita.at(41).x(), 362.135, 1E-9);
    // To 1E-6: the oracle takes C1 and C2 as rounded in the quoted figures.
    EXPECT_NEAR(perdita.at(41).y(), perditaA(perdita.at(41).x()), perdita.at(41).y() * 1E-6);
    EXPECT_NEAR(perditaA(450), 7.617620, 7.617620 * 1E-6);  // the oracle itself, against the quoted figure

    const auto& linee = Grafico()->LineeMostrate();
    // VSWR 2: |Γ| = 1/3.
    ASSERT_TRUE(linee.Limite.has_value());
    // From |Γ| = (2 − 1)/(2 + 1), the limit lies at 20·log10(3) = 9.542 dB.
    EXPECT_NEAR(*linee.Limite, 20 * std::log10(3.0), 1E-9);
    // Asserted rather than expected: reading an empty optional in the lines below would be
    // undefined behaviour.
    ASSERT_TRUE(linee.Bordi[0].has_value());
    ASSERT_TRUE(linee.Bordi[1].has_value());
    EXPECT_NEAR(*linee.Bordi[0], 454.6319, 454.6319 * 1E-6);
    EXPECT_NEAR(*linee.Bordi[1], 484.6626, 484.6626 * 1E-6);

    EXPECT_EQ(Trova<QWidget>("CartaSmith")->accessibleName(), "Carta di Smith");
    EXPECT_EQ(Trova<QWidget>("GraficoPerdita")->accessibleName(), "Perdita di ritorno");
    // A screen reader cannot read the drawing, so both plots carry the band's sentence as their
    // description.
    for (const char* grafico : {"CartaSmith", "GraficoPerdita"}) {
        EXPECT_EQ(Trova<QWidget>(grafico)->accessibleDescription(), U(BandaDefault)) << grafico;
    }
    EXPECT_TRUE(Testo("Modello").contains("Ri costante"));
}

// Greys, black and white have no saturation, so a neutral grid, frame or text adds nothing. What
// counts is what is drawn in a strong colour.
int Colorati(const QImage& immagine)
{
    int colorati = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            colorati += immagine.pixelColor(x, y).saturation() > 120;
        }
    }
    return colorati;
}

TEST_F(Analisi, SmithChartDrawsThePathOverItsGrid)
{
    auto* carta = Trova<QWidget>("CartaSmith");
    // Locus, arcs, markers and the dashed circle: far more than a few stray pixels.
    EXPECT_GT(Colorati(carta->grab().toImage()), 1000);
    finestra.Svuota();
    // The same widget is grabbed again. With no analysis, nothing strongly coloured may be left of
    // the one before.
    EXPECT_EQ(Colorati(carta->grab().toImage()), 0);
}

TEST_F(Analisi, AnEditUpdatesTheResultsAtOnce)
{
    // Nothing confirms the edit: the results are read straight after the typing, and so must
    // already be up to date.
    Scrivi("CampoVswr", "1.5");
    // 461.2047 to 478.5594 MHz: 17.3547 MHz wide, 3.6925 % of 470.
    EXPECT_EQ(Testo("RisultatoBanda"), U("Banda con VSWR \u2264 1.5: da 461.2 a 478.6 MHz (17.35 MHz, 3.692 %)"));
    EXPECT_EQ(Testo("RigaStato"), "");

    Scrivi("CampoFMax", "500");
    const QList<QPointF>& perdita = CurvaPerdita();
    // The number of points stays and the step shrinks: from 352.5 to 500 MHz it is 0.1475 MHz.
    ASSERT_EQ(perdita.size(), 1001);
    EXPECT_DOUBLE_EQ(perdita.at(1000).x(), 500);

    // No spread at all: the design itself, 6561 times.
    Scrivi("CampoDispersione", "0");
    // Both spreads must be zero before the sentence is read. After the first edit alone, the 5 %
    // on L1 and C would still open the ranges of C1 and C2.
    Scrivi("CampoTolleranza", "0");
    EXPECT_EQ(Testo("RisultatoRitaratura"),
              U("Ritaratura con Ri, Xi \u00B10 % e L1, C \u00B10 %: C1 da 3.959 a 3.959 pF, C2 da 8.035 a 8.035 pF"));
}

// A new design keeps the window's settings, and a new f brings its own sweep.
TEST_F(Analisi, AnotherDesignKeepsTheSettingsAndANewFMovesTheSweep)
{
    Scrivi("CampoVswr", "1.5");
    Scrivi("CampoFMax", "480");
    progetto::Campi campi;
    campi.L1 = 4.425862;
    campi.C = 23.69761;
    // Other L1 and C but the same f, so the f max of 480 typed above must stay.
    finestra.Mostra(progetto::Risolta(campi));
    EXPECT_EQ(Testo("CampoVswr"), "1.5");
    EXPECT_EQ(Testo("CampoFMax"), "480");
    // The sweep follows the new f as 0.75 and 1.25 times 400, that is 300 and 500, and the 480
    // typed before gives way.
    campi.f = 400;
    ASSERT_TRUE(progetto::Risolvibile(campi));
    finestra.Mostra(progetto::Risolta(campi));
    EXPECT_EQ(Testo("CampoFMin"), "300");
    EXPECT_EQ(Testo("CampoFMax"), "500");
    EXPECT_TRUE(Testo("Intestazione").contains(QStringLiteral("f 400 MHz")));
}

TEST_F(AnalisiVuota, EmptiedItSaysSoThroughEveryEdit)
{
    // Emptied after it has shown the defaults, so anything left over from them would be seen.
    finestra.Svuota();
    EXPECT_TRUE(Vuota());
    EXPECT_EQ(Testo("RigaStato"), NessunAdattamento);
    EXPECT_FALSE(Trova<QPushButton>("UsaValori")->isEnabled());
    EXPECT_FALSE(Trova<QPushButton>("Copia")->isEnabled());
    // An edit normally recomputes the results. With no design to compute from, a valid limit must
    // neither fill the rows nor clear the message.
    Scrivi("CampoVswr", "1.5");
    EXPECT_TRUE(Vuota());
    EXPECT_EQ(Testo("RigaStato"), NessunAdattamento);
}

// One wrong entry: the field, what is typed in it and the sentence expected, without the note
// about the last valid values, which the test appends itself.
struct CasoErrato {
    const char* nome;
    const char* campo;
    const char* testo;
    const char* frase;
    bool ancheFMin;  // f min ≥ f max frames both
};

// The quotes make an empty entry visible as "" in a failure's message.
void PrintTo(const CasoErrato& c, std::ostream* uscita) { *uscita << c.campo << " = \"" << c.testo << '"'; }

class CampoAnalisiErrato : public Analisi, public testing::WithParamInterface<CasoErrato> {};

// Pixels of dark text, as the palette writes it; greyed text has none.
int Scuri(const QImage& immagine)
{
    int scuri = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            scuri += immagine.pixelColor(x, y).value() < 100;
        }
    }
    return scuri;
}

// Goes through three states: the defaults, whose pictures are kept; the wrong entry, which must
// leave the figures but grey them; and the defaults typed back, which must restore the same
// pixels.
TEST_P(CampoAnalisiErrato, FramesItRedGreysTheFiguresSaysWhyAndTheValuesBringThemBack)
{
    const CasoErrato& caso = GetParam();
    const char* const campi[] = {"CampoFMin", "CampoFMax", "CampoVswr", "CampoDispersione", "CampoTolleranza"};
    for (const char* campo : campi) {
        ASSERT_FALSE(CorniceRossa(Trova<QWidget>(campo))) << campo;
    }
    const QImage graficoValido = Grafico()->grab().toImage();
    const QImage bandaValida = Riga("RisultatoBanda")->grab().toImage();
    // Proves that the count sees the text while it is valid. Without this, the zero expected later
    // could come from a row that never shows dark pixels.
    ASSERT_GT(Scuri(bandaValida), 20);

    // Every keystroke updates: the figures that stay are those of the last valid one.
    const QString testo = QString::fromUtf8(caso.testo);
    // All but the last character goes in first, because that shorter text may itself be valid.
    // Typing "100" passes through "10", which changes the figures, so those to keep are the ones
    // for 10 and not the defaults. An empty entry is not shortened.
    Scrivi(caso.campo, testo.chopped(testo.isEmpty() ? 0 : 1));
    std::vector<QString> prima;
    for (const char* nome : RisultatiAnalisi) {
        prima.push_back(Testo(nome));
    }
    Scrivi(caso.campo, testo);
    EXPECT_TRUE(CorniceRossa(Trova<QWidget>(caso.campo)));
    // Comparing with a string_view compares characters, where two plain pointers would compare
    // addresses. The f min frame is red if that field is the wrong one, or if the two ends of the
    // sweep are in the wrong order.
    EXPECT_EQ(CorniceRossa(Trova<QWidget>("CampoFMin")), caso.ancheFMin || caso.campo == std::string_view("CampoFMin"));
    const QString frase = U(caso.frase) + QLatin1Char(' ') + U(NotaRisultati);
    EXPECT_EQ(Testo("RigaStato"), frase);
    EXPECT_EQ(Riga("RigaStato")->accessibleDescription(), frase);
    // The texts stay as they were; only their colour, checked below, says that they are out of
    // date.
    for (std::size_t i = 0; i < std::size(RisultatiAnalisi); ++i) {
        EXPECT_EQ(Testo(RisultatiAnalisi[i]), prima[i]) << RisultatiAnalisi[i];
    }
    // The greyed state must be painted before the pictures are taken.
    QApplication::processEvents();
    EXPECT_EQ(Scuri(Riga("RisultatoBanda")->grab().toImage()), 0);
    EXPECT_NE(Grafico()->grab().toImage(), graficoValido);
    EXPECT_EQ(Trova<QWidget>("Risultati")->accessibleDescription(), U(NotaRisultati));

    // The defaults typed back: the frame goes and everything is as it was.
    Scrivi("CampoFMin", "352.5");
    Scrivi("CampoFMax", "587.5");
    Scrivi("CampoVswr", "2");
    Scrivi("CampoDispersione", "20");
    Scrivi("CampoTolleranza", "5");
    for (const char* campo : campi) {
        EXPECT_FALSE(CorniceRossa(Trova<QWidget>(campo))) << campo;
    }
    EXPECT_EQ(Testo("RigaStato"), "");
    EXPECT_EQ(Trova<QWidget>("Risultati")->accessibleDescription(), "");
    EXPECT_EQ(Testo("RisultatoBanda"), U(BandaDefault));
    QApplication::processEvents();
    // Equal to the pictures taken before the wrong entry, pixel for pixel, so no grey may linger
    // in the row or in the plot.
    EXPECT_EQ(Riga("RisultatoBanda")->grab().toImage(), bandaValida);
    EXPECT_EQ(Grafico()->grab().toImage(), graficoValido);
}

// Every sentence the status line can say about a field, as the users were promised it.
INSTANTIATE_TEST_SUITE_P(
    Casi, CampoAnalisiErrato,
    testing::Values(
        CasoErrato{"FMinEmpty", "CampoFMin", "", "Hai dimenticato di scrivere f min in MHz", false},
        CasoErrato{"FMinLetters", "CampoFMin", "abc",
                   "Errore di inserimento dati per f min in MHz. Puoi scrivere soltanto numeri razionali con il punto "
                   "o la virgola come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1,23 , 1E-5 , "
                   "5E3",
                   false},
        CasoErrato{"FMinZero", "CampoFMin", "0", "f min deve essere maggiore di 0 MHz", false},
        CasoErrato{"FMinHuge", "CampoFMin", "1E999", "f min [MHz]: il numero scritto \u00E8 troppo grande", false},
        CasoErrato{"FMinAboveFMax", "CampoFMin", "600", "f min deve essere minore di f max", true},
        CasoErrato{"FMaxEmpty", "CampoFMax", "", "Hai dimenticato di scrivere f max in MHz", false},
        CasoErrato{"FMaxBelowFMin", "CampoFMax", "300", "f min deve essere minore di f max", true},
        CasoErrato{"FMaxLetters", "CampoFMax", "abc",
                   "Errore di inserimento dati per f max in MHz. Puoi scrivere soltanto numeri razionali con il punto "
                   "o la virgola come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1,23 , 1E-5 , "
                   "5E3",
                   false},
        CasoErrato{"FMaxHuge", "CampoFMax", "1E999", "f max [MHz]: il numero scritto \u00E8 troppo grande", false},
        CasoErrato{"VswrOne", "CampoVswr", "1", "Il VSWR limite deve essere maggiore di 1", false},
        CasoErrato{"VswrEmpty", "CampoVswr", "", "Hai dimenticato di scrivere il VSWR limite", false},
        // A comma is a decimal separator, and only one of them is.
        CasoErrato{"VswrTwoSeparators", "CampoVswr", "1,5.2",
                   "Errore di inserimento dati per il VSWR limite. Puoi scrivere soltanto numeri razionali con il "
                   "punto o la virgola come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1,23 , "
                   "1E-5 , 5E3",
                   false},
        CasoErrato{"VswrHuge", "CampoVswr", "1E999", "VSWR limite: il numero scritto \u00E8 troppo grande", false},
        CasoErrato{"SpreadEmpty", "CampoDispersione", "",
                   "Hai dimenticato di scrivere la dispersione di Ri e Xi in percento", false},
        CasoErrato{"SpreadPercentSign", "CampoDispersione", "20%",
                   "Errore di inserimento dati per la dispersione di Ri e Xi in percento. Puoi scrivere soltanto "
                   "numeri razionali con il punto o la virgola come separatore decimale, anche in forma "
                   "esponenziale. Ad es: 1.23 , 1,23 , 1E-5 , 5E3",
                   false},
        CasoErrato{"SpreadThousands", "CampoDispersione", "1.000,5",
                   "Errore di inserimento dati per la dispersione di Ri e Xi in percento. Puoi scrivere soltanto "
                   "numeri razionali con il punto o la virgola come separatore decimale, anche in forma "
                   "esponenziale. Ad es: 1.23 , 1,23 , 1E-5 , 5E3",
                   false},
        CasoErrato{"SpreadHundred", "CampoDispersione", "100",
                   "La dispersione di Ri e Xi deve essere di almeno 0 % e minore di 100 %", false},
        CasoErrato{"SpreadHuge", "CampoDispersione", "1E999",
                   "Dispersione Ri, Xi [\u00B1%]: il numero scritto \u00E8 troppo grande", false},
        CasoErrato{"ToleranceEmpty", "CampoTolleranza", "",
                   "Hai dimenticato di scrivere la tolleranza di L1 e C in percento", false},
        CasoErrato{"ToleranceLetter", "CampoTolleranza", "5x",
                   "Errore di inserimento dati per la tolleranza di L1 e C in percento. Puoi scrivere soltanto "
                   "numeri razionali con il punto o la virgola come separatore decimale, anche in forma "
                   "esponenziale. Ad es: 1.23 , 1,23 , 1E-5 , 5E3",
                   false},
        CasoErrato{"ToleranceNegative", "CampoTolleranza", "-1",
                   "La tolleranza di L1 e C deve essere di almeno 0 % e minore di 100 %", false},
        CasoErrato{"ToleranceHuge", "CampoTolleranza", "1E999",
                   "Tolleranza L1, C [\u00B1%]: il numero scritto \u00E8 troppo grande", false}),
    [](const testing::TestParamInfo<CasoErrato>& info) { return std::string(info.param.nome); });

TEST_F(Analisi, StandardValuesAreOfferedAsFieldsTakeThem)
{
    // Collects each emission, so the size checked below shows that one click makes exactly one
    // offer.
    std::vector<std::pair<QString, QString>> offerti;
    QObject::connect(&finestra, &finestra_analisi::FinestraAnalisi::UsaValori,
                     [&offerti](const QString& L1, const QString& C) { offerti.emplace_back(L1, C); });
    Clic("UsaValori");
    ASSERT_EQ(offerti.size(), 1u);
    // Bare numbers with a decimal point and no unit or series name, though the result row writes
    // "4.7 nH (E12)": a field would reject the extra letters.
    EXPECT_EQ(offerti[0].first, "4.7");
    EXPECT_EQ(offerti[0].second, "0");
}

TEST_F(Analisi, CopyPutsTheSummaryOnTheClipboard)
{
    // Emptied first, so that text left by something else cannot make the test pass.
    QApplication::clipboard()->clear();
    Clic("Copia");
    // Blank lines between the parts are dropped, so the heading is the first entry and each result
    // is compared as a whole line.
    const QStringList righe = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(righe.contains(U(BandaDefault))) << QApplication::clipboard()->text().toStdString();
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(righe.front(), Testo("Intestazione"));
    // The trimmer warnings are not looked for: with the defaults they are empty, and empty lines
    // were dropped above.
    for (const char* voce : {"RisultatoTrimmerC1", "RisultatoTrimmerC2", "RisultatoRitaratura",
                             "RisultatoSenzaAdattamento", "RisultatoPeggiore", "RisultatoNormalizzati"}) {
        EXPECT_TRUE(righe.contains(Testo(voce))) << voce;
    }
}

TEST_F(Analisi, TabReachesEveryFieldAndButtonAndEscapeCloses)
{
    // Keyboard focus needs an active window; before that focusWidget() may be null and the key
    // presses would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    auto* primo = Trova<QLineEdit>("CampoFMin");
    primo->setFocus();
    // The stops after f min, in order. The last is f min again, which shows that the chain closes
    // and that no further widget takes the focus in between. A new control that accepts Tab must
    // be added at its place here.
    const char* const ordine[] = {"CampoFMax", "CampoVswr", "CampoDispersione", "CampoTolleranza", "GrigliaY",
                                  "UsaValori", "Copia",     "Apri",             "Salva",           "Esporta",
                                  "TabellaMarcatori",       "BarraSchede",
                                  "CampoFMin"};
    for (const char* prossimo : ordine) {
        // Sent to whichever widget has the focus now, so each step starts from where the last one
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Stops the test before a null pointer is read for its name, here and at the next key
        // press.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), prossimo);
    }
    for (const auto& [campo, didascalia] :
         {std::pair{"CampoFMin", "f min [MHz]"}, std::pair{"CampoFMax", "f max [MHz]"},
          std::pair{"CampoVswr", "VSWR limite"}, std::pair{"CampoDispersione", "Dispersione Ri, Xi [\u00B1%]"},
          std::pair{"CampoTolleranza", "Tolleranza L1, C [\u00B1%]"}}) {
        EXPECT_EQ(Trova<QWidget>(campo)->accessibleName(), U(didascalia));
    }
    // The focus is back in the f min field, so Escape must close the window even when it is
    // pressed inside a text field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(finestra.isVisible());
}

}  // namespace
