// What the window says beside its figures: the status line, the band's
// notes, the figures it will not write, and a layout that stays put.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTableWidget>

#include <cmath>
#include <string>

#include "analisi.h"
#include "analysis_window/carta_smith.h"

namespace {

QString U(const char* testo) { return QString::fromUtf8(testo); }

const char* const NessunAdattamento = "Nessun adattamento con i valori attuali";
const char* const NessunProgetto = "Nessun progetto: premi \u00ABCalcola C1 e C2\u00BB o \u00ABAnalisi\u2026\u00BB";

const char* const Righe[] = {"Intestazione",
                             "RisultatoBanda",
                             "RisultatoTrimmerC1",
                             "AvvisoTrimmerC1",
                             "RisultatoTrimmerC2",
                             "AvvisoTrimmerC2",
                             "RisultatoRitaratura",
                             "RisultatoSenzaAdattamento",
                             "RisultatoPeggiore",
                             "RisultatoNormalizzati",
                             "LetturaPuntatore",
                             "RigaStato"};

TEST_F(Analisi, ACommaIsTheDecimalSeparatorOfItsFields)
{
    Scrivi("CampoVswr", "1,5");
    // The band of 1.5: 461.2047 to 478.5594 MHz.
    EXPECT_EQ(Testo("RisultatoBanda"), U("Banda con VSWR \u2264 1.5: da 461.2 a 478.6 MHz (17.35 MHz, 3.692 %)"));
    EXPECT_EQ(Testo("RigaStato"), "");
    Scrivi("CampoFMax", "500,25");
    EXPECT_DOUBLE_EQ(CurvaPerdita().at(1000).x(), 500.25);
}

// No design any more: nothing of the old one, to the eye or to a screen reader.
TEST_F(Analisi, EmptiedEveryLabelAndItsDescriptionHoldNoOldFigure)
{
    finestra.Svuota();
    for (const char* nome : Righe) {
        const auto* riga = Riga(nome);
        const QString atteso = nome == std::string_view("RigaStato") ? U(NessunAdattamento) : QString();
        EXPECT_EQ(riga->Testo(), atteso) << nome;
        EXPECT_EQ(riga->accessibleDescription(), atteso) << nome;
    }
    EXPECT_EQ(Trova<QWidget>("GraficoPerdita")->accessibleDescription(), "");
    EXPECT_EQ(Trova<QTableWidget>("TabellaMarcatori")->accessibleDescription(), "");
}

TEST_F(Analisi, ClearedItSaysNoDesignWasAskedFor)
{
    finestra.Azzera();
    EXPECT_EQ(Testo("RigaStato"), U(NessunProgetto));
    EXPECT_EQ(Riga("RigaStato")->accessibleDescription(), U(NessunProgetto));
    EXPECT_EQ(Testo("Intestazione"), "");
    EXPECT_FALSE(Trova<QPushButton>("UsaValori")->isEnabled());
    EXPECT_FALSE(Trova<QPushButton>("Copia")->isEnabled());
    // A field's fault and its repair come and go; the reason stays.
    Scrivi("CampoVswr", "x");
    Scrivi("CampoVswr", "2");
    EXPECT_EQ(Testo("RigaStato"), U(NessunProgetto));
}

// Spread and tolerance 0 leave the design itself: its match is exact but for
// rounding, which is no figure to show.
TEST_F(Analisi, AReturnLossBeyondSixtyDecibelsIsNotWrittenAsAFigure)
{
    Scrivi("CampoDispersione", "0");
    Scrivi("CampoTolleranza", "0");
    EXPECT_EQ(Testo("RisultatoPeggiore"), U("Perdita di ritorno peggiore senza ritaratura: oltre 60 dB (VSWR 1.00)"));
    // Point 500 is f itself, 470 MHz: the Smith chart's locus gives it exactly.
    auto* carta = Trova<finestra_analisi::CartaSmith>("CartaSmith");
    emit carta->PuntatoSpazzata(500);
    EXPECT_TRUE(Testo("LetturaPuntatore").contains(U("perdita di ritorno oltre 60 dB \u00B7 VSWR 1.00")))
        << Testo("LetturaPuntatore").toStdString();
    emit carta->Cliccato(500);
    auto* tabella = Trova<QTableWidget>("TabellaMarcatori");
    ASSERT_EQ(tabella->rowCount(), 1);
    EXPECT_EQ(tabella->item(0, 5)->text(), "oltre 60");
    EXPECT_EQ(tabella->item(0, 6)->text(), "1.00");
    QApplication::clipboard()->clear();
    Clic("Copia");
    const QString copiato = QApplication::clipboard()->text();
    EXPECT_TRUE(copiato.contains(U("Marcatore 1: f 470.0 MHz"))) << copiato.toStdString();
    EXPECT_TRUE(copiato.contains(U("oltre 60 dB (VSWR 1.00)")));
    // And the plot's axis stops there.
    EXPECT_EQ(Grafico()->Disposizione().Db.Massimo, 60);
}

// A red arrow out of the plot's right border, at the height of the limit's line.
int RossiAlBordo(finestra_analisi::GraficoPerdita* grafico, bool destro)
{
    const QImage immagine = grafico->grab().toImage();
    const qreal scala = immagine.devicePixelRatio();
    const QRectF area = grafico->Disposizione().Area;
    // VSWR 2: the line at 20·log10(3) dB.
    const double y = grafico->Posizione(470, 20 * std::log10(3.0)).y();
    const double x = destro ? area.right() - 18 : area.left();
    const QRectF zona(x, y - 8, 18, 16);
    const QRect pixel(QPointF(zona.topLeft() * scala).toPoint(), QPointF(zona.bottomRight() * scala).toPoint());
    int rossi = 0;
    for (int py = pixel.top(); py <= pixel.bottom(); ++py) {
        for (int px = pixel.left(); px <= pixel.right(); ++px) {
            const QColor c = immagine.pixelColor(px, py);
            rossi += c.red() > 150 && c.green() < 60 && c.blue() < 60;
        }
    }
    return rossi;
}

// The defaults' edges are 454.6319 and 484.6626 MHz.
TEST_F(Analisi, AnEdgeBeyondTheSweepIsNotedAndMarkedAtTheBorder)
{
    EXPECT_EQ(RossiAlBordo(Grafico(), true), 0);
    EXPECT_EQ(RossiAlBordo(Grafico(), false), 0);
    Scrivi("CampoFMax", "480");
    EXPECT_TRUE(Testo("RisultatoBanda").endsWith(U("MHz, 6.390 %) (oltre f max)"))) << Testo("RisultatoBanda").toStdString();
    QApplication::processEvents();
    EXPECT_GT(RossiAlBordo(Grafico(), true), 10);
    EXPECT_EQ(RossiAlBordo(Grafico(), false), 0);

    Scrivi("CampoFMin", "460");
    EXPECT_TRUE(Testo("RisultatoBanda").endsWith(U("(sotto f min, oltre f max)")));
    QApplication::processEvents();
    EXPECT_GT(RossiAlBordo(Grafico(), false), 10);

    Scrivi("CampoFMax", "587.5");
    EXPECT_TRUE(Testo("RisultatoBanda").endsWith(U("(sotto f min)")));
}

// A limit no frequency down to f/10 reaches: the band names where the search ended.
TEST_F(Analisi, ASideWithNoEdgeNamesWhereTheSearchEnded)
{
    Scrivi("CampoVswr", "1000000");
    EXPECT_TRUE(Testo("RisultatoBanda").startsWith(U("Banda con VSWR \u2264 1000000: da sotto 47.00 MHz a ")))
        << Testo("RisultatoBanda").toStdString();
}

// Figures beyond 1E-4 … 1E7 in E notation, each the shortest that reads back:
// never hundreds of digits, in the heading or in a field.
TEST_F(Analisi, HugeAndTinyFiguresAreWrittenInENotation)
{
    finestra.Mostra(progetto::Risolta({1E17, 2E15, 5E16, 0, 1E-315, 0, 1.6E303}));
    EXPECT_TRUE(Testo("Intestazione").startsWith(U("Rs 1E+17 \u03A9 \u00B7 Ri 2E+15 \u03A9 \u00B7 Xi 5E+16 \u03A9 \u00B7 "
                                                   "f 1E-315 MHz \u00B7 Lpar 0 nH \u00B7 L1 0 nH \u00B7 C 1.6E+303 pF")))
        << Testo("Intestazione").toStdString();
    // 0.75 and 1.25 of f, to nine digits.
    EXPECT_EQ(Testo("CampoFMin"), "7.5E-316");
    EXPECT_EQ(Testo("CampoFMax"), "1.25E-315");
    static const QRegularExpression cifre(QStringLiteral("[0-9]{25,}"));
    for (const char* nome : Righe) {
        EXPECT_FALSE(cifre.match(Testo(nome)).hasMatch()) << nome << ": " << Testo(nome).toStdString();
    }
    EXPECT_EQ(Testo("RigaStato"), "");
}

// A message comes and goes in the status line's own two lines: nothing else moves or resizes.
TEST_F(Analisi, AMessageOrAnEmptyWindowMovesNothing)
{
    const char* const controlli[] = {"Intestazione", "CartaSmith",       "GraficoPerdita", "TabellaMarcatori",
                                     "Risultati",    "LetturaPuntatore", "RigaStato"};
    const auto posti = [&] {
        QApplication::processEvents();
        std::vector<QRect> r;
        for (const char* nome : controlli) {
            r.push_back(Trova<QWidget>(nome)->geometry());
        }
        return r;
    };
    const std::vector<QRect> prima = posti();
    EXPECT_EQ(prima.back().height(), 2 * Riga("RigaStato")->fontMetrics().lineSpacing() + 2);
    Scrivi("CampoDispersione", "20x");
    ASSERT_FALSE(Testo("RigaStato").isEmpty());
    EXPECT_EQ(posti(), prima);
    finestra.Svuota();
    EXPECT_EQ(posti(), prima);
    finestra.Mostra(progetto::Predefinita());
    EXPECT_EQ(posti(), prima);
}

// A sentence longer than two lines ends in "…", and shows and says itself whole elsewhere.
TEST_F(Analisi, ASentenceTooLongForTheStatusLineIsElidedWithItsWholeTextKept)
{
    finestra.resize(Trova<QWidget>("Contenuto")->minimumSizeHint());
    Scrivi("CampoTolleranza", "5x");
    QApplication::processEvents();
    auto* stato = Riga("RigaStato");
    const int altezza = stato->height();
    stato->resize(200, altezza);
    QApplication::processEvents();
    EXPECT_TRUE(stato->Troncato());
    EXPECT_EQ(stato->height(), altezza);
    EXPECT_EQ(stato->toolTip(), stato->Testo());
    EXPECT_TRUE(stato->accessibleDescription().endsWith(U("I risultati mostrati sono quelli degli ultimi valori validi.")));
}

}  // namespace
