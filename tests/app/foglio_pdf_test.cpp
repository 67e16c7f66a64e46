// The build sheet that `--esporta pdf` writes, read back by poppler's tools.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <ostream>
#include <vector>

#include "../analysis/oracolo_perdite.h"
#include "matching/calcola_c1c2.h"

namespace {

// Runs a program to its end and returns its standard output as text. A failure is recorded without
// stopping the test, and the empty string returned then makes the caller's later searches fail as
// well.
QString Esegui(const QString& programma, const QStringList& argomenti, bool conAmbienteSenzaSchermo = false)
{
    QProcess processo;
    // Without these variables the export has to work with no screen and no platform plugin named
    // from outside. Left in place, they would let a program that needs a display pass on a
    // desktop.
    if (conAmbienteSenzaSchermo) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            ambiente.remove(QString::fromLatin1(nome));
        }
        processo.setProcessEnvironment(ambiente);
    }
    processo.start(programma, argomenti);
    // The wait also returns false when the program never started, so a wrong path ends here too.
    // The exit status comes before the exit code, which means something only after a normal exit.
    if (!processo.waitForFinished(30000) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() != 0) {
        ADD_FAILURE() << programma.toStdString() << " " << argomenti.join(QLatin1Char(' ')).toStdString()
                      << " failed: " << processo.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(processo.readAllStandardOutput());
}

class FoglioPdf : public testing::Test {
protected:
    // Runs once, before the first test of the suite: one export serves them all, and they only
    // read the strings kept here. The export must come first, since both tools open the PDF it
    // writes.
    static void SetUpTestSuite()
    {
        cartella_ = new QTemporaryDir;
        const QString pdf = cartella_->filePath(QStringLiteral("foglio.pdf"));
        Esegui(QStringLiteral(PROGRAMMA),
               {QStringLiteral("--esporta"), QStringLiteral("pdf"), QStringLiteral(CARTELLA_PROGETTI "/completo.brelvano"),
                pdf},
               true);
        // Kept with its line breaks, unlike the two texts below, because the page count is matched
        // up to the end of its line.
        info_ = Esegui(QStringLiteral(PDFINFO), {pdf});
        // One line for the whole sheet: where a sentence wraps is the page's business.
        testo_ = Esegui(QStringLiteral(PDFTOTEXT), {pdf, QStringLiteral("-")}).simplified();
        // A table's rows as rows, rather than its columns one after the other.
        impaginato_ = Esegui(QStringLiteral(PDFTOTEXT), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).simplified();
    }
    // Deleting the object also removes the folder from disk, with the PDF in it.
    static void TearDownTestSuite() { delete cartella_; }

    // A pointer, because constructing a QTemporaryDir creates the folder at once; this way it
    // appears only when the suite runs.
    static inline QTemporaryDir* cartella_ = nullptr;
    static inline QString info_, testo_, impaginato_;
};

// The fixture's design: Form1's defaults with L1 and C as sized for 470 MHz.
const matching::EsitoCalcolo Atteso = matching::CalcolaC1C2(50, 2.71, 5.9, 6, 470, 4.425862, 23.69761);

// Returns the number in the pattern's first capture group, read with a decimal point whatever the
// machine's locale. Without a match it records a failure and returns NAN, which no later
// EXPECT_NEAR, EXPECT_LT or EXPECT_GT accepts.
double Cifra(const QString& testo, const QString& modello)
{
    const QRegularExpressionMatch m = QRegularExpression(modello).match(testo);
    EXPECT_TRUE(m.hasMatch()) << modello.toStdString() << " in: " << testo.toStdString();
    return m.hasMatch() ? QLocale::c().toDouble(m.captured(1)) : NAN;
}

TEST_F(FoglioPdf, IsTwoA4Pages)
{
    // The line break after the 2 keeps a count such as 20 from matching.
    EXPECT_TRUE(info_.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info_.toStdString();
    EXPECT_TRUE(info_.contains(QRegularExpression(QStringLiteral("Page size:.*\\(A4\\)")))) << info_.toStdString();
    EXPECT_TRUE(info_.contains(QStringLiteral("Foglio di costruzione"))) << info_.toStdString();
}

TEST_F(FoglioPdf, NamesTheProjectTheDateAndEverySection)
{
    // Only the year of the date is looked for, so the order of day and month is left open. The C
    // locale writes it without a group separator.
    for (const QString& parte :
         {QStringLiteral("Foglio di costruzione"), QStringLiteral("Progetto: completo.brelvano"),
          QStringLiteral("Data: ") , QLocale::c().toString(QDate::currentDate().year()), QStringLiteral("Banda con VSWR \u2264 1.5"),
          QStringLiteral("Modello: Ri costante"),
          QStringLiteral("Trimmer C1: autorisonanza"), QStringLiteral("Trimmer C2: autorisonanza"),
          QStringLiteral("Ritaratura con Ri, Xi \u00B110 % e L1, C \u00B12 %"), QStringLiteral("Perdite"),
          QStringLiteral("sulla carta di Smith"), QStringLiteral("Perdita di ritorno da 400 a 540 MHz"), QStringLiteral("pagina 2")}) {
        EXPECT_TRUE(testo_.contains(parte)) << parte.toStdString() << " in: " << testo_.toStdString();
    }
}

// The values written on the schematic: the design's C1 and C2 to the
// window's four digits, inside the trimmers' range; the standard parts.
TEST_F(FoglioPdf, SchematicCarriesTheDesignsValues)
{
    ASSERT_TRUE(Atteso.Riuscito);
    const QString numero = QStringLiteral("([0-9]+\\.?[0-9]*)");
    for (const auto& [nome, valore] : {std::pair{"C1", Atteso.C1}, std::pair{"C2", Atteso.C2}}) {
        const QString n = QString::fromLatin1(nome);
        // The space after the name keeps C1' and C2' from matching, as an apostrophe follows the
        // digit there.
        const double scritto = Cifra(testo_, n + QStringLiteral(" ") + numero + QStringLiteral(" pF trimmer"));
        // Rounding to four digits moves a value by at most half a unit of the last one. The worst
        // case is just above a power of ten: 10.005 written as 10.01 is off by 0.005, or 5e-4 of
        // the value.
        EXPECT_NEAR(scritto, valore, valore * 5e-4) << nome;
        const double da = Cifra(testo_, n + QStringLiteral(" [0-9.]+ pF trimmer ") + numero);
        const double a = Cifra(testo_, n + QStringLiteral(" [0-9.]+ pF trimmer [0-9.]+ \u2013 ") + numero);
        EXPECT_LT(da, valore) << nome;
        EXPECT_GT(a, valore) << nome;
    }
    // The nearest standard values: 4.425862 lies between 3.9 and 4.7 in E12 and is closer to 4.7;
    // 23.69761 lies between 22 and 24 in E24 and is closer to 24.
    EXPECT_TRUE(testo_.contains(QStringLiteral("E12: 4.7 nH"))) << testo_.toStdString();
    EXPECT_TRUE(testo_.contains(QStringLiteral("E24: 24 pF"))) << testo_.toStdString();
}

// completo.brelvano's parts: Q 80, 400 and 250 at 0.5 W.
const oracolo::Q QDelProgetto{.L1 = 80, .C = 400, .Trimmer = 250};
// Holds exactly one capture group, so in a pattern built from several of these, group k is the
// k-th number. It takes no sign and no exponent.
const QString Numero = QStringLiteral("([0-9]+\\.?[0-9]*)");

// The same seven inputs, in the same order, as the call that gives Atteso, followed by the C1 and
// C2 it found. A change to one list must be made in the other.
analisi::Rete ReteAttesa()
{
    return {50, 2.71, 5.9, 6, 470, 4.425862, 23.69761, Atteso.C1, Atteso.C2};
}

// The design's own C1, C2 built lossy: the insertion loss and its split,
// against the circuit solved from its nodes; each to its four digits.
TEST_F(FoglioPdf, GivesTheLossesOfTheDesignBuiltWithTheProjectsParts)
{
    ASSERT_TRUE(Atteso.Riuscito);
    EXPECT_TRUE(testo_.contains(QStringLiteral("Q a vuoto a f: L1 80, C 400, trimmer 250"))) << testo_.toStdString();
    const double inserzione = Cifra(testo_, QStringLiteral("Perdita di inserzione ") + Numero + QStringLiteral(" dB:"));
    const double disadattamento = Cifra(testo_, QStringLiteral("disadattamento ") + Numero + QStringLiteral(" dB"));
    const double dissipazione = Cifra(testo_, QStringLiteral("dissipazione ") + Numero + QStringLiteral(" dB"));
    // With 1 W available, the power reaching the transistor is itself the fraction delivered, so
    // its logarithm gives the insertion loss directly.
    const oracolo::Soluzione o = oracolo::Risolvi(ReteAttesa(), QDelProgetto, 470, 1);
    EXPECT_NEAR(inserzione, -10 * std::log10(o.Transistore), 5E-4 * inserzione);
    // The two parts add up to the whole in dB. With gamma 0.5, 0.75 of the power enters, a loss of
    // 1.25 dB; if 0.6 arrives, the parts pass 0.6 / 0.75 = 0.8, a loss of 0.97 dB, and the total
    // is 2.22 dB.
    const double gamma = oracolo::Gamma(o.Ingresso, 50);
    EXPECT_NEAR(disadattamento, -10 * std::log10(1 - gamma * gamma), 5E-4 * disadattamento);
    EXPECT_NEAR(dissipazione, -10 * std::log10(o.Transistore / (1 - gamma * gamma)), 5E-4 * dissipazione);
    // Checked for presence only; their numbers are not compared here.
    for (const QString& parte : {QStringLiteral("C1' "), QStringLiteral("Banda a \u22123 dB con C1', C2': da "),
                                 QStringLiteral("Q caricato con C1', C2': ")}) {
        EXPECT_TRUE(testo_.contains(parte)) << parte.toStdString() << " in: " << testo_.toStdString();
    }
}

// The stress table at the project's 0.5 W, for C1', C2' as the sheet gives
// them: each part's current, RMS and peak voltage and power.
TEST_F(FoglioPdf, GivesEachPartsStressAtTheProjectsPower)
{
    EXPECT_TRUE(testo_.contains(QStringLiteral("Sollecitazioni con C1', C2' \u2014 Potenza disponibile: 0.5 W")))
        << testo_.toStdString();
    EXPECT_TRUE(impaginato_.contains(QStringLiteral("Parte I eff. [A] V eff. [V] V picco [V] P dissipata [W]")))
        << impaginato_.toStdString();
    // C1' and C2' are taken from the sheet, so this test checks that the stresses agree with the
    // printed values, not that those values are right.
    analisi::Rete r = ReteAttesa();
    r.C1 = Cifra(testo_, QStringLiteral("C1' ") + Numero + QStringLiteral(" pF"));
    r.C2 = Cifra(testo_, QStringLiteral("C2' ") + Numero + QStringLiteral(" pF"));
    const oracolo::Soluzione o = oracolo::Risolvi(r, QDelProgetto, 470, 0.5);
    const oracolo::Resistenze R = oracolo::Resistenza(r, QDelProgetto);
    // Both arrays follow the order of the oracle's Correnti and Tensioni, which the loop reads
    // with the same index.
    const double resistenze[] = {R.L1, R.C, R.C1, R.C2};
    const char* const nomi[] = {"L1", "C", "C1", "C2"};
    for (int k = 0; k < 4; ++k) {
        // Starting from the table's heading keeps text before it from matching. The name must be
        // followed by four numbers one space apart, so the row of C is not confused with that of
        // C1.
        const QString riga = QStringLiteral("P dissipata \\[W\\] .*") + QString::fromLatin1(nomi[k]) +
                             QStringLiteral(" ") + Numero + QStringLiteral(" ") + Numero + QStringLiteral(" ") +
                             Numero + QStringLiteral(" ") + Numero;
        const QRegularExpressionMatch m = QRegularExpression(riga).match(impaginato_);
        ASSERT_TRUE(m.hasMatch()) << nomi[k] << " in: " << impaginato_.toStdString();
        const double corrente = std::abs(o.Correnti[k]), tensione = std::abs(o.Tensioni[k]);
        // Currents and voltages are effective values: the peak is the square root of 2 times
        // higher, and the power is the current squared times the resistance. For example, 0.2 A
        // through 0.5 ohm dissipates 0.02 W.
        const double attesi[] = {corrente, tensione, tensione * std::sqrt(2.0), corrente * corrente * resistenze[k]};
        for (int c = 0; c < 4; ++c) {
            const double letto = QLocale::c().toDouble(m.captured(1 + c));
            // Wider than half a unit of the fourth digit, since the expected stresses are computed
            // from C1' and C2' already rounded on the sheet.
            EXPECT_NEAR(letto, attesi[c], 2E-3 * attesi[c]) << nomi[k] << ", column " << c + 1;
        }
    }
}

// Sheets of other projects, each read back whole.
struct AltroFoglio {
    const char* nome;
    const char* progetto;  // a fixture's name, or the JSON of one
    std::vector<const char*> testi;
};

// GoogleTest finds this overload by argument type and shows the case's name; otherwise it would
// print the struct's raw bytes.
void PrintTo(const AltroFoglio& a, std::ostream* os) { *os << a.nome; }

class AltroFoglioPdf : public testing::TestWithParam<AltroFoglio> {};

TEST_P(AltroFoglioPdf, SaysWhatItHoldsOfTheLossesOnTwoPages)
{
    const AltroFoglio& a = GetParam();
    QTemporaryDir cartella;
    QString progetto = QStringLiteral(CARTELLA_PROGETTI "/") + QString::fromLatin1(a.progetto);
    // An opening brace marks the text as JSON, which is first written to a project file. The QFile
    // closes at the end of this block, so its buffered data is on disk before the program reads
    // it.
    if (a.progetto[0] == '{') {
        progetto = cartella.filePath(QStringLiteral("progetto.brelvano"));
        QFile file(progetto);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(a.progetto);
    }
    const QString pdf = cartella.filePath(QStringLiteral("foglio.pdf"));
    Esegui(QStringLiteral(PROGRAMMA), {QStringLiteral("--esporta"), QStringLiteral("pdf"), progetto, pdf}, true);
    const QString info = Esegui(QStringLiteral(PDFINFO), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    const QString testo =
        Esegui(QStringLiteral(PDFTOTEXT), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).simplified();
    for (const char* parte : a.testi) {
        // Decoded as UTF-8 because some expected texts hold long dashes.
        EXPECT_TRUE(testo.contains(QString::fromUtf8(parte))) << parte << " in: " << testo.toStdString();
    }
}

// The first case ends its text with C1, so that the row of C must hold exactly four dashes before
// the next row begins. In the second a power of 0 is outside the accepted range, and the message
// takes the place of the losses while the sheet keeps its two pages.
INSTANTIATE_TEST_SUITE_P(
    Casi, AltroFoglioPdf,
    testing::Values(
        // No C: its row is dashes; no lossy keys: the window's first parts at 1 W.
        AltroFoglio{"NoCAndDefaultParts", "solo_campi.brelvano",
                    {"Q a vuoto a f: L1 100, C 500, trimmer 300", "Potenza disponibile: 1 W",
                     "C \u2014 \u2014 \u2014 \u2014 C1 "}},
        AltroFoglio{"LossyFieldAtFault", R"({"formato": "brelvano", "versione": 1, "analisi": {"potenza": "0"},
            "campi": {"Rs": "50", "Ri": "2.71", "Xi": "5.9", "f": "470", "Lpar": "6", "L1": "4.58", "C": "0"}})",
                    {"Perdite Le perdite dei componenti e le sollecitazioni non sono calcolate. La potenza deve "
                     "essere maggiore di 0 W e al massimo 1E6 W."}}),
    [](const testing::TestParamInfo<AltroFoglio>& info) { return std::string(info.param.nome); });

}  // namespace

// GoogleTest goes first to take its own options out of argv, before Qt sees the rest. No window is
// opened in this process, so QCoreApplication is enough.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication applicazione(argc, argv);
    return RUN_ALL_TESTS();
}
