// The built program from its command line, as a shell or a script runs it:
// with no display, and no Qt platform named either.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "../analysis/progetto.h"
#include "exports/csv.h"
#include "exports/netlist.h"
#include "exports/touchstone.h"

namespace {

// Runs the built program as a child process and checks its exit code, both output streams and the
// files it leaves. For the data formats the expected text is not stored: the test solves the same
// design itself, calls the export library and compares the whole file. Pictures and the sheet are
// judged by their first bytes, and PNGs by their size too. The cases expect 0 for success, 1 when
// a well-formed request cannot be carried out and 2 when the command line itself is wrong.
QString Fixture(const char* nome) { return QStringLiteral(CARTELLA_PROGETTI "/") + QString::fromLatin1(nome); }

struct Uscita {
    // Stays at -1 when the run did not end normally, a code no test expects, so the caller's own
    // check fails as well.
    int codice = -1;
    std::string out, err;
};

// Runs the program once and waits for it. The child gets a copy of this process's environment with
// three variables taken out, so that a test behaves the same on a desktop as on a machine with no
// screen.
Uscita Esegui(const QStringList& argomenti)
{
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        ambiente.remove(QString::fromLatin1(nome));
    }
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(PROGRAMMA), argomenti);
    // False also when the program could not be started. After a crash exitCode() means nothing,
    // hence the look at exitStatus(). A child still running after 30 seconds is killed when
    // processo is destroyed.
    if (!processo.waitForFinished(30000) || processo.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "brelvano " << argomenti.join(QLatin1Char(' ')).toStdString() << " did not end normally";
        return {};
    }
    return {processo.exitCode(), processo.readAllStandardOutput().toStdString(),
            processo.readAllStandardError().toStdString()};
}

// Uses EXPECT because an ASSERT cannot return from a function that gives a value; a file that does
// not open is reported and then read as empty.
std::string Contenuto(const QString& percorso)
{
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << percorso.toStdString();
    return file.readAll().toStdString();
}

TEST(RigaComando, HelpNeedsNoDisplay)
{
    for (const char* opzione : {"--help", "-h"}) {
        const Uscita u = Esegui({QString::fromLatin1(opzione)});
        EXPECT_EQ(u.codice, 0) << opzione;
        EXPECT_EQ(u.err, "") << opzione;
        EXPECT_TRUE(u.out.starts_with("Uso: brelvano [PROGETTO.brelvano]\n")) << u.out;
        // The spaces around each format matter: without the one at the end, "  s1p" would be found
        // in the line of s1p-perdite too.
        for (const char* parola : {"--esporta FORMATO PROGETTO USCITA", "--version", "  s1p ", "  s1p-perdite ", "  cir ", "  csv ",
                                   "  svg-smith ", "  svg-perdita ", "  png-smith ", "  png-perdita ", "  pdf "}) {
            EXPECT_NE(u.out.find(parola), std::string::npos) << parola;
        }
    }
}

TEST(RigaComando, VersionNeedsNoDisplay)
{
    for (const char* opzione : {"--version", "-v"}) {
        const Uscita u = Esegui({QString::fromLatin1(opzione)});
        EXPECT_EQ(u.codice, 0) << opzione;
        EXPECT_EQ(u.out, "brelvano " VERSIONE "\n");
        EXPECT_EQ(u.err, "");
    }
}

// The design of each fixture, solved afresh, with the band the fixture gives
// or, with none, the one that follows its f.
struct Buona {
    const char* nome;
    const char* fixture;
    const char* formato;
    // A plain function pointer, so a case can name a library function directly or use a lambda
    // without captures. The lambdas can still use the loss constants, which live at namespace
    // scope.
    esportazione::Esportazione (*testo)(const analisi::Rete&, double, double);  // with the fixture's Q
    progetto::Campi campi;
    double fMin, fMax;
};

void PrintTo(const Buona& b, std::ostream* os) { *os << b.nome; }

class EsportazioneBuona : public testing::TestWithParam<Buona> {};

// The program reads the fixture while the test solves b.campi, so the two must describe the same
// design. The comparison is exact, down to the last digit and line ending.
TEST_P(EsportazioneBuona, WritesTheLibrarysTextOfTheDesign)
{
    const Buona& b = GetParam();
    QTemporaryDir cartella;
    const QString uscita = cartella.filePath(QStringLiteral("uscita"));
    const Uscita u = Esegui({QStringLiteral("--esporta"), QString::fromLatin1(b.formato), Fixture(b.fixture), uscita});
    EXPECT_EQ(u.codice, 0) << u.err;
    EXPECT_EQ(u.out, "");
    EXPECT_EQ(u.err, "");
    const auto atteso = b.testo(progetto::Risolta(b.campi), b.fMin, b.fMax);
    // The next line dereferences Testo, so the test has to stop here when the library refuses the
    // design.
    ASSERT_TRUE(atteso.Testo) << atteso.Errore;
    EXPECT_EQ(Contenuto(uscita), *atteso.Testo);
}

// Also the expected design of the project written out as JSON in the lossy field test below; a
// value changed here must be changed there and in the fixture.
const progetto::Campi Dimensionati{.Rs = 50, .Ri = 2.71, .Xi = 5.9, .Lpar = 6, .f = 470, .L1 = 4.425862, .C = 23.69761};
// With no band in the project, the sweep reaches a quarter of f to either side: 400 gives 300 to
// 500, the limits its cases expect.
const progetto::Campi A400{.Rs = 50, .Ri = 2.71, .Xi = 5.9, .Lpar = 6, .f = 400, .L1 = 4.58, .C = 0};

// completo.brelvano's parts, and the window's defaults for a project without them.
constexpr analisi::Perdite DelProgetto{.QL1 = 80, .QC = 400, .QTrimmer = 250};
// Each Q differs from the project's own, so losses taken from the wrong source change the expected
// numbers.
constexpr analisi::Perdite Predefinite{.QL1 = 100, .QC = 500, .QTrimmer = 300};

using Rete = analisi::Rete;

// The library takes its arguments in different orders, with the losses before the band in
// TouchstonePerdite and after it in Netlist and Csv. The lambdas bring them all to the one
// signature of Buona.
INSTANTIATE_TEST_SUITE_P(
    Casi, EsportazioneBuona,
    testing::Values(
        Buona{"S1p", "completo.brelvano", "s1p", &esportazione::Touchstone, Dimensionati, 400, 540},
        Buona{"S1pLossy", "completo.brelvano", "s1p-perdite",
              [](const Rete& r, double a, double b) { return esportazione::TouchstonePerdite(r, DelProgetto, a, b); },
              Dimensionati, 400, 540},
        Buona{"Cir", "completo.brelvano", "cir",
              [](const Rete& r, double a, double b) { return esportazione::Netlist(r, a, b, DelProgetto); },
              Dimensionati, 400, 540},
        Buona{"Csv", "completo.brelvano", "csv",
              [](const Rete& r, double a, double b) { return esportazione::Csv(r, a, b, DelProgetto); },
              Dimensionati, 400, 540},
        Buona{"BandFollowingF", "solo_campi.brelvano", "s1p", &esportazione::Touchstone, A400, 300, 500},
        Buona{"DefaultLosses", "solo_campi.brelvano", "s1p-perdite",
              [](const Rete& r, double a, double b) { return esportazione::TouchstonePerdite(r, Predefinite, a, b); },
              A400, 300, 500}),
    [](const testing::TestParamInfo<Buona>& info) { return std::string(info.param.nome); });

// A lossy part's field at fault: the lossy .s1p is refused with the field's
// sentence, the other data exports are written without the losses.
TEST(RigaComando, ALossyFieldAtFaultRefusesTheLossyS1pAndLeavesTheLossesOutOfTheRest)
{
    QTemporaryDir cartella;
    const QString progetto = cartella.filePath(QStringLiteral("progetto.brelvano"));
    {
        // The block closes the file at its end, which writes out what is buffered before the
        // program reads it.
        QFile file(progetto);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The comma is accepted here as a decimal separator, so "0,5" is read as 0.5 and fails for
        // being below 1, not for its spelling.
        file.write(R"({"formato": "brelvano", "versione": 1, "analisi": {"fmin": "400", "fmax": "540", "ql1": "0,5"},
            "campi": {"Rs": "50", "Ri": "2.71", "Xi": "5.9", "f": "470", "Lpar": "6", "L1": "4.425862", "C": "23.69761"}})");
    }
    const QString s1p = cartella.filePath(QStringLiteral("rete.s1p"));
    const Uscita rifiutata = Esegui({QStringLiteral("--esporta"), QStringLiteral("s1p-perdite"), progetto, s1p});
    EXPECT_EQ(rifiutata.codice, 1);
    EXPECT_NE(rifiutata.err.find("Le perdite non sono note. Il Q di L1 deve essere di almeno 1 e al massimo 1E6."),
              std::string::npos)
        << rifiutata.err;
    EXPECT_FALSE(QFile::exists(s1p));

    const Rete rete = progetto::Risolta(Dimensionati);
    for (const auto& [formato, atteso] : {std::pair{"csv", esportazione::Csv(rete, 400, 540, std::nullopt)},
                                          std::pair{"cir", esportazione::Netlist(rete, 400, 540, std::nullopt)}}) {
        // Both formats write to the same path, so the second run also has to replace the file left
        // by the first.
        const QString uscita = cartella.filePath(QStringLiteral("uscita"));
        const Uscita u = Esegui({QStringLiteral("--esporta"), QString::fromLatin1(formato), progetto, uscita});
        EXPECT_EQ(u.codice, 0) << formato << ": " << u.err;
        ASSERT_TRUE(atteso.Testo);
        EXPECT_EQ(Contenuto(uscita), *atteso.Testo) << formato;
    }
}

// A project the program must refuse, given either as text or as a fixture's name. If both were
// set, the text would win.
struct Cattiva {
    const char* nome;
    std::string progetto;  // written into the test's folder as progetto.brelvano; "" for a fixture
    const char* fixture;   // the project to export when progetto is ""
    int codice;
    const char* frase;     // a part of what stderr must say
};

void PrintTo(const Cattiva& c, std::ostream* os) { *os << c.nome; }

class EsportazioneCattiva : public testing::TestWithParam<Cattiva> {};

// A file already there is left as it was; none is made where there was none.
TEST_P(EsportazioneCattiva, ExitsNonZeroSaysWhyAndWritesNothing)
{
    const Cattiva& c = GetParam();
    QTemporaryDir cartella;
    QString progetto = c.fixture != nullptr ? Fixture(c.fixture) : QString();
    if (!c.progetto.empty()) {
        progetto = cartella.filePath(QStringLiteral("progetto.brelvano"));
        QFile file(progetto);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.progetto.data(), static_cast<qint64>(c.progetto.size()));
    }
    // The pass without an old file must come first: the other leaves uscita.s1p behind, and the
    // check that none was made would then fail.
    for (const bool giaScritto : {false, true}) {
        const QString uscita = cartella.filePath(QStringLiteral("uscita.s1p"));
        if (giaScritto) {
            QFile file(uscita);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("vecchio\n");
        }
        const Uscita u = Esegui({QStringLiteral("--esporta"), QStringLiteral("s1p"), progetto, uscita});
        EXPECT_EQ(u.codice, c.codice);
        EXPECT_EQ(u.out, "");
        EXPECT_NE(u.err.find(c.frase), std::string::npos) << u.err;
        // The message must name the project and, by the next check, fit on one line ended by a
        // newline.
        EXPECT_NE(u.err.find(progetto.toStdString()), std::string::npos) << u.err;
        EXPECT_EQ(std::count(u.err.begin(), u.err.end(), '\n'), 1) << u.err;
        if (giaScritto) {
            EXPECT_EQ(Contenuto(uscita), "vecchio\n");
        } else {
            EXPECT_FALSE(QFile::exists(uscita));
        }
        // entryList sorts by name, so "progetto.brelvano" comes before "uscita.s1p", and the two
        // removals below take the right ends. Comparing the whole list also catches a stray file
        // left beside the output. For a fixture with no old file the list ends up empty.
        QStringList attesi{QStringLiteral("progetto.brelvano"), QStringLiteral("uscita.s1p")};
        if (!giaScritto) {
            attesi.removeLast();
        }
        if (c.progetto.empty()) {
            attesi.removeFirst();
        }
        EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), attesi);
    }
}

// Form1's defaults, as a project's "campi".
const std::string Campi7 =
    R"("campi": {"Rs": "50", "Ri": "2.71", "Xi": "5.9", "f": "470", "Lpar": "6", "L1": "4.58", "C": "0"})";

// FieldAtFault relies on Form1's fields refusing the comma that the analysis fields accept.
// BandAtFault gives only fmin: f max then follows f, 470 plus a quarter or 587.5, which is below
// 600. Missing names a fixture that must never be created.
INSTANTIATE_TEST_SUITE_P(
    Casi, EsportazioneCattiva,
    testing::Values(
        Cattiva{"Missing", "", "non_esiste.brelvano", 1, "il file non esiste"},
        Cattiva{"Corrupt", "", "troncato.brelvano", 1, "non si legge come JSON: errore alla riga 3"},
        Cattiva{"Newer", "", "versione_futura.brelvano", 1, "versione 2"},
        Cattiva{"FieldAtFault", R"({"formato": "brelvano", "versione": 1,
            "campi": {"Rs": "50", "Ri": "2,71", "Xi": "5.9", "f": "470", "Lpar": "6", "L1": "4.58", "C": "0"}})",
                nullptr, 1, "Errore di inserimento dati per la resistenza di ingresso Ri"},
        Cattiva{"NoMatch", R"({"formato": "brelvano", "versione": 1,
            "campi": {"Rs": "200", "Ri": "2.71", "Xi": "5.9", "f": "470", "Lpar": "6", "L1": "4.58", "C": "0"}})",
                nullptr, 1, "Con questi valori non è possibile l'adattamento coniugato"},
        Cattiva{"BandAtFault", R"({"formato": "brelvano", "versione": 1, "analisi": {"fmin": "600"}, )" + Campi7 + "}",
                nullptr, 1, "f min deve essere minore di f max"}),
    [](const testing::TestParamInfo<Cattiva>& info) { return std::string(info.param.nome); });

// The pictures and the sheet, drawn by Qt with no display: what each file
// starts with, and a PNG's pixels, twice the plot's logical size.
struct Disegnata {
    const char* formato;
    const char* inizio;
    int larghezza, altezza;  // of a PNG; 0 for the others
};

void PrintTo(const Disegnata& d, std::ostream* os) { *os << d.formato; }

class EsportazioneDisegnata : public testing::TestWithParam<Disegnata> {};

// A PNG's width and height, big-endian in its header chunk.
std::pair<int, int> DimensionePng(const std::string& png)
{
    // Eight bytes of signature, four of length and four of chunk type come before the width at 16
    // and the height at 20, which ends at byte 24. A shorter file gives 0 × 0, which no PNG case
    // expects.
    if (png.size() < 24) {
        return {};
    }
    const auto numero = [&png](std::size_t da) {
        int n = 0;
        for (std::size_t i = da; i < da + 4; ++i) {
            // The cast keeps bytes above 127 positive. The bytes 00 00 03 E8 give 3 × 256 + 232 =
            // 1000; with a signed char the last would count as -24 and give 744.
            n = n * 256 + static_cast<unsigned char>(png[i]);
        }
        return n;
    };
    return {numero(16), numero(20)};
}

TEST_P(EsportazioneDisegnata, WritesTheFileWithNoDisplay)
{
    const Disegnata& d = GetParam();
    QTemporaryDir cartella;
    const QString uscita = cartella.filePath(QStringLiteral("uscita"));
    const Uscita u = Esegui({QStringLiteral("--esporta"), QString::fromLatin1(d.formato), Fixture("completo.brelvano"),
                             uscita});
    EXPECT_EQ(u.codice, 0) << u.err;
    EXPECT_EQ(u.out, "");
    EXPECT_EQ(u.err, "");
    const std::string scritto = Contenuto(uscita);
    EXPECT_TRUE(scritto.starts_with(d.inizio)) << scritto.substr(0, 40);
    // Only the PNG cases carry a size; for the SVGs and the PDF the first bytes are the whole
    // check.
    if (d.larghezza != 0) {
        EXPECT_EQ(DimensionePng(scritto), std::pair(d.larghezza, d.altezza));
    }
}

// Covers a failure at either end of the job: a project that cannot be read, and a good one whose
// output folder does not exist. The empty folder at the end shows that "sparita" was not created
// to make room for the file.
TEST_P(EsportazioneDisegnata, ACorruptProjectOrAFolderGoneWritesNothing)
{
    const Disegnata& d = GetParam();
    QTemporaryDir cartella;
    struct Caso {
        const char* progetto;
        QString uscita;
        const char* frase;
    };
    for (const Caso& c : {Caso{"troncato.brelvano", cartella.filePath(QStringLiteral("uscita")), "non si legge come JSON"},
                          Caso{"completo.brelvano", cartella.filePath(QStringLiteral("sparita/uscita")),
                               "la cartella «"}}) {
        const Uscita u =
            Esegui({QStringLiteral("--esporta"), QString::fromLatin1(d.formato), Fixture(c.progetto), c.uscita});
        EXPECT_EQ(u.codice, 1) << c.progetto;
        EXPECT_NE(u.err.find(c.frase), std::string::npos) << u.err;
        EXPECT_EQ(std::count(u.err.begin(), u.err.end(), '\n'), 1) << u.err;
        EXPECT_TRUE(QDir(cartella.path()).isEmpty());
    }
}

// The pixel sizes stand for plots of 500 × 500 and 600 × 400 at twice their scale. They are fixed
// numbers because here no window decides the size, unlike the export from the menu.
INSTANTIATE_TEST_SUITE_P(Casi, EsportazioneDisegnata,
                         testing::Values(Disegnata{"svg-smith", "<?xml", 0, 0},
                                         Disegnata{"svg-perdita", "<?xml", 0, 0},
                                         Disegnata{"png-smith", "\x89PNG\r\n", 1000, 1000},
                                         Disegnata{"png-perdita", "\x89PNG\r\n", 1200, 800},
                                         Disegnata{"pdf", "%PDF-", 0, 0}),
                         [](const testing::TestParamInfo<Disegnata>& info) {
                             std::string nome = info.param.formato;
                             // GoogleTest allows no hyphen in the name of a case, so "svg-smith"
                             // becomes "svgsmith". The names must still differ from one another
                             // once the hyphens are gone.
                             std::erase(nome, '-');
                             return nome;
                         });

struct Sbagliata {
    const char* nome;
    QStringList argomenti;  // after the program's name; USCITA stands for the output path
    int codice;
    const char* frase;
};

void PrintTo(const Sbagliata& s, std::ostream* os) { *os << s.nome; }

class RigaSbagliata : public testing::TestWithParam<Sbagliata> {};

// If the program took one of these lines as a request to open its window and stayed running,
// Esegui would report it after 30 seconds.
TEST_P(RigaSbagliata, ExitsNonZeroWithNoWindowAndWritesNothing)
{
    const Sbagliata& s = GetParam();
    QTemporaryDir cartella;
    QStringList argomenti = s.argomenti;
    // Replaces the word inside an argument as well as a whole argument, so
    // "USCITA/sparita/rete.csv" becomes a path below the temporary folder. It works on a copy
    // because the parameter is const.
    argomenti.replaceInStrings(QStringLiteral("PROGETTO"), Fixture("completo.brelvano"));
    argomenti.replaceInStrings(QStringLiteral("USCITA"), cartella.filePath(QStringLiteral("uscita")));
    const Uscita u = Esegui(argomenti);
    EXPECT_EQ(u.codice, s.codice);
    EXPECT_EQ(u.out, "");
    EXPECT_NE(u.err.find(s.frase), std::string::npos) << u.err;
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
}

// FolderGone alone expects 1: its command line is well formed and fails only when the file is to
// be written. The others are refused for their arguments, before any export.
INSTANTIATE_TEST_SUITE_P(
    Casi, RigaSbagliata,
    testing::Values(
        Sbagliata{"UnknownFormat", {"--esporta", "jpg", "PROGETTO", "USCITA"}, 2,
                  "Il formato «jpg» non c'è: i formati sono s1p, s1p-perdite, cir, csv, svg-smith, svg-perdita, png-smith, "
                  "png-perdita, pdf."},
        Sbagliata{"NoOutput", {"--esporta", "s1p", "PROGETTO"}, 2, "servono tre argomenti"},
        Sbagliata{"NoFormat", {"--esporta"}, 2, "servono tre argomenti"},
        Sbagliata{"UnknownOption", {"--esporterai", "s1p", "PROGETTO", "USCITA"}, 2,
                  "Opzione sconosciuta: --esporterai"},
        Sbagliata{"TwoProjects", {"PROGETTO", "PROGETTO"}, 2, "un solo progetto alla volta"},
        Sbagliata{"FolderGone", {"--esporta", "csv", "PROGETTO", "USCITA/sparita/rete.csv"}, 1,
                  "la cartella «"}),
    [](const testing::TestParamInfo<Sbagliata>& info) { return std::string(info.param.nome); });

}  // namespace

int main(int argc, char** argv)
{
    // Takes GoogleTest's own flags out of argv, so it comes before Qt is handed what is left.
    testing::InitGoogleTest(&argc, argv);
    // The core application is enough, since all drawing happens in the child process; the tests
    // themselves then need no display either.
    QCoreApplication applicazione(argc, argv);
    return RUN_ALL_TESTS();
}
