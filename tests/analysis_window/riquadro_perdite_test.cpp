// The lossy parts in the analysis window: the fields for their Q and the
// drive, the results "Con le perdite" and the stress table. The figures are
// those of tests/analysis/figure_perdite.py, an independent nodal solution,
// as the window writes them: four significant digits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <ostream>
#include <string>
#include <vector>

#include "../analysis/progetto.h"
#include "../controlli.h"
#include "analysis_window/finestra_analisi.h"
#include "analysis_window/riquadro_perdite.h"

namespace {

QString U(const char* testo) { return QString::fromUtf8(testo); }

const char* const RisultatiPerdite[] = {"PerditeIngresso",           "PerditeInserzione", "PerditeRiadattamento",
                                        "PerditeInserzioneRiadattata", "PerditeBanda",     "PerditeQCaricato"};
const char* const Parti[] = {"L1", "C", "C1", "C2"};
const char* const Colonne[] = {"Corrente", "Tensione", "TensionePicco", "Potenza"};

std::string Cella(const char* colonna, const char* parte) { return std::string(colonna) + parte; }

// The window showing the design of Form1's defaults, the lossy parts at
// their defaults: QL1 100, QC 500, QTrimmer 300, 1 W.
class Perdite : public testing::Test, protected Controlli {
protected:
    finestra_analisi::FinestraAnalisi finestra;

    QWidget& Radice() override { return finestra; }

    void SetUp() override
    {
        finestra.Mostra(progetto::Predefinita());
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        // On its tab, as the user reaches it.
        Trova<QTabWidget>("Schede")->setCurrentWidget(Riquadro());
    }

    finestra_analisi::RiquadroPerdite* Riquadro()
    {
        return Trova<finestra_analisi::RiquadroPerdite>("RiquadroPerdite");
    }

    std::vector<QString> TestiRisultati()
    {
        std::vector<QString> testi;
        for (const char* nome : RisultatiPerdite) {
            testi.push_back(Testo(nome));
        }
        return testi;
    }

    std::vector<QString> TestiTabella()
    {
        std::vector<QString> testi{Testo("SollecitazioniRete")};
        for (const char* parte : Parti) {
            for (const char* colonna : Colonne) {
                testi.push_back(Testo(Cella(colonna, parte).c_str()));
            }
        }
        return testi;
    }

    // Every text the window shows, none of which may read nan or inf.
    void NessunNonNumero()
    {
        static const QRegularExpression nonNumero(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        for (const QLabel* etichetta : finestra.findChildren<QLabel*>()) {
            EXPECT_FALSE(etichetta->text().contains(nonNumero))
                << etichetta->objectName().toStdString() << ": " << etichetta->text().toStdString();
        }
    }
};

bool Rosso(const QColor& c) { return c.red() > 180 && c.green() < 70 && c.blue() < 70; }

bool CorniceRossa(QWidget* campo)
{
    const QImage immagine = campo->grab().toImage();
    const qreal scala = immagine.devicePixelRatio();
    return Rosso(immagine.pixelColor(QPoint(1, campo->height() / 2) * scala));
}

struct Figura {
    const char* nome;
    const char* testo;
};

void PrintTo(const Figura& f, std::ostream* uscita) { *uscita << f.nome; }

class FigurePerdite : public Perdite, public testing::WithParamInterface<Figura> {};

TEST_P(FigurePerdite, ShowsTheIndependentFigure)
{
    const auto* etichetta = Trova<QLabel>(GetParam().nome);
    EXPECT_EQ(etichetta->text(), U(GetParam().testo));
    EXPECT_FALSE(etichetta->accessibleName().isEmpty());
    EXPECT_EQ(etichetta->accessibleDescription(), etichetta->text());
}

// Zin 51.9474498 − j3.6709036 ohm: |Γ| gives 27.8007 dB. IL 0.378998 dB, ML
// 0.00721230, DL 0.371786. C1' 4.15920788 pF, 0.19972 above 3.959487 (5.0441 %);
// C2' 8.00130435 pF, 0.0339836 below 8.035288 (0.42293 %). IL re-solved
// 0.370139 dB. Edges 420.509971 and 512.437835 MHz: 91.9279 MHz, 19.5591 % of
// 470; loaded Q 5.112704. At 1 W, L1 0.5821144 A, 7.873598 V rms, 11.13495 V
// peak, 0.04583105 W; C1 0.1414214 A, 11.51408 V, 16.28336 V, 0.005427757 W;
// C2 0.4645029 A, 19.65859 V, 27.80144 V, 0.03043807 W.
INSTANTIATE_TEST_SUITE_P(
    Predefiniti, FigurePerdite,
    testing::Values(
        Figura{"PerditeIngresso",
               "Zin a 470 MHz con C1, C2 del progetto: 51.95 \u2212 j3.671 \u03A9, perdita di ritorno 27.80 dB"},
        Figura{"PerditeInserzione",
               "Perdita di inserzione 0.3790 dB: disadattamento 0.007212 dB, dissipazione 0.3718 dB"},
        Figura{"PerditeRiadattamento",
               "C1' 4.159 pF (+0.1997 pF, +5.044 %), C2' 8.001 pF (-0.03398 pF, -0.4229 %)"},
        Figura{"PerditeInserzioneRiadattata", "Perdita di inserzione con C1', C2': 0.3701 dB"},
        Figura{"PerditeBanda", "Banda a \u22123 dB con C1', C2': da 420.5 a 512.4 MHz (91.93 MHz, 19.56 %)"},
        Figura{"PerditeQCaricato", "Q caricato con C1', C2': 5.113"},
        Figura{"SollecitazioniRete", "Sollecitazioni con C1', C2'"},
        Figura{"CorrenteL1", "0.5821"}, Figura{"TensioneL1", "7.874"}, Figura{"TensionePiccoL1", "11.13"},
        Figura{"PotenzaL1", "0.04583"}, Figura{"CorrenteC1", "0.1414"}, Figura{"TensioneC1", "11.51"},
        Figura{"TensionePiccoC1", "16.28"}, Figura{"PotenzaC1", "0.005428"}, Figura{"CorrenteC2", "0.4645"},
        Figura{"TensioneC2", "19.66"}, Figura{"TensionePiccoC2", "27.80"}, Figura{"PotenzaC2", "0.03044"},
        // The defaults have C = 0: no part there to stress.
        Figura{"CorrenteC", "\u2014"}, Figura{"TensioneC", "\u2014"}, Figura{"TensionePiccoC", "\u2014"},
        Figura{"PotenzaC", "\u2014"}),
    [](const testing::TestParamInfo<Figura>& info) { return std::string(info.param.nome); });

TEST_F(Perdite, FieldsStartAtTheirDefaultsWithNameAndStatusEmpty)
{
    const auto testi = Riquadro()->TestiCampi();
    EXPECT_EQ(testi.QL1, "100");
    EXPECT_EQ(testi.QC, "500");
    EXPECT_EQ(testi.QTrimmer, "300");
    EXPECT_EQ(testi.Potenza, "1");
    for (const auto& [campo, didascalia] : {std::pair{"CampoQL1", "Q L1"}, std::pair{"CampoQC", "Q C"},
                                            std::pair{"CampoQTrimmer", "Q trimmer"},
                                            std::pair{"CampoPotenza", "Potenza [W]"}}) {
        EXPECT_EQ(Trova<QWidget>(campo)->accessibleName(), U(didascalia));
        EXPECT_FALSE(CorniceRossa(Trova<QWidget>(campo))) << campo;
    }
    EXPECT_EQ(Testo("RigaStato"), "");
    // Every label of the panel, the headings too, is named and described.
    for (const QLabel* etichetta : Riquadro()->findChildren<QLabel*>()) {
        EXPECT_FALSE(etichetta->accessibleName().isEmpty()) << etichetta->text().toStdString();
        EXPECT_EQ(etichetta->accessibleDescription(), etichetta->text()) << etichetta->objectName().toStdString();
    }
}

// At 10 W: 1.840807 A through L1, 62.16591 V rms and 87.91588 V peak across C2.
TEST_F(Perdite, APowerEditChangesTheStressTableAlone)
{
    const std::vector<QString> prima = TestiRisultati();
    Scrivi("CampoPotenza", "10");
    EXPECT_EQ(TestiRisultati(), prima);
    EXPECT_EQ(Testo("SollecitazioniRete"), U("Sollecitazioni con C1', C2'"));
    EXPECT_TRUE(Riquadro()->RigheCopia().contains(U("Potenza disponibile: 10 W")));
    EXPECT_EQ(Testo("CorrenteL1"), "1.841");
    EXPECT_EQ(Testo("TensioneC2"), "62.17");
    EXPECT_EQ(Testo("TensionePiccoC2"), "87.92");
    EXPECT_EQ(Testo("CorrenteC"), U("\u2014"));
}

struct Virgola {
    const char* nome;
    const char* campo;
    const char* conVirgola;
    const char* colPunto;
};

void PrintTo(const Virgola& v, std::ostream* uscita) { *uscita << v.campo << " = " << v.conVirgola; }

class CampoConVirgola : public Perdite, public testing::WithParamInterface<Virgola> {};

// A decimal comma reads as the point does: the same figures everywhere.
TEST_P(CampoConVirgola, ReadsAsThePoint)
{
    Scrivi(GetParam().campo, U(GetParam().colPunto));
    const std::vector<QString> risultati = TestiRisultati();
    const std::vector<QString> tabella = TestiTabella();
    Scrivi(GetParam().campo, U(GetParam().conVirgola));
    EXPECT_FALSE(CorniceRossa(Trova<QWidget>(GetParam().campo)));
    EXPECT_EQ(Testo("RigaStato"), "");
    EXPECT_EQ(TestiRisultati(), risultati);
    EXPECT_EQ(TestiTabella(), tabella);
}

INSTANTIATE_TEST_SUITE_P(Casi, CampoConVirgola,
                         testing::Values(Virgola{"QL1", "CampoQL1", "82,5", "82.5"},
                                         Virgola{"QTrimmer", "CampoQTrimmer", "1,5E2", "150"},
                                         Virgola{"Power", "CampoPotenza", "1,5", "1.5"}),
                         [](const testing::TestParamInfo<Virgola>& info) { return std::string(info.param.nome); });

// 1.5 W: √1.5 times the current at 1 W, 0.5821144 · 1.2247449 = 0.7129 A.
TEST_F(Perdite, ACommaPowerDrivesTheTable)
{
    Scrivi("CampoPotenza", "1,5");
    EXPECT_TRUE(Riquadro()->RigheCopia().contains(U("Potenza disponibile: 1.5 W")));
    EXPECT_EQ(Testo("CorrenteL1"), "0.7129");
}

struct CasoErrato {
    const char* nome;
    const char* campo;
    const char* testo;
    const char* frase;
};

void PrintTo(const CasoErrato& c, std::ostream* uscita) { *uscita << c.campo << " = \"" << c.testo << '"'; }

class CampoPerditeErrato : public Perdite, public testing::WithParamInterface<CasoErrato> {};

TEST_P(CampoPerditeErrato, FramesItRedSaysWhyAndKeepsTheFigures)
{
    const CasoErrato& caso = GetParam();
    // Every keystroke updates: what must stay is what was shown just before the fault.
    const QString testo = U(caso.testo);
    Scrivi(caso.campo, testo.chopped(testo.isEmpty() ? 0 : 1));
    const std::vector<QString> risultati = TestiRisultati();
    const std::vector<QString> tabella = TestiTabella();

    Scrivi(caso.campo, testo);
    EXPECT_TRUE(CorniceRossa(Trova<QWidget>(caso.campo)));
    EXPECT_EQ(Testo("RigaStato"), U(caso.frase));
    EXPECT_EQ(Riquadro()->Frase(), U(caso.frase));
    EXPECT_EQ(TestiRisultati(), risultati);
    EXPECT_EQ(TestiTabella(), tabella);
    for (const char* altro : {"CampoQL1", "CampoQC", "CampoQTrimmer", "CampoPotenza"}) {
        if (altro != std::string_view(caso.campo)) {
            EXPECT_FALSE(CorniceRossa(Trova<QWidget>(altro))) << altro;
        }
    }

    // Put right, the frame and the sentence go and the figures are the defaults' again.
    Riquadro()->ImpostaTestiCampi({U("100"), U("500"), U("300"), U("1")});
    EXPECT_FALSE(CorniceRossa(Trova<QWidget>(caso.campo)));
    EXPECT_EQ(Testo("RigaStato"), "");
    EXPECT_EQ(Testo("PerditeQCaricato"), U("Q caricato con C1', C2': 5.113"));
    EXPECT_EQ(Testo("CorrenteL1"), "0.5821");
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CampoPerditeErrato,
    testing::Values(
        CasoErrato{"QL1Empty", "CampoQL1", "", "Hai dimenticato di scrivere il Q di L1"},
        CasoErrato{"QL1BelowOne", "CampoQL1", "0,5", "Il Q di L1 deve essere di almeno 1 e al massimo 1E6"},
        CasoErrato{"QL1Letters", "CampoQL1", "10a",
                   "Errore di inserimento dati per il Q di L1. Puoi scrivere soltanto numeri razionali, con la "
                   "virgola o il punto come separatore decimale, anche in forma esponenziale. Ad es: 1,23 , 1E-5 , "
                   "5E3"},
        CasoErrato{"QL1Huge", "CampoQL1", "1E999", "Q L1: il numero scritto \u00E8 troppo grande"},
        CasoErrato{"QCAboveAMillion", "CampoQC", "1000001", "Il Q di C deve essere di almeno 1 e al massimo 1E6"},
        CasoErrato{"QCThousandsSeparator", "CampoQC", "1.000,5",
                   "Errore di inserimento dati per il Q di C. Puoi scrivere soltanto numeri razionali, con la "
                   "virgola o il punto come separatore decimale, anche in forma esponenziale. Ad es: 1,23 , 1E-5 , "
                   "5E3"},
        CasoErrato{"QTrimmerEmpty", "CampoQTrimmer", "", "Hai dimenticato di scrivere il Q dei trimmer"},
        CasoErrato{"QTrimmerZero", "CampoQTrimmer", "0",
                   "Il Q dei trimmer deve essere di almeno 1 e al massimo 1E6"},
        CasoErrato{"PowerZero", "CampoPotenza", "0", "La potenza deve essere maggiore di 0 W e al massimo 1E6 W"},
        CasoErrato{"PowerNegative", "CampoPotenza", "-5",
                   "La potenza deve essere maggiore di 0 W e al massimo 1E6 W"},
        CasoErrato{"PowerAboveAMegawatt", "CampoPotenza", "1,1E6",
                   "La potenza deve essere maggiore di 0 W e al massimo 1E6 W"},
        CasoErrato{"PowerEmpty", "CampoPotenza", "", "Hai dimenticato di scrivere la potenza in W"},
        CasoErrato{"PowerUnit", "CampoPotenza", "5W",
                   "Errore di inserimento dati per la potenza in W. Puoi scrivere soltanto numeri razionali, con la "
                   "virgola o il punto come separatore decimale, anche in forma esponenziale. Ad es: 1,23 , 1E-5 , "
                   "5E3"},
        CasoErrato{"PowerHuge", "CampoPotenza", "1E999", "Potenza [W]: il numero scritto \u00E8 troppo grande"}),
    [](const testing::TestParamInfo<CasoErrato>& info) { return std::string(info.param.nome); });

// The edges of what the fields take are taken, and read no nan or inf.
TEST_F(Perdite, TheRangesEdgesAreTaken)
{
    for (const auto& testi : {finestra_analisi::RiquadroPerdite::Testi{U("1E6"), U("1E6"), U("1E6"), U("1E6")},
                              finestra_analisi::RiquadroPerdite::Testi{U("1"), U("1"), U("1"), U("1E-300")}}) {
        Riquadro()->ImpostaTestiCampi(testi);
        EXPECT_EQ(Testo("RigaStato"), "") << testi.QL1.toStdString();
        EXPECT_EQ(Riquadro()->TestiCampi().Potenza, testi.Potenza);
        NessunNonNumero();
        for (const QString& riga : Riquadro()->RigheCopia()) {
            EXPECT_LT(riga.size(), 120) << riga.toStdString();  // no power written out in hundreds of zeros
        }
    }
}

// A coil of Q 1 is beyond what the network can transform: no pair reaches Rs,
// and the band, the loaded Q and the stress are the design's own C1, C2.
TEST_F(Perdite, WithNoLossyMatchItSaysSoAndUsesTheDesignsPair)
{
    Scrivi("CampoQL1", "1");
    EXPECT_EQ(Testo("PerditeRiadattamento"), U("C1', C2': nessun adattamento con le perdite"));
    EXPECT_EQ(Testo("PerditeInserzioneRiadattata"), U("Perdita di inserzione con C1', C2': \u2014"));
    EXPECT_TRUE(Testo("PerditeBanda").startsWith(U("Banda a \u22123 dB con C1, C2 del progetto: da ")));
    EXPECT_TRUE(Testo("PerditeQCaricato").startsWith(U("Q caricato con C1, C2 del progetto: ")));
    EXPECT_EQ(Testo("SollecitazioniRete"), U("Sollecitazioni con C1, C2 del progetto"));
    EXPECT_NE(Testo("CorrenteL1"), U("\u2014"));
    NessunNonNumero();
}

// L1 4.425862 nH with C 23.69761 pF: a real C has a row of figures.
TEST_F(Perdite, ARealCHasItsRow)
{
    progetto::Campi campi;
    campi.L1 = 4.425862;
    campi.C = 23.69761;
    ASSERT_TRUE(progetto::Risolvibile(campi));
    finestra.Mostra(progetto::Risolta(campi));
    for (const char* colonna : Colonne) {
        const QString testo = Testo(Cella(colonna, "C").c_str());
        EXPECT_FALSE(testo.isEmpty() || testo == U("\u2014")) << colonna;
    }
    NessunNonNumero();
}

TEST_F(Perdite, EmptiedItShowsNothingAndANewDesignBringsItBack)
{
    finestra.Svuota();
    for (const QString& testo : TestiRisultati()) {
        EXPECT_TRUE(testo.isEmpty()) << testo.toStdString();
    }
    for (const QString& testo : TestiTabella()) {
        EXPECT_TRUE(testo.isEmpty()) << testo.toStdString();
    }
    EXPECT_TRUE(Riquadro()->RigheCopia().isEmpty());
    // The press's news stays over a field at fault.
    Scrivi("CampoQC", "0");
    EXPECT_TRUE(CorniceRossa(Trova<QWidget>("CampoQC")));
    EXPECT_EQ(Testo("RigaStato"), U("Nessun adattamento con i valori attuali"));
    EXPECT_TRUE(Testo("PerditeInserzione").isEmpty());
    // A new design with a field still at fault shows none of the lossy figures, old or new.
    finestra.Mostra(progetto::Predefinita());
    EXPECT_TRUE(Testo("PerditeInserzione").isEmpty());
    EXPECT_EQ(Testo("RigaStato"), U("Il Q di C deve essere di almeno 1 e al massimo 1E6"));
    Scrivi("CampoQC", "500");
    EXPECT_EQ(Testo("PerditeQCaricato"), U("Q caricato con C1', C2': 5.113"));
    EXPECT_EQ(Testo("RigaStato"), "");
}

// The window's own fields speak first; the panel's sentence shows once they are right.
TEST_F(Perdite, TheWindowsOwnFaultComesFirstInTheStatusLine)
{
    Scrivi("CampoVswr", "1");
    Scrivi("CampoPotenza", "0");
    EXPECT_EQ(Testo("RigaStato"), U("Il VSWR limite deve essere maggiore di 1 I risultati mostrati sono quelli "
                                    "degli ultimi valori validi."));
    Scrivi("CampoVswr", "2");
    EXPECT_EQ(Testo("RigaStato"), U("La potenza deve essere maggiore di 0 W e al massimo 1E6 W"));
    Scrivi("CampoPotenza", "1");
    EXPECT_EQ(Testo("RigaStato"), "");
}

TEST_F(Perdite, FieldTextsAreSetAllAtOnceAndReadBack)
{
    Riquadro()->ImpostaTestiCampi({U("50"), U("250"), U("150,5"), U("10")});
    const auto testi = Riquadro()->TestiCampi();
    EXPECT_EQ(testi.QL1, "50");
    EXPECT_EQ(testi.QC, "250");
    EXPECT_EQ(testi.QTrimmer, U("150,5"));
    EXPECT_EQ(testi.Potenza, "10");
    EXPECT_TRUE(Riquadro()->RigheCopia().contains(U("Potenza disponibile: 10 W")));
    // Lower Q, more loss than the defaults' 0.3790 dB.
    EXPECT_NE(Testo("PerditeInserzione"), U("Perdita di inserzione 0.3790 dB: disadattamento 0.007212 dB, "
                                            "dissipazione 0.3718 dB"));
    EXPECT_EQ(Testo("RigaStato"), "");
}

TEST_F(Perdite, CopyAddsTheResultsAndTheStressTable)
{
    QApplication::clipboard()->clear();
    Clic("Copia");
    const QStringList righe = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const char* voce : RisultatiPerdite) {
        EXPECT_TRUE(righe.contains(Testo(voce))) << voce;
    }
    EXPECT_TRUE(righe.contains(U("Sollecitazioni con C1', C2'")));
    EXPECT_TRUE(righe.contains(U("Potenza disponibile: 1 W")));
    EXPECT_TRUE(righe.contains(
        U("Parte\tI eff. [A]\tV eff. [V]\tV picco [V]\tP dissipata [W]")));
    EXPECT_TRUE(righe.contains(U("L1\t0.5821\t7.874\t11.13\t0.04583")));
    EXPECT_TRUE(righe.contains(U("C\t\u2014\t\u2014\t\u2014\t\u2014")));
    EXPECT_TRUE(righe.contains(U("C1\t0.1414\t11.51\t16.28\t0.005428")));
    EXPECT_TRUE(righe.contains(U("C2\t0.4645\t19.66\t27.80\t0.03044")));
    // The window's own summary still leads.
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(righe.front(), Testo("Intestazione"));
}

// On its tab, Tab goes from the tab bar through the four fields to the buttons.
TEST_F(Perdite, TabReachesTheFieldsAfterTheTabBar)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    Trova<QLineEdit>("CampoTolleranza")->setFocus();
    for (const char* prossimo : {"GrigliaY", "UsaValori", "Copia", "Apri", "Salva", "Esporta", "TabellaMarcatori",
                                 "BarraSchede", "CampoQL1", "CampoQC", "CampoQTrimmer", "CampoPotenza"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), prossimo);
    }
}

}  // namespace
