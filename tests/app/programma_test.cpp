// Form1 and the analysis window as the program wires them.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "../frasi_form1.h"
#include "analysis_window/riga_testo.h"
#include "programma.h"

namespace {

using Messaggi = std::vector<std::string>;

const char* const ObjectName = "FinestraAnalisi";
const char* const RisultatiAnalisi[] = {"RisultatoBanda",          "RisultatoTrimmerC1",  "AvvisoTrimmerC1",
                                        "RisultatoTrimmerC2",      "AvvisoTrimmerC2",     "RisultatoRitaratura",
                                        "RisultatoSenzaAdattamento", "RisultatoPeggiore", "RisultatoNormalizzati"};
const char* const NessunAdattamento = "Nessun adattamento con i valori attuali";
const char* const NessunProgetto = "Nessun progetto: premi \u00ABCalcola C1 e C2\u00BB o \u00ABAnalisi\u2026\u00BB";
const char* const NotaRisultati = "I risultati mostrati sono quelli degli ultimi valori validi.";

QString U(const char* testo) { return QString::fromUtf8(testo); }

// The band of the defaults as quoted, in the window's four significant digits.
const char* const BandaDefault = "Banda con VSWR \u2264 2: da 454.63 a 484.66 MHz (30.03 MHz, 6.390 %)";

// What a label of either window or a field holds.
QString TestoIn(QWidget& radice, const char* nome)
{
    if (auto* riga = radice.findChild<finestra_analisi::RigaTesto*>(QString::fromLatin1(nome))) {
        return riga->Testo();
    }
    if (auto* campo = radice.findChild<QLineEdit*>(QString::fromLatin1(nome))) {
        return campo->text();
    }
    auto* etichetta = radice.findChild<QLabel*>(QString::fromLatin1(nome));
    return etichetta != nullptr ? etichetta->text() : QStringLiteral("<none>");
}

class Collegamento : public ConProgramma {
protected:
    QWidget* Finestrella() { return form.findChild<QWidget*>(QString::fromLatin1(ObjectName)); }

    QString Testo(const char* nome) { return TestoIn(form, nome); }

    // Presses "Analisi…" with the fields as they are; the window must then be up.
    QWidget* Apri()
    {
        Clic("Command5");
        QWidget* finestra = Finestrella();
        EXPECT_NE(finestra, nullptr);
        if (finestra != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(finestra));
        }
        return finestra;
    }

    bool Vuota()
    {
        for (const char* nome : RisultatiAnalisi) {
            if (!Testo(nome).isEmpty()) {
                return false;
            }
        }
        return Testo("Intestazione").isEmpty();
    }
};

TEST_F(Collegamento, NothingOfTheAnalysisIsBuiltAtStart)
{
    EXPECT_EQ(Finestrella(), nullptr);
    for (QWidget* widget : QApplication::allWidgets()) {
        EXPECT_FALSE(widget->inherits("finestra_analisi::GraficoPerdita")) << widget->objectName().toStdString();
    }
    // A match alone builds nothing either.
    Clic("Command2");
    EXPECT_EQ(Finestrella(), nullptr);
}

TEST_F(Collegamento, OpensOnSuccessWithTheMatchInForm1)
{
    QWidget* finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(Mostrati().empty());
    EXPECT_EQ(Testo("Label31"), "39.59E-01");
    EXPECT_EQ(Testo("Label32"), "80.35E-01");
    EXPECT_EQ(Testo("Label33"), "50.00E+00");
    EXPECT_TRUE(finestra->isWindow());
    EXPECT_FALSE(finestra->isModal());
    EXPECT_EQ(finestra->windowTitle(), U("Brelvano \u2014 analisi"));
    EXPECT_EQ(finestra->windowIcon().pixmap(32).toImage(), form.windowIcon().pixmap(32).toImage());
    EXPECT_LT(finestra->minimumSize().width(), finestra->maximumSize().width());
    // About 1000 × 760, or the screen where that is smaller, frame and all on it.
    const QRect schermo = finestra->screen()->availableGeometry();
    const QSize margini = finestra->frameGeometry().size() - finestra->size();
    EXPECT_EQ(finestra->width(), std::min(1000, schermo.width() - margini.width()));
    EXPECT_EQ(finestra->height(), std::min(760, schermo.height() - margini.height()));
    EXPECT_TRUE(schermo.contains(finestra->frameGeometry()));
    EXPECT_GE(finestra->minimumWidth(), 600);
    EXPECT_GE(finestra->minimumHeight(), 450);
    EXPECT_EQ(Testo("RisultatoBanda"), U(BandaDefault));

    // A second press raises the same window.
    Scrivi("Text13", "4.425862");
    Clic("Command5");
    EXPECT_EQ(Finestrella(), finestra);
    EXPECT_EQ(form.findChildren<QWidget*>(QString::fromLatin1(ObjectName)).size(), 1);
    EXPECT_TRUE(Testo("Intestazione").contains("L1 4.425862 nH"));
}

// The same seven checks in the same order as "Calcola C1 e C2"; no window
// until one press gets through them all.
TEST_F(Collegamento, ChecksTheSevenFieldsInOrderBeforeOpening)
{
    ControllaOrdine("Command5", frasi_form1::OrdineCalcola,
                    [this](const frasi_form1::Campo& c) { EXPECT_EQ(Finestrella(), nullptr) << c.nome; });
    Scrivi("Text2", "2,71");
    Clic("Command5");
    EXPECT_EQ(Mostrati(), Messaggi{std::string(frasi_form1::Ri.estraneo)});
    EXPECT_EQ(Finestrella(), nullptr);
}

struct CasoFallito {
    const char* nome;
    const char* campo;
    const char* testo;
    std::string_view messaggio;
};

void PrintTo(const CasoFallito& c, std::ostream* uscita) { *uscita << c.campo << " = \"" << c.testo << '"'; }

class PressioneFallita : public Collegamento, public testing::WithParamInterface<CasoFallito> {};

// No match or out of range: the message of "Calcola C1 e C2", no window at
// first; with the window open, it empties and says why.
TEST_P(PressioneFallita, ShowsTheMessageAndEmptiesAnOpenWindow)
{
    const CasoFallito& caso = GetParam();
    Scrivi(caso.campo, QString::fromLatin1(caso.testo));
    Clic("Command5");
    EXPECT_EQ(Mostrati(), Messaggi{std::string(caso.messaggio)});
    EXPECT_EQ(Finestrella(), nullptr);
    for (const char* risultato : {"Label31", "Label32", "Label33", "Label34"}) {
        EXPECT_EQ(Testo(risultato), "") << risultato;
    }

    Scrivi(caso.campo, QString::fromLatin1(caso.campo == std::string_view("Text1") ? "50" : "470"));
    ASSERT_NE(Apri(), nullptr);
    ASSERT_FALSE(Vuota());
    EXPECT_TRUE(Trova<QPushButton>("UsaValori")->isEnabled());
    Scrivi(caso.campo, QString::fromLatin1(caso.testo));
    for (const char* pulsante : {"Command2", "Command5"}) {
        messaggi.mostrati.clear();
        Clic(pulsante);
        EXPECT_EQ(Mostrati(), Messaggi{std::string(caso.messaggio)}) << pulsante;
        EXPECT_TRUE(Vuota()) << pulsante;
        EXPECT_EQ(Testo("RigaStato"), NessunAdattamento) << pulsante;
        EXPECT_FALSE(Trova<QPushButton>("UsaValori")->isEnabled());
        EXPECT_FALSE(Trova<QPushButton>("Copia")->isEnabled());
        EXPECT_TRUE(Finestrella()->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, PressioneFallita,
                         testing::Values(CasoFallito{"NoMatch", "Text1", "200", frasi_form1::NessunAdattamento},
                                         CasoFallito{"OutOfRange", "Text9", "0", frasi_form1::FuoriScala}),
                         [](const testing::TestParamInfo<CasoFallito>& info) { return std::string(info.param.nome); });

TEST_F(Collegamento, ClearEmptiesTheWindowAndAFieldAtFaultLeavesIt)
{
    ASSERT_NE(Apri(), nullptr);
    // A field check that fails changes nothing, here as in Form1.
    Scrivi("Text6", "x");
    Clic("Command2");
    EXPECT_EQ(Testo("RisultatoBanda"), U(BandaDefault));

    // The press's news comes first, even over a field here at fault: no match was tried.
    Scrivi("CampoVswr", "1");
    Clic("Command3");
    EXPECT_TRUE(Vuota());
    EXPECT_EQ(Testo("RigaStato"), U(NessunProgetto));
    // Put right, there is still nothing to show.
    Scrivi("CampoVswr", "2");
    EXPECT_TRUE(Vuota());
    EXPECT_EQ(Testo("RigaStato"), U(NessunProgetto));
}

TEST_F(Collegamento, AnotherDesignFromForm1RefreshesIt)
{
    ASSERT_NE(Apri(), nullptr);
    Scrivi("CampoVswr", "1.5");
    Scrivi("Text13", "4.425862");
    Scrivi("Text3", "23.69761");
    Clic("Command2");
    EXPECT_EQ(Testo("Label31"), "70.96E-01");
    // Settings of its own stay as the user left them.
    Scrivi("CampoVswr", "2");
    EXPECT_EQ(Testo("RisultatoBanda"), U("Banda con VSWR \u2264 2: da 433.4 a 506.4 MHz (73.04 MHz, 15.54 %)"));
    EXPECT_EQ(Testo("RisultatoNormalizzati"),
              U("Valori normalizzati: L1 4.7 nH (E12), C 24 pF (E24) \u2192 C1 6.647 pF, C2 6.966 pF"));

    // A new f brings its own sweep; the same f keeps the user's.
    Scrivi("CampoFMax", "480");
    Clic("Command2");
    EXPECT_EQ(Testo("CampoFMax"), "480");
    Scrivi("Text9", "400");
    Clic("Command2");
    EXPECT_TRUE(Mostrati().empty());
    EXPECT_EQ(Testo("CampoFMin"), "300");
    EXPECT_EQ(Testo("CampoFMax"), "500");
    EXPECT_TRUE(Testo("Intestazione").contains(QStringLiteral("f 400 MHz")));
}

// A field of the analysis window at fault does not hold back Form1's news:
// the new design shows at once, greyed, from the field's last valid value.
TEST_F(Collegamento, ASuccessWhileAFieldIsAtFaultShowsTheNewDesign)
{
    ASSERT_NE(Apri(), nullptr);
    Scrivi("CampoFMin", "abc");
    Scrivi("Text1", "75");
    Scrivi("Text13", "10.5");
    Clic("Command2");
    ASSERT_TRUE(Mostrati().empty());
    ASSERT_FALSE(Testo("Label31").isEmpty());
    EXPECT_TRUE(Testo("Intestazione").startsWith(U("Rs 75 \u03A9"))) << Testo("Intestazione").toStdString();
    EXPECT_TRUE(Testo("Intestazione").contains(U("L1 10.5 nH")));
    EXPECT_EQ(Testo("RigaStato"),
              U("Errore di inserimento dati per f min in MHz. Puoi scrivere soltanto numeri razionali con il punto o "
                "la virgola come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1,23 , 1E-5 , 5E3 ") +
                  U(NotaRisultati));
    EXPECT_EQ(Trova<QWidget>("Risultati")->accessibleDescription(), U(NotaRisultati));
    // 352.5 MHz, the last f min that was valid, starts the sweep.
    EXPECT_TRUE(Testo("RisultatoBanda").startsWith(U("Banda con VSWR \u2264 2: da ")));
    // "Usa questi valori" takes the design on show: 10.5 nH is 10 in E12, where the old 4.58 was 4.7.
    Clic("UsaValori");
    EXPECT_EQ(Testo("Text13"), "10");
    EXPECT_EQ(Testo("Text3"), "0");
    EXPECT_TRUE(Testo("Intestazione").contains(U("L1 10 nH")));
}

TEST_F(Collegamento, StandardValuesGoBackIntoForm1AndAreMatched)
{
    ASSERT_NE(Apri(), nullptr);
    Clic("UsaValori");
    EXPECT_EQ(Testo("Text13"), "4.7");
    EXPECT_EQ(Testo("Text3"), "0");
    // The quoted 3.875004 and 7.944512 pF, in Form1's result form.
    EXPECT_EQ(Testo("Label31"), "38.75E-01");
    EXPECT_EQ(Testo("Label32"), "79.45E-01");
    EXPECT_EQ(Testo("Label33"), "50.00E+00");
    EXPECT_TRUE(Mostrati().empty());
    EXPECT_TRUE(Testo("Intestazione").endsWith(U("L1 4.7 nH \u00B7 C 0 pF \u2192 C1 3.875 pF \u00B7 C2 7.945 pF")));
}

TEST_F(Collegamento, SizedDesignsStandardValuesAreWrittenPlain)
{
    Scrivi("Text13", "4.425862");
    Scrivi("Text3", "23.69761");
    ASSERT_NE(Apri(), nullptr);
    Clic("UsaValori");
    EXPECT_EQ(Testo("Text13"), "4.7");
    EXPECT_EQ(Testo("Text3"), "24");
    // 6.647444 and 6.965961 pF.
    EXPECT_EQ(Testo("Label31"), "66.47E-01");
    EXPECT_EQ(Testo("Label32"), "69.66E-01");
}

TEST_F(Collegamento, EscapeClosesItAndAnalisiBringsItBack)
{
    QWidget* finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    Trova<QLineEdit>("CampoVswr")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(Apri(), finestra);
    EXPECT_TRUE(finestra->isVisible());
}

// What the analysis window shows at the moment a message box appears.
class MessaggioDopoLaFinestra : public testing::Test, protected ControlliForm1 {
protected:
    std::vector<QString> intestazioneAlMessaggio;
    std::vector<QString> statoAlMessaggio;
    programma::Programma programma{[this](std::string_view messaggio) {
        messaggi.mostrati.emplace_back(messaggio);
        if (QWidget* finestra = Finestrella()) {
            intestazioneAlMessaggio.push_back(TestoIn(*finestra, "Intestazione"));
            statoAlMessaggio.push_back(TestoIn(*finestra, "RigaStato"));
        }
    }};
    QWidget& form = programma.Principale();

    QWidget& Radice() override { return form; }
    QWidget* Finestrella() { return form.findChild<QWidget*>(QString::fromLatin1(ObjectName)); }
    QString Testo(const char* nome) { return TestoIn(form, nome); }

    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

// Defaults, "Analisi…", "Usa questi valori", Rs 200, "Calcola C1 e C2": no match.
TEST_F(MessaggioDopoLaFinestra, ANoMatchEmptiesTheAnalysisBeforeItsMessageAndTellsAScreenReaderSo)
{
    Clic("Command5");
    ASSERT_NE(Finestrella(), nullptr);
    Clic("UsaValori");
    ASSERT_TRUE(Testo("Intestazione").contains(U("C1 3.875 pF")));
    Scrivi("Text1", "200");
    Clic("Command2");
    ASSERT_EQ(Mostrati(), std::vector<std::string>{std::string(frasi_form1::NessunAdattamento)});
    ASSERT_EQ(intestazioneAlMessaggio.size(), 1U);
    EXPECT_EQ(intestazioneAlMessaggio[0], "");
    EXPECT_EQ(statoAlMessaggio[0], U(NessunAdattamento));

    auto* intestazione = Trova<QWidget>("Intestazione");
    auto* stato = Trova<QWidget>("RigaStato");
    EXPECT_EQ(intestazione->accessibleDescription(), "");
    EXPECT_EQ(stato->accessibleDescription(), U(NessunAdattamento));
    static const QRegularExpression cifra(QStringLiteral("[0-9]"));
    for (const char* nome : RisultatiAnalisi) {
        EXPECT_FALSE(Trova<QWidget>(nome)->accessibleDescription().contains(cifra)) << nome;
    }
    EXPECT_FALSE(Trova<QPushButton>("UsaValori")->isEnabled());
    EXPECT_FALSE(Trova<QPushButton>("Copia")->isEnabled());
}

class Chiusura : public Collegamento, public testing::WithParamInterface<const char*> {};

// Run the event loop as the program does: closing Form1, by its frame or by
// "Esci", must end it although the analysis window is still open.
TEST_P(Chiusura, EndsTheProgramWithTheAnalysisOpen)
{
    QWidget* finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(finestra->isVisible());
    const std::string modo = GetParam();
    QTimer::singleShot(0, &form, [this, modo] {
        if (modo == "Esci") {
            Clic("Command4");
        } else {
            form.close();
        }
    });
    QTimer scadenza;
    scadenza.setSingleShot(true);
    QObject::connect(&scadenza, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    scadenza.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(scadenza.isActive());
}

INSTANTIATE_TEST_SUITE_P(Modi, Chiusura, testing::Values("Esci", "Chiudi"));

}  // namespace
