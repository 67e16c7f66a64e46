// The transistor's file and the measurement of the built network, in the
// analysis window as the program wires it to Form1.
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "../app/programma.h"
#include "analysis_window/grafico_perdita.h"
#include "analysis_window/riquadro_transistor.h"
#include "fieldtext/leggi_numero.h"
#include "fieldtext/testo_risultato.h"
#include "matching/calcola_c1c2.h"

namespace {

using Complesso = std::complex<double>;

const QString Dati = QStringLiteral(DATI_PROVA);
const QString FileTransistor = Dati + QStringLiteral("/transistor.s2p");
const QString FileMisura = Dati + QStringLiteral("/misura.s1p");

// Form1's defaults, as the fixtures were made for.
constexpr double Rs = 50, Lpar = 6, F = 470, L1 = 4.58, C = 0, RiProgetto = 2.71, XiProgetto = 5.9;

Complesso Polare(double modulo, double gradi) { return std::polar(modulo, gradi * std::numbers::pi / 180); }

// The line at 470 MHz of transistor.s2p, and its figures worked out here.
struct DuePorte {
    Complesso S11, S21, S12, S22;
};
const DuePorte A470{Polare(0.900, 166), Polare(2.80, 78), Polare(0.035, 62), Polare(0.55, -165)};
// And at 400 MHz, where it is potentially unstable.
const DuePorte A400{Polare(0.880, 163), Polare(5.00, 88), Polare(0.040, 67), Polare(0.58, -160)};

Complesso Zin(Complesso gamma) { return 50.0 * (1.0 + gamma) / (1.0 - gamma); }

struct Figure {
    double K, Delta, Mu;
    Complesso ZiUscitaChiusa, ZiSimultaneo;
};

Figure Oracolo(const DuePorte& s)
{
    const Complesso delta = s.S11 * s.S22 - s.S12 * s.S21;
    const double anello = std::abs(s.S12 * s.S21);
    const double K = (1 - std::norm(s.S11) - std::norm(s.S22) + std::norm(delta)) / (2 * anello);
    const double mu = (1 - std::norm(s.S11)) / (std::abs(s.S22 - delta * std::conj(s.S11)) + anello);
    const double B1 = 1 + std::norm(s.S11) - std::norm(s.S22) - std::norm(delta);
    const Complesso C1 = s.S11 - delta * std::conj(s.S22);
    Complesso gamma = (B1 - std::sqrt(Complesso(B1 * B1 - 4 * std::norm(C1)))) / (2.0 * C1);
    if (std::abs(gamma) >= 1) {
        gamma = (B1 + std::sqrt(Complesso(B1 * B1 - 4 * std::norm(C1)))) / (2.0 * C1);
    }
    return {K, std::abs(delta), mu, Zin(s.S11), std::conj(Zin(gamma))};
}

// The numbers a sentence shows, in order ("−" read as a minus).
std::vector<double> Numeri(QString testo)
{
    testo.replace(QChar(0x2212), QLatin1Char('-'));
    std::vector<double> numeri;
    static const QRegularExpression numero(QStringLiteral("-?\\d+(\\.\\d+)?(E[-+]\\d+)?"));
    for (const auto& trovato : numero.globalMatch(testo)) {
        numeri.push_back(fieldtext::LeggiNumero(trovato.captured().toStdString()));
    }
    return numeri;
}

// Four significant digits, as the window writes figures.
void Circa(double mostrato, double atteso, const char* cosa)
{
    EXPECT_NEAR(mostrato, atteso, 5.01E-4 * std::fabs(atteso)) << cosa;
}

// As a field takes a figure: plain decimal, six significant digits at most.
void SeiCifre(const QString& testo, double atteso, const char* cosa, double relativo = 5.01E-6)
{
    static const QRegularExpression decimale(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    EXPECT_TRUE(decimale.match(testo).hasMatch()) << cosa << ": " << testo.toStdString();
    QString cifre = testo;
    cifre.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (cifre.startsWith(QLatin1Char('0'))) {
        cifre.remove(0, 1);
    }
    EXPECT_LE(cifre.size(), 6) << cosa << ": " << testo.toStdString();
    EXPECT_NEAR(fieldtext::LeggiNumero(testo.toStdString()), atteso, relativo * std::fabs(atteso)) << cosa;
}

QString TestoRisultato(double x) { return QString::fromStdString(fieldtext::TestoRisultato(x, 3)); }

class Misure : public ConProgramma {
protected:
    finestra_analisi::RiquadroTransistor* riquadro = nullptr;
    std::vector<QString> scelte;  // what the file dialog answers, in turn

    void SetUp() override
    {
        ConProgramma::SetUp();
        Clic("Command5");
        riquadro = form.findChild<finestra_analisi::RiquadroTransistor*>(QStringLiteral("RiquadroTransistor"));
        ASSERT_NE(riquadro, nullptr);
        // Clicked as a user would, so on its tab.
        auto* schede = form.findChild<QTabWidget*>(QStringLiteral("Schede"));
        ASSERT_NE(schede, nullptr);
        schede->setCurrentWidget(riquadro);
        riquadro->ImpostaSceltaFile([this](const QString&) {
            const QString percorso = scelte.empty() ? QString() : scelte.front();
            if (!scelte.empty()) {
                scelte.erase(scelte.begin());
            }
            return percorso;
        });
        ASSERT_TRUE(Mostrati().empty());
    }

    void Importa(const char* pulsante, const QString& percorso)
    {
        scelte.push_back(percorso);
        Clic(pulsante);
    }

    // Form1's f, pressing "Calcola C1 e C2".
    void CambiaF(const char* f)
    {
        Scrivi("Text9", QString::fromLatin1(f));
        Clic("Command2");
        ASSERT_TRUE(Mostrati().empty());
    }

    bool Attivo(const char* pulsante) { return Trova<QPushButton>(pulsante)->isEnabled(); }

    // Parts as good as the lossy tab takes them: the fixtures' network was built lossless.
    void SenzaPerdite()
    {
        for (const char* campo : {"CampoQL1", "CampoQC", "CampoQTrimmer"}) {
            Scrivi(campo, "1E6");
        }
    }
};

TEST_F(Misure, TheMakersFileShowsZiAndStabilityAtF)
{
    Importa("ImportaSParametri", FileTransistor);
    EXPECT_TRUE(Mostrati().empty());
    EXPECT_TRUE(Testo("FileTransistor").startsWith(QStringLiteral("transistor.s2p: 2 porte, da 300 a 700 MHz")));
    const Figure atteso = Oracolo(A470);
    const auto zi = Numeri(Testo("ZiFile"));  // f, Ri, Xi
    ASSERT_EQ(zi.size(), 3u) << Testo("ZiFile").toStdString();
    EXPECT_EQ(zi[0], F);
    Circa(zi[1], atteso.ZiUscitaChiusa.real(), "Ri");
    Circa(zi[2], atteso.ZiUscitaChiusa.imag(), "Xi");
    const auto stabilita = Numeri(Testo("StabilitaFile"));  // f, K, |Δ|, μ
    ASSERT_EQ(stabilita.size(), 4u) << Testo("StabilitaFile").toStdString();
    Circa(stabilita[1], atteso.K, "K");
    Circa(stabilita[2], atteso.Delta, "|Delta|");
    Circa(stabilita[3], atteso.Mu, "mu");
    ASSERT_GT(atteso.Mu, 1);
    EXPECT_TRUE(Testo("AvvisoStabilita").isEmpty());
    EXPECT_TRUE(Testo("SenzaAdattamentoSimultaneo").isEmpty());

    QTest::mouseClick(Trova<QRadioButton>("SceltaAdattamentoSimultaneo"), Qt::LeftButton);
    const auto simultaneo = Numeri(Testo("ZiFile"));
    ASSERT_EQ(simultaneo.size(), 3u);
    Circa(simultaneo[1], atteso.ZiSimultaneo.real(), "Ri simultaneous");
    Circa(simultaneo[2], atteso.ZiSimultaneo.imag(), "Xi simultaneous");
}

TEST_F(Misure, UsingTheFilesZiWritesItIntoForm1AndMatches)
{
    Importa("ImportaSParametri", FileTransistor);
    for (const char* scelta : {"SceltaUscitaChiusa", "SceltaAdattamentoSimultaneo"}) {
        QTest::mouseClick(Trova<QRadioButton>(scelta), Qt::LeftButton);
        const Figure atteso = Oracolo(A470);
        const Complesso zi =
            std::string_view(scelta) == "SceltaUscitaChiusa" ? atteso.ZiUscitaChiusa : atteso.ZiSimultaneo;
        Clic("UsaZiFile");
        EXPECT_TRUE(Mostrati().empty()) << scelta;
        SeiCifre(Testo("Text2"), zi.real(), scelta);
        SeiCifre(Testo("Text5"), zi.imag(), scelta);
        // "Calcola C1 e C2" ran with exactly the figures written.
        const auto e = matching::CalcolaC1C2(Rs, fieldtext::LeggiNumero(Testo("Text2").toStdString()),
                                             fieldtext::LeggiNumero(Testo("Text5").toStdString()), Lpar, F, L1, C);
        ASSERT_TRUE(e.Riuscito) << scelta;
        EXPECT_EQ(Testo("Label31"), TestoRisultato(e.C1)) << scelta;
        EXPECT_EQ(Testo("Label32"), TestoRisultato(e.C2)) << scelta;
        // The design that follows is the file's own at f: it still reads the same.
        const auto ancora = Numeri(Testo("ZiFile"));
        ASSERT_EQ(ancora.size(), 3u);
        Circa(ancora[1], zi.real(), scelta);
    }
}

TEST_F(Misure, WherePotentiallyUnstableItWarnsAndHasNoSimultaneousMatch)
{
    Importa("ImportaSParametri", FileTransistor);
    QTest::mouseClick(Trova<QRadioButton>("SceltaAdattamentoSimultaneo"), Qt::LeftButton);
    CambiaF("400");
    const Figure atteso = Oracolo(A400);
    ASSERT_LE(atteso.K, 1);
    ASSERT_LE(atteso.Mu, 1);
    const auto stabilita = Numeri(Testo("StabilitaFile"));
    ASSERT_EQ(stabilita.size(), 4u);
    Circa(stabilita[1], atteso.K, "K");
    Circa(stabilita[3], atteso.Mu, "mu");
    EXPECT_TRUE(Testo("AvvisoStabilita").startsWith(QStringLiteral("potenzialmente instabile a f")))
        << Testo("AvvisoStabilita").toStdString();
    const QColor colore = Trova<QLabel>("AvvisoStabilita")->palette().color(QPalette::WindowText);
    EXPECT_TRUE(colore.red() > 180 && colore.green() < 70 && colore.blue() < 70);
    EXPECT_TRUE(Testo("SenzaAdattamentoSimultaneo").contains(QStringLiteral("non esiste: K \u2264 1")))
        << Testo("SenzaAdattamentoSimultaneo").toStdString();
    EXPECT_FALSE(Attivo("UsaZiFile"));
    // Closed on R, S11 alone still gives a Zi.
    QTest::mouseClick(Trova<QRadioButton>("SceltaUscitaChiusa"), Qt::LeftButton);
    EXPECT_TRUE(Attivo("UsaZiFile"));
    const auto zi = Numeri(Testo("ZiFile"));
    ASSERT_EQ(zi.size(), 3u);
    Circa(zi[1], atteso.ZiUscitaChiusa.real(), "Ri");
}

TEST_F(Misure, AnFOutsideTheFileIsToldAndTheFileStays)
{
    Importa("ImportaSParametri", FileTransistor);
    CambiaF("900");
    EXPECT_TRUE(Testo("StatoTransistor").contains(QStringLiteral("900 MHz \u00E8 fuori dai dati di transistor.s2p")))
        << Testo("StatoTransistor").toStdString();
    EXPECT_EQ(Testo("RigaStato"), Testo("StatoTransistor"));
    EXPECT_TRUE(Testo("ZiFile").isEmpty());
    EXPECT_FALSE(Attivo("UsaZiFile"));
    CambiaF("470");
    EXPECT_TRUE(Testo("StatoTransistor").isEmpty());
    EXPECT_EQ(Numeri(Testo("ZiFile")).size(), 3u);
}

TEST_F(Misure, UnplugDropsTheFile)
{
    Importa("ImportaSParametri", FileTransistor);
    ASSERT_TRUE(riquadro->FileTransistor().has_value());
    Clic("Scollega");
    EXPECT_FALSE(riquadro->FileTransistor().has_value());
    EXPECT_TRUE(Testo("ZiFile").isEmpty());
    EXPECT_FALSE(Attivo("UsaZiFile"));
    EXPECT_FALSE(Attivo("Scollega"));
}

// What a file says can be selected to copy it, as every result can, after
// the file has been let go and taken again too.
TEST_F(Misure, WhatAFileSaysCanBeSelected)
{
    for (int volta = 0; volta < 2; ++volta) {
        Importa("ImportaSParametri", FileTransistor);
        Importa("ImportaMisura", FileMisura);
        for (const char* nome : {"FileTransistor", "ZiFile", "StabilitaFile", "FileMisura", "ZiReale",
                                 "RitaraturaMisuraC1", "RitaraturaMisuraC2"}) {
            auto* etichetta = Trova<QLabel>(nome);
            ASSERT_FALSE(etichetta->text().isEmpty()) << nome;
            etichetta->setSelection(0, 0);
            QTest::mouseDClick(etichetta, Qt::LeftButton, Qt::NoModifier, QPoint(4, etichetta->height() / 2));
            EXPECT_FALSE(etichetta->selectedText().isEmpty()) << nome << ", time " << volta + 1;
        }
        Clic("Scollega");
        Clic("ScollegaMisura");
    }
}

// A file the reader refuses, for either import: one box naming the file with
// the reader's sentence, and both windows as they were.
TEST_F(Misure, ABadFileGivesOneBoxAndChangesNothing)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString guasto = cartella.filePath(QStringLiteral("guasto.s2p"));
    {
        QFile file(guasto);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("# MHz S MA R 50\n470 0.9 166 2.8 78 0.035 62 0.55\n");
    }
    Importa("ImportaSParametri", FileTransistor);
    Importa("ImportaMisura", FileMisura);
    ASSERT_TRUE(Mostrati().empty());
    const char* const nomi[] = {"Text2",          "Text5",         "Label31",      "Label32", "FileTransistor",
                                "ZiFile",         "StabilitaFile", "FileMisura",   "ZiReale", "RitaraturaMisuraC1",
                                "RisultatoBanda", "Intestazione"};
    std::vector<QString> prima;
    for (const char* nome : nomi) {
        prima.push_back(Testo(nome));
    }
    for (const char* pulsante : {"ImportaSParametri", "ImportaMisura"}) {
        for (const QString& percorso : {guasto, cartella.filePath(QStringLiteral("assente.s1p"))}) {
            messaggi.mostrati.clear();
            Importa(pulsante, percorso);
            ASSERT_EQ(Mostrati().size(), 1u) << pulsante;
            const QString nome = percorso.section(QLatin1Char('/'), -1);
            EXPECT_TRUE(QString::fromStdString(Mostrati()[0]).contains(QStringLiteral("\u00AB%1\u00BB").arg(nome)))
                << Mostrati()[0];
            for (std::size_t i = 0; i < std::size(nomi); ++i) {
                EXPECT_EQ(Testo(nomi[i]), prima[i]) << pulsante << " " << nomi[i];
            }
        }
    }
    messaggi.mostrati.clear();
    Importa("ImportaSParametri", guasto);
    EXPECT_EQ(Mostrati(), std::vector<std::string>{"Il file \u00ABguasto.s2p\u00BB non si pu\u00F2 usare: "
                                                   "riga 2: attesi 9 valori, trovati 8"});
    EXPECT_EQ(riquadro->FileTransistor()->Nome, QStringLiteral("transistor.s2p"));
    // Giving up in the dialog is no error.
    messaggi.mostrati.clear();
    Clic("ImportaSParametri");
    EXPECT_TRUE(Mostrati().empty());
}

// The measurement was made with a transistor of 3.2 + j6.8 ohm at 470 MHz in
// the network of Form1's defaults.
TEST_F(Misure, TheMeasurementGivesTheRealZiAndTheTrimmersThatMatchIt)
{
    SenzaPerdite();
    Importa("ImportaMisura", FileMisura);
    EXPECT_TRUE(Mostrati().empty());
    const Complesso reale(3.2, 6.8);
    const auto zi = Numeri(Testo("ZiReale"));  // f, Ri, Xi, and the design's
    ASSERT_EQ(zi.size(), 5u) << Testo("ZiReale").toStdString();
    EXPECT_EQ(zi[0], F);
    Circa(zi[1], reale.real(), "real Ri");
    Circa(zi[2], reale.imag(), "real Xi");
    EXPECT_EQ(zi[3], RiProgetto);
    EXPECT_EQ(zi[4], XiProgetto);

    const auto progetto = matching::CalcolaC1C2(Rs, RiProgetto, XiProgetto, Lpar, F, L1, C);
    const auto ritarato = matching::CalcolaC1C2(Rs, reale.real(), reale.imag(), Lpar, F, L1, C);
    ASSERT_TRUE(progetto.Riuscito && ritarato.Riuscito);
    struct Trimmer {
        const char* voce;
        double nuovo, vecchio;
    };
    for (const Trimmer& t : {Trimmer{"RitaraturaMisuraC1", ritarato.C1, progetto.C1},
                             Trimmer{"RitaraturaMisuraC2", ritarato.C2, progetto.C2}}) {
        const QString testo = Testo(t.voce);
        const auto numeri = Numeri(testo);  // 1 or 2 of the name, new, change, design
        ASSERT_EQ(numeri.size(), 4u) << testo.toStdString();
        Circa(numeri[1], t.nuovo, t.voce);
        Circa(numeri[2], std::fabs(t.nuovo - t.vecchio), t.voce);
        Circa(numeri[3], t.vecchio, t.voce);
        EXPECT_TRUE(testo.contains(t.nuovo > t.vecchio ? QStringLiteral("aumentare") : QStringLiteral("diminuire")))
            << testo.toStdString();
    }

    const QString C1Ritarato = Testo("RitaraturaMisuraC1");
    Clic("UsaZiMisurata");
    EXPECT_TRUE(Mostrati().empty());
    // Worked back through parts of Q 1E6, whose loss still moves the sixth digit.
    SeiCifre(Testo("Text2"), reale.real(), "Ri", 2E-5);
    SeiCifre(Testo("Text5"), reale.imag(), "Xi", 2E-5);
    const auto e = matching::CalcolaC1C2(Rs, fieldtext::LeggiNumero(Testo("Text2").toStdString()),
                                         fieldtext::LeggiNumero(Testo("Text5").toStdString()), Lpar, F, L1, C);
    EXPECT_EQ(Testo("Label31"), TestoRisultato(e.C1));
    EXPECT_EQ(Testo("Label32"), TestoRisultato(e.C2));
    // The measurement is still of the network as built.
    EXPECT_EQ(Testo("RitaraturaMisuraC1"), C1Ritarato);
}

TEST_F(Misure, TheFilesAreKeptAsReadAndComeBackFromTheirText)
{
    Importa("ImportaSParametri", FileTransistor);
    QFile file(FileTransistor);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string testo = file.readAll().toStdString();
    ASSERT_TRUE(riquadro->FileTransistor().has_value());
    EXPECT_EQ(riquadro->FileTransistor()->Testo, testo);
    const QString mostrato = Testo("ZiFile");
    Clic("Scollega");

    const auto rifiuto = riquadro->CaricaTransistor(QStringLiteral("x.s2p"), "# THz\n");
    ASSERT_TRUE(rifiuto.has_value());
    EXPECT_TRUE(rifiuto->contains(QStringLiteral("\u00ABx.s2p\u00BB"))) << rifiuto->toStdString();
    EXPECT_FALSE(riquadro->FileTransistor().has_value());

    EXPECT_FALSE(riquadro->CaricaTransistor(QStringLiteral("transistor.s2p"), testo).has_value());
    EXPECT_EQ(Testo("ZiFile"), mostrato);
    EXPECT_FALSE(riquadro->FileMisura().has_value());
    EXPECT_TRUE(Mostrati().empty());
}

// A 1-port has S11 alone: no stability, no simultaneous match, and a choice
// of it made for a 2-port falls back to the output closed on R.
TEST_F(Misure, AOnePortFileOffersS11Alone)
{
    Importa("ImportaSParametri", FileTransistor);
    QTest::mouseClick(Trova<QRadioButton>("SceltaAdattamentoSimultaneo"), Qt::LeftButton);
    ASSERT_FALSE(
        riquadro->CaricaTransistor(QStringLiteral("solo.s1p"), "# MHz S MA R 50\n400 0.9 166\n500 0.9 166\n"));
    EXPECT_FALSE(Trova<QRadioButton>("SceltaAdattamentoSimultaneo")->isEnabled());
    EXPECT_TRUE(Trova<QRadioButton>("SceltaUscitaChiusa")->isChecked());
    const Complesso s11 = Polare(0.9, 166);
    const auto zi = Numeri(Testo("ZiFile"));
    ASSERT_EQ(zi.size(), 3u) << Testo("ZiFile").toStdString();
    Circa(zi[1], Zin(s11).real(), "Ri");
    Circa(zi[2], Zin(s11).imag(), "Xi");
    EXPECT_EQ(Testo("StabilitaFile"), QStringLiteral("K, |\u0394| e \u03BC: servono i dati di 2 porte"));
    EXPECT_TRUE(Testo("AvvisoStabilita").isEmpty());
    EXPECT_TRUE(Testo("SenzaAdattamentoSimultaneo").isEmpty());
    EXPECT_TRUE(Attivo("UsaZiFile"));
}

// A network that measures exactly Rs: the transistor is the designed one, and
// no trimmer moves.
TEST_F(Misure, AMeasurementOfAPerfectMatchAsksForNoChange)
{
    SenzaPerdite();
    ASSERT_FALSE(riquadro->CaricaMisura(QStringLiteral("adattata.s1p"), "# MHz S RI R 50\n460 0 0\n480 0 0\n"));
    const auto zi = Numeri(Testo("ZiReale"));
    ASSERT_EQ(zi.size(), 5u) << Testo("ZiReale").toStdString();
    Circa(zi[1], RiProgetto, "Ri");
    Circa(zi[2], XiProgetto, "Xi");
    const auto progetto = matching::CalcolaC1C2(Rs, RiProgetto, XiProgetto, Lpar, F, L1, C);
    for (const auto& [voce, valore] :
         {std::pair{"RitaraturaMisuraC1", progetto.C1}, std::pair{"RitaraturaMisuraC2", progetto.C2}}) {
        const QString testo = Testo(voce);
        EXPECT_TRUE(testo.endsWith(QStringLiteral(" pF: invariato"))) << testo.toStdString();
        const auto numeri = Numeri(testo);
        ASSERT_EQ(numeri.size(), 2u) << testo.toStdString();
        Circa(numeri[1], valore, voce);
    }
}

// The network built of the lossy tab's default parts (Q 100, 500, 300) around
// a transistor of 3.2 + j6.8 Ω, measured at 460, 470 and 480 MHz: the window
// works it back through the losses, and the trimmers it proposes match that
// transistor with them.
TEST_F(Misure, TheMeasurementIsWorkedBackThroughTheLossyParts)
{
    const Complesso reale(3.2, 6.8);
    const auto progetto = matching::CalcolaC1C2(Rs, RiProgetto, XiProgetto, Lpar, F, L1, C);
    // Each part's loss resistance, fixed at f from its Q there; C = 0 taken as 0.00001 pF.
    const double w0 = 2 * 3.14159265358979 * F * 1E6;
    const auto costruita = [&](double c1, double c2, double fx) {
        const double w = 2 * 3.14159265358979 * fx * 1E6;
        const auto ramo = [&](double pF, double q) {
            return Complesso(1 / (w0 * pF * 1E-12 * q), -1 / (w * pF * 1E-12));
        };
        const auto parallelo = [](Complesso a, Complesso b) { return a * b / (a + b); };
        const Complesso zL1(w0 * L1 * 1E-9 / 100, w * L1 * 1E-9);
        const Complesso lpar(0, w * Lpar * 1E-9);
        const Complesso z3 = parallelo(parallelo(reale, ramo(1E-5, 500)) + zL1, ramo(c2, 300) + lpar);
        return z3 + ramo(c1, 300) + lpar;
    };
    std::string testo = "# MHz S RI R 50\n";
    for (const double fx : {460.0, 470.0, 480.0}) {
        const Complesso s11 = (costruita(progetto.C1, progetto.C2, fx) - 50.0) / (costruita(progetto.C1, progetto.C2, fx) + 50.0);
        testo += QString::number(fx).toStdString() + " " + QString::number(s11.real(), 'g', 17).toStdString() + " " +
                 QString::number(s11.imag(), 'g', 17).toStdString() + "\n";
    }
    ASSERT_FALSE(riquadro->CaricaMisura(QStringLiteral("con_perdite.s1p"), testo));
    const auto zi = Numeri(Testo("ZiReale"));
    ASSERT_EQ(zi.size(), 5u) << Testo("ZiReale").toStdString();
    Circa(zi[1], reale.real(), "real Ri");
    Circa(zi[2], reale.imag(), "real Xi");
    // The proposed trimmers, as shown, bring that lossy network close to Rs.
    const auto c1 = Numeri(Testo("RitaraturaMisuraC1"));
    const auto c2 = Numeri(Testo("RitaraturaMisuraC2"));
    ASSERT_EQ(c1.size(), 4u);
    ASSERT_EQ(c2.size(), 4u);
    const Complesso zin = costruita(c1[1], c2[1], F);
    EXPECT_GT(-20 * std::log10(std::abs((zin - Rs) / (zin + Rs))), 30) << zin;
}

// The return-loss curve's point i, as the plot draws it.
QPointF PuntoCurva(QWidget& finestra, int i)
{
    return finestra.findChild<finestra_analisi::GraficoPerdita*>(QStringLiteral("GraficoPerdita"))->PuntiCurva().at(i);
}

// The defaults' built network in SI, around a given transistor impedance.
double PerditaRitornoOracolo(Complesso zt, double f)
{
    const double w = 2 * 3.14159265358979 * f * 1E6;
    const auto progetto = matching::CalcolaC1C2(Rs, RiProgetto, XiProgetto, Lpar, F, L1, C);
    const auto condensatore = [w](double pF) { return 1.0 / Complesso(0, w * pF * 1E-12); };
    const auto bobina = [w](double nH) { return Complesso(0, w * nH * 1E-9); };
    const auto parallelo = [](Complesso a, Complesso b) { return a * b / (a + b); };
    const Complesso z1 = parallelo(zt, condensatore(1E-5));  // C = 0
    const Complesso z3 = parallelo(z1 + bobina(L1), condensatore(progetto.C2) + bobina(Lpar));
    const Complesso zin = z3 + condensatore(progetto.C1) + bobina(Lpar);
    return -20 * std::log10(std::abs((zin - Rs) / (zin + Rs)));
}

// While the maker's file is loaded the sweep takes the transistor from it,
// and says so; let go, back to the fields' model.
TEST_F(Misure, TheSweepFollowsTheLoadedFileUntilItIsLetGo)
{
    QWidget& finestra = *form.findChild<QWidget*>(QStringLiteral("FinestraAnalisi"));
    const QPointF modello = PuntoCurva(finestra, 500);
    ASSERT_TRUE(Testo("Modello").contains(QStringLiteral("Ri costante")));

    Importa("ImportaSParametri", FileTransistor);
    EXPECT_EQ(Testo("Modello").toStdString(),
              "Modello: Zi dal file transistor.s2p (uscita chiusa su R); Lpar in serie a C1 e a C2.");
    // Point 500 lies between the file's 470 and 500 MHz lines: S11 interpolated there.
    const QPointF punto = PuntoCurva(finestra, 500);
    ASSERT_GE(punto.x(), 470);
    ASSERT_LT(punto.x(), 500);
    const double t = (punto.x() - 470) / 30;
    const Complesso s11 = A470.S11 + t * (Polare(0.905, 167) - A470.S11);
    EXPECT_NEAR(punto.y(), PerditaRitornoOracolo(Zin(s11), punto.x()), 1E-9);
    EXPECT_GT(std::fabs(punto.y() - modello.y()), 0.01);

    QTest::mouseClick(Trova<QRadioButton>("SceltaAdattamentoSimultaneo"), Qt::LeftButton);
    EXPECT_TRUE(Testo("Modello").contains(QStringLiteral("(adattamento simultaneo)")));

    Clic("Scollega");
    EXPECT_TRUE(Testo("Modello").contains(QStringLiteral("Ri costante")));
    EXPECT_EQ(PuntoCurva(finestra, 500), modello);
}

// Every label of the panel carries its text for a screen reader, and no
// figure reads as a number that is not one.
TEST_F(Misure, LabelsAreReadableAndNeverShowNanOrInf)
{
    Importa("ImportaSParametri", FileTransistor);
    Importa("ImportaMisura", FileMisura);
    for (const char* f : {"470", "400", "900"}) {
        CambiaF(f);
        for (QLabel* etichetta : riquadro->findChildren<QLabel*>()) {
            const QString nome = etichetta->objectName();
            EXPECT_FALSE(etichetta->accessibleName().isEmpty()) << nome.toStdString();
            EXPECT_EQ(etichetta->accessibleDescription(), etichetta->text()) << nome.toStdString();
            EXPECT_FALSE(etichetta->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << nome.toStdString();
            EXPECT_FALSE(etichetta->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << nome.toStdString();
        }
    }
}

}  // namespace
