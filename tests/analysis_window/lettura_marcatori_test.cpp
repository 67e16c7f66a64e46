// The pointer's readout, linked between the plots, and the fixed markers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTableWidget>

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string>

#include "analisi.h"
#include "analysis_window/carta_smith.h"
#include "fieldtext/leggi_numero.h"

namespace {

QString U(const char* testo) { return QString::fromUtf8(testo); }

double Numero(const QString& testo) { return fieldtext::LeggiNumero(testo.toStdString()); }

// "a + jb" or "a − jb" as one complex number.
std::complex<double> Complesso(const QString& reale, const QString& segno, const QString& immaginaria)
{
    // The sign is a piece of text of its own, and U+2212 is not the ASCII hyphen. "25.00", "−" and
    // "50.00" give 25 − j50; any other sign counts as plus.
    return {Numero(reale), (segno == QStringLiteral("\u2212") ? -1 : 1) * Numero(immaginaria)};
}

void Vicino(std::complex<double> letto, std::complex<double> atteso, const char* cosa)
{
    // Four significant digits of each part.
    EXPECT_NEAR(letto.real(), atteso.real(), 6E-4 * std::abs(atteso.real()) + 1E-12) << cosa;
    // Four digits are off by at most half a unit in the last, at worst 0.0005 in 1.000, or 5E-4 of
    // the value. Each part has its own tolerance, so a large real part can't hide an error in a
    // small imaginary one, and 1E-12 leaves some room when the expected part is zero.
    EXPECT_NEAR(letto.imag(), atteso.imag(), 6E-4 * std::abs(atteso.imag()) + 1E-12) << cosa;
}

// The readout of a sweep point against the network worked out afresh at its f.
void LetturaDelPunto(const QString& lettura, double fAtteso)
{
    // Groups: 1 is f, 2 to 4 Zin, 5 to 7 Y, 8 and 9 modulus and angle of Γ, 10 the return loss, 11
    // the VSWR, 12 to 14 the series part's letter, value and unit. Both ends are anchored, so a
    // readout with anything more or less fails.
    static const QRegularExpression forma(QString::fromUtf8(
        "^f (\\S+) MHz \u00B7 Zin (\\S+) ([+\u2212]) j(\\S+) \u03A9 \u00B7 Y (\\S+) ([+\u2212]) j(\\S+) mS \u00B7 "
        "\\|\u0393\\| (\\S+)\u2220(\\S+)\u00B0 \u00B7 perdita di ritorno (\\S+) dB \u00B7 VSWR (\\S+) \u00B7 "
        "([LC]) serie (\\S+) (nH|pF)$"));
    const auto trovato = forma.match(lettura);
    ASSERT_TRUE(trovato.hasMatch()) << lettura.toStdString();
    const double f = Numero(trovato.captured(1));
    // Half of the one decimal shown. The values below are worked out at fAtteso itself, not at
    // this rounded f, which would add an error of its own.
    EXPECT_NEAR(f, fAtteso, 0.05);
    const std::complex<double> zin = ZinDefault(fAtteso);
    Vicino(Complesso(trovato.captured(2), trovato.captured(3), trovato.captured(4)), zin, "Zin");
    Vicino(Complesso(trovato.captured(5), trovato.captured(6), trovato.captured(7)), 1000.0 / zin, "Y");
    const std::complex<double> gamma = (zin - 50.0) / (zin + 50.0);
    EXPECT_NEAR(Numero(trovato.captured(8)), std::abs(gamma), 6E-4 * std::abs(gamma));
    // Absolute, in degrees: a tolerance relative to the angle would shrink to nothing near 0°.
    EXPECT_NEAR(Numero(trovato.captured(9)), std::arg(gamma) * 180 / std::numbers::pi, 0.06);
    // Both this and the VSWR need |Γ| below 1. At |Γ| = 0.5 the loss is 6.02 dB, positive, and the
    // VSWR is 3.
    EXPECT_NEAR(Numero(trovato.captured(10)), -20 * std::log10(std::abs(gamma)), 6E-4 * Numero(trovato.captured(10)));
    EXPECT_NEAR(Numero(trovato.captured(11)), (1 + std::abs(gamma)) / (1 - std::abs(gamma)),
                6E-4 * Numero(trovato.captured(11)));
    // The series part at f: X = ωL or −1/(ωC), with ω = 2π·f·1E6.
    const double w = 2 * std::numbers::pi * fAtteso * 1E6;
    // The sign of the reactance picks the part. At 450 MHz ω is 2.827E9, so +50 Ω is an L of 17.68
    // nH and −50 Ω a C of 7.07 pF.
    if (zin.imag() > 0) {
        EXPECT_EQ(trovato.captured(12), "L");
        EXPECT_NEAR(Numero(trovato.captured(13)), zin.imag() / w * 1E9, 6E-4 * zin.imag() / w * 1E9);
    } else {
        EXPECT_EQ(trovato.captured(12), "C");
        // The reactance is negative here, so the minus signs make both the value and the tolerance
        // positive.
        EXPECT_NEAR(Numero(trovato.captured(13)), -1 / (w * zin.imag()) * 1E12, -6E-4 / (w * zin.imag()) * 1E12);
    }
}

// The sweep point the pointer has come nearest: the readout says its f.
double FLetta(const QString& lettura)
{
    static const QRegularExpression f(QStringLiteral("^f (\\S+) MHz"));
    return Numero(f.match(lettura).captured(1));
}

// Where the plot draws its pointer's line, in MHz; none where it draws none.
std::optional<double> LineaPuntatore(finestra_analisi::GraficoPerdita* grafico)
{
    return grafico->LineeMostrate().Puntatore;
}

class Lettura : public Analisi {
protected:
    finestra_analisi::CartaSmith* Carta() { return Trova<finestra_analisi::CartaSmith>("CartaSmith"); }
    QTableWidget* Tabella() { return Trova<QTableWidget>("TabellaMarcatori"); }
};

TEST_F(Lettura, APointerOverTheReturnLossPlotReadsTheNearestSweepPoint)
{
    // 352.5 + 415 · 0.235 = 450.025 MHz, capacitive; 600 is 493.5 MHz.
    for (const std::size_t i : {415U, 600U}) {
        MuoviSu(i);
        const QString lettura = Testo("LetturaPuntatore");
        const double f = FLetta(lettura);
        // A pixel spans two or three points.
        EXPECT_NEAR(f, FDefault(i), 3 * 0.235) << i;
        // The pixel may land on a neighbour of i, so the index is recovered from the f read out:
        // (450.0 − 352.5) / 0.235 = 414.9, that is 415. Rounding f to 0.05 can't pick the wrong
        // point, as half a step is 0.1175.
        LetturaDelPunto(lettura, FDefault(std::lround((f - 352.5) / 0.235)));
        EXPECT_EQ(Riga("LetturaPuntatore")->accessibleDescription(), lettura);
        const auto linea = LineaPuntatore(Grafico());
        ASSERT_TRUE(linea.has_value());
        // At the point read out, under the pointer.
        EXPECT_NEAR(*linea, FDefault(std::lround((f - 352.5) / 0.235)), 1E-9);
        // Only x is compared, so the 0 given as the second coordinate doesn't matter.
        EXPECT_NEAR(Grafico()->Posizione(*linea, 0).x(), Grafico()->PosizionePunto(i)->x(), 1.5);
    }
}

TEST_F(Lettura, TheSmithChartsPointerIsReadOutAndShownOnThePlot)
{
    // The chart's signal carries the index itself, so unlike a move over the plot it needs no
    // tolerance for neighbouring points.
    emit Carta()->PuntatoSpazzata(600);
    LetturaDelPunto(Testo("LetturaPuntatore"), FDefault(600));
    const auto linea = LineaPuntatore(Grafico());
    ASSERT_TRUE(linea.has_value());
    EXPECT_NEAR(*linea, FDefault(600), 1E-9);

    // Off the locus: the impedance under the pointer, 25 + j50 Ω, that is 0.5 + j1 of Rs.
    emit Carta()->PuntatoImpedenza({25, 50});
    // An impedance off the locus belongs to no sweep frequency: the plot has no place for a line,
    // and the readout below has neither f nor series part.
    EXPECT_FALSE(LineaPuntatore(Grafico()).has_value());
    // The signs are fixed in the pattern: an inductive Z has a positive imaginary part, and its
    // reciprocal Y a negative one.
    static const QRegularExpression forma(QString::fromUtf8(
        "^z (\\S+) \\+ j(\\S+) \u00B7 Z (\\S+) \\+ j(\\S+) \u03A9 \u00B7 Y (\\S+) \u2212 j(\\S+) mS \u00B7 "
        "\\|\u0393\\| (\\S+)\u2220(\\S+)\u00B0 \u00B7 perdita di ritorno (\\S+) dB \u00B7 VSWR (\\S+)$"));
    const QString lettura = Testo("LetturaPuntatore");
    const auto trovato = forma.match(lettura);
    ASSERT_TRUE(trovato.hasMatch()) << lettura.toStdString();
    // Trailing zeros are kept to make up four significant digits, hence 0.5000 but 1.000.
    EXPECT_EQ(trovato.captured(1), "0.5000");
    EXPECT_EQ(trovato.captured(2), "1.000");
    EXPECT_EQ(trovato.captured(3), "25.00");
    EXPECT_EQ(trovato.captured(4), "50.00");
    // 1000/(25 + j50) = 8 − j16 mS.
    EXPECT_EQ(trovato.captured(5), "8.000");
    EXPECT_EQ(trovato.captured(6), "16.00");
    // (−25 + j50) / (75 + j50) is 0.620 at 82.9°, a return loss of 4.15 dB.
    const std::complex<double> gamma = (std::complex<double>(25, 50) - 50.0) / (std::complex<double>(25, 50) + 50.0);
    EXPECT_NEAR(Numero(trovato.captured(7)), std::abs(gamma), 6E-4 * std::abs(gamma));
    EXPECT_NEAR(Numero(trovato.captured(8)), std::arg(gamma) * 180 / std::numbers::pi, 0.06);
    EXPECT_NEAR(Numero(trovato.captured(9)), -20 * std::log10(std::abs(gamma)), 6E-3);

    emit Carta()->PuntatoreUscito();
    EXPECT_EQ(Testo("LetturaPuntatore"),
              U("Passa il puntatore su un grafico per leggerne i valori; un clic vi fissa un marcatore, il tasto "
                "destro lo toglie."));
}

// Every pointer move repaints what moved and lays out nothing.
TEST_F(Lettura, PointerMovesLayNothingOut)
{
    // Counts the layout requests delivered to any object while it is installed on the application.
    // It passes every event on, so the window behaves as it would without it.
    class Conta : public QObject {
    public:
        int richieste = 0;

    protected:
        bool eventFilter(QObject* oggetto, QEvent* evento) override
        {
            richieste += evento->type() == QEvent::LayoutRequest;
            return QObject::eventFilter(oggetto, evento);
        }
    } conta;
    // The first move replaces the prompt with a readout, and what that sets off is let through
    // before counting starts.
    MuoviSu(100);
    QApplication::processEvents();
    qApp->installEventFilter(&conta);
    for (const std::size_t i : {200U, 400U, 600U, 800U}) {
        MuoviSu(i);
        // Layout requests are posted, not sent at once: without running the events after each
        // move, the count could stay 0 whatever the move had caused.
        QApplication::processEvents();
    }
    emit Carta()->PuntatoImpedenza({25, 50});
    QApplication::processEvents();
    qApp->removeEventFilter(&conta);
    EXPECT_EQ(conta.richieste, 0);
}

TEST_F(Lettura, AClickSetsAMarkerRowAndDelRemovesIt)
{
    MuoviSu(300);
    // Taken before the click, since the marker must keep exactly what the pointer was reading
    // there.
    const QString primo = Testo("LetturaPuntatore");
    CliccaSu(300);
    ASSERT_EQ(Tabella()->rowCount(), 1);
    // The second group takes real part, sign and imaginary part together, as the table's third
    // column shows them, without the unit.
    static const QRegularExpression cifre(QStringLiteral("^f (\\S+) MHz \u00B7 Zin (\\S+ \\S+ \\S+) \u03A9"));
    const auto parti = cifre.match(primo);
    ASSERT_TRUE(parti.hasMatch()) << primo.toStdString();
    EXPECT_EQ(Tabella()->item(0, 0)->text(), "1");
    EXPECT_EQ(Tabella()->item(0, 1)->text(), parti.captured(1));
    EXPECT_EQ(Tabella()->item(0, 2)->text(), parti.captured(2));
    // Every cell of a row tells a screen reader the whole row.
    for (int colonna = 0; colonna < Tabella()->columnCount(); ++colonna) {
        EXPECT_EQ(Tabella()->item(0, colonna)->data(Qt::AccessibleDescriptionRole).toString(),
                  U("Marcatore 1: ") + primo);
    }
    EXPECT_EQ(Tabella()->accessibleDescription(), U("Marcatore 1: ") + primo);

    MuoviSu(700);
    const QString secondo = Testo("LetturaPuntatore");
    CliccaSu(700);
    ASSERT_EQ(Tabella()->rowCount(), 2);
    EXPECT_EQ(Tabella()->item(1, 0)->text(), "2");

    // The first goes; the second is now number 1.
    Tabella()->setFocus();
    Tabella()->selectRow(0);
    QTest::keyClick(Tabella(), Qt::Key_Delete);
    ASSERT_EQ(Tabella()->rowCount(), 1);
    EXPECT_EQ(Tabella()->item(0, 0)->text(), "1");
    // A marker's number is its row's place, not a lasting name: the second reading is now told as
    // marker 1.
    EXPECT_EQ(Tabella()->item(0, 1)->data(Qt::AccessibleDescriptionRole).toString(), U("Marcatore 1: ") + secondo);

    // A right click on its mark on the plot takes it away too.
    CliccaSu(700, Qt::RightButton);
    EXPECT_EQ(Tabella()->rowCount(), 0);
    EXPECT_EQ(Tabella()->accessibleDescription(), "");
}

int Colore(const QImage& immagine, const QColor& colore)
{
    int uguali = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            // Only an exact match counts, so pixels blended at a smoothed edge are left out.
            uguali += immagine.pixelColor(x, y) == colore;
        }
    }
    return uguali;
}

TEST_F(Lettura, AtMostSixMarkersOneAPointEachInItsColourAndCopied)
{
    // The plot without markers must have no crimson at all, or the count after the clicks would
    // prove nothing.
    const QImage senza = Grafico()->grab().toImage();
    // Marker 1's colour, crimson.
    EXPECT_EQ(Colore(senza, QColor(220, 20, 60)), 0);
    // Seven clicks on six points: the second on 200 adds no row and leaves the status line empty.
    for (const std::size_t i : {100U, 200U, 200U, 300U, 400U, 500U, 600U}) {
        emit Carta()->Cliccato(i);
    }
    EXPECT_EQ(Tabella()->rowCount(), 6);
    EXPECT_EQ(Testo("RigaStato"), "");
    // A seventh point is refused, and the six markers stay as they are.
    emit Carta()->Cliccato(700);
    EXPECT_EQ(Tabella()->rowCount(), 6);
    EXPECT_EQ(Testo("RigaStato"),
              U("Al massimo 6 marcatori: per aggiungerne un altro, togline uno con il tasto destro o con Canc nella "
                "tabella"));
    EXPECT_GT(Colore(Grafico()->grab().toImage(), QColor(220, 20, 60)), 20);
    // 352.5 + 100 · 0.235 and onward.
    const char* const frequenze[] = {"376.0", "399.5", "423.0", "446.5", "470.0", "493.5"};
    for (int riga = 0; riga < 6; ++riga) {
        EXPECT_EQ(Tabella()->item(riga, 1)->text(), frequenze[riga]) << riga;
    }

    // The argument is the marker's number, counted from 1: the last one goes, and the first five
    // keep their numbers and frequencies. The removal also clears the message about the limit.
    emit Carta()->RimozioneChiesta(6);
    EXPECT_EQ(Tabella()->rowCount(), 5);
    EXPECT_EQ(Testo("RigaStato"), "");
    // Emptied first, so that the text read back can come only from the button.
    QApplication::clipboard()->clear();
    Clic("Copia");
    const QStringList righe = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int n = 1; n <= 5; ++n) {
        const QString inizio = U("Marcatore ") + QString::fromLatin1(std::to_string(n)) + U(": f ") +
                               U(frequenze[n - 1]) + U(" MHz \u00B7 Zin ");
        // Each remaining marker must open exactly one line of the copied text, whatever other
        // lines there are.
        EXPECT_EQ(std::count_if(righe.begin(), righe.end(), [&](const QString& r) { return r.startsWith(inizio); }),
                  1)
            << inizio.toStdString();
    }
}

// A marker stays on its frequency while the sweep covers it.
TEST_F(Lettura, AMarkerFollowsItsFrequencyAndGoesWithIt)
{
    // Point 500 is 352.5 + 500 · 0.235 = 470 MHz.
    emit Carta()->Cliccato(500);
    Scrivi("CampoFMax", "600");
    ASSERT_EQ(Tabella()->rowCount(), 1);
    // The new points are 0.2475 MHz apart.
    EXPECT_NEAR(Numero(Tabella()->item(0, 1)->text()), 470, 0.2475 / 2 + 0.05);
    // The sweep now starts above 470 MHz, so the marker is dropped.
    Scrivi("CampoFMin", "480");
    EXPECT_EQ(Tabella()->rowCount(), 0);
    finestra.Svuota();
    // Showing the default project afresh doesn't bring the marker back: it was removed, not
    // hidden.
    finestra.Mostra(progetto::Predefinita());
    EXPECT_EQ(Tabella()->rowCount(), 0);
}

}  // namespace
