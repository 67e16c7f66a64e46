// Project files from both windows: opening, saving, exporting.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "../analysis/progetto.h"
#include "exports/csv.h"
#include "exports/netlist.h"
#include "exports/touchstone.h"
#include "progetto/leggi_progetto.h"
#include "progetto/scrivi_progetto.h"
#include "programma.h"

namespace {

using Messaggi = std::vector<std::string>;

// The literals are UTF-8, so accents and dashes need this; fromLatin1 would make a character of
// each byte.
QString U(const char* testo) { return QString::fromUtf8(testo); }

// CARTELLA_PROGETTI has to be a string literal defined by the build, because the slash is joined
// to it by literal concatenation.
QString Fixture(const char* nome) { return QStringLiteral(CARTELLA_PROGETTI "/") + QString::fromLatin1(nome); }

// Reads the bytes without text translation, so callers can compare files exactly. A file that does
// not open records a failure and gives an empty string; an ASSERT could not be used in a function
// that returns a value.
std::string Contenuto(const QString& percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << percorso.toStdString();
        return {};
    }
    return file.readAll().toStdString();
}

// An ASSERT here leaves this helper alone: the failure is recorded, but the calling test goes on.
// The file is flushed and closed when the QFile goes out of scope, before the program opens it.
void Crea(const QString& percorso, const std::string& testo)
{
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << percorso.toStdString();
    file.write(testo.data(), static_cast<qint64>(testo.size()));
}

// Reads a project back through the library's own reader. If that refuses it, the error is recorded
// and a default project returned, so the caller's comparisons still run without touching an empty
// optional.
file_progetto::Progetto Letto(const QString& percorso)
{
    const file_progetto::Lettura lettura = file_progetto::Leggi(Contenuto(percorso));
    EXPECT_TRUE(lettura.Letto) << lettura.Errore;
    return lettura.Letto.value_or(file_progetto::Progetto{});
}

// In the order of the keys in a project's "campi": Rs, Ri, Xi, f, Lpar, L1 and C.
const char* const CampiForm1[] = {"Text1", "Text2", "Text5", "Text9", "Text6", "Text13", "Text3"};
const char* const RisultatiForm1[] = {"Label31", "Label32", "Label33", "Label34"};
const char* const CampiAnalisi[] = {"CampoFMin", "CampoFMax", "CampoVswr", "CampoDispersione", "CampoTolleranza"};

// Everything a user sees of both windows' fields and headings.
struct Stato {
    // Filled by Attuale in a fixed order: seven fields and four results of Form1, then, if the
    // analysis window exists, its five fields, heading and band sentence. That makes 11 entries or
    // 18.
    std::vector<QString> testi;
    // Kept apart from visibility because opening a project makes the analysis window without
    // showing it.
    bool conAnalisi = false;
    bool analisiVisibile = false;
    QString titoloAnalisi;
    // Memberwise, so a member added later takes part in the comparison by itself.
    bool operator==(const Stato&) const = default;
};

void PrintTo(const Stato& s, std::ostream* os)
{
    // Cut to 40 characters because a field may hold thousands of them, which would bury the
    // failure message.
    for (const QString& t : s.testi) {
        *os << '"' << t.left(40).toStdString() << "\" ";
    }
    *os << (s.conAnalisi ? "with" : "without") << " the analysis window " << s.titoloAnalisi.toStdString();
}

// The tests drive the whole program through its widgets. Paths pushed into file.risposte answer
// the file dialogs, file.chieste records what each dialog was asked for, and Mostrati() gives the
// messages shown so far. An answer has to be queued before the key or click that asks for it.
class FileProgetto : public ConProgramma {
protected:
    // A new folder for each test, deleted with its contents when the fixture is destroyed.
    QTemporaryDir cartella;

    QString Percorso(const char* nome) { return cartella.filePath(QString::fromLatin1(nome)); }

    // Null until something has made the analysis window, so tests check it before using it. It is
    // looked up as a child of Form1, which owns it even though it is a window of its own.
    QWidget* Finestrella() { return form.findChild<QWidget*>(QStringLiteral("FinestraAnalisi")); }

    // The fixture copied where the test may write over it: a project open
    // is where Ctrl+S writes.
    QString Copia(const char* fixture)
    {
        // QFile::copy does not overwrite, so a test can copy a given fixture once.
        const QString copia = Percorso(fixture);
        EXPECT_TRUE(QFile::copy(Fixture(fixture), copia));
        return copia;
    }

    // A project written here by the library, as another tool would.
    QString Scritto(const char* nome, const std::string& testo)
    {
        // The text goes out as given, and the file is closed on return, before a test opens it.
        QFile uscita(Percorso(nome));
        EXPECT_TRUE(uscita.open(QIODevice::WriteOnly));
        uscita.write(testo.data(), static_cast<qint64>(testo.size()));
        return uscita.fileName();
    }

    void Tasti(QKeyCombination tasti)
    {
        // Keys go where a user's would, to the widget with the focus, so the shortcut is tried in
        // whichever window is active. Form1 gets them if nothing has the focus.
        QWidget* fuoco = QApplication::focusWidget();
        QTest::keyClick(fuoco != nullptr ? fuoco : &form, tasti.key(), tasti.keyboardModifiers());
    }

    // Takes a snapshot to compare before and after an action that must change nothing. It presses
    // and types nothing itself.
    Stato Attuale()
    {
        Stato s;
        for (const char* nome : CampiForm1) {
            s.testi.push_back(Testo(nome));
        }
        for (const char* nome : RisultatiForm1) {
            s.testi.push_back(Testo(nome));
        }
        if (QWidget* finestra = Finestrella()) {
            s.conAnalisi = true;
            s.analisiVisibile = finestra->isVisible();
            s.titoloAnalisi = finestra->windowTitle();
            for (const char* nome : CampiAnalisi) {
                s.testi.push_back(Testo(nome));
            }
            s.testi.push_back(Testo("Intestazione"));
            s.testi.push_back(Testo("RisultatoBanda"));
        }
        return s;
    }

    // "Analisi…" on the defaults, then some fields of both windows changed.
    void StatoDiPartenza()
    {
        // The press makes the analysis window. The edits after it move both windows away from
        // their defaults, so a test can tell "left alone" from "reset". Command2 matches again, to
        // bring the results in line with the new L1.
        Clic("Command5");
        ASSERT_NE(Finestrella(), nullptr);
        Scrivi("CampoVswr", "1.7");
        Scrivi("Text13", "4.425862");
        Clic("Command2");
        ASSERT_TRUE(Mostrati().empty());
    }
};

// The sized design of the fixture: 7.096 pF for C1, as quoted for it.
TEST_F(FileProgetto, OpeningAProjectFillsBothWindowsAndMatches)
{
    ASSERT_TRUE(programma.Apri(Copia("completo.brelvano")));
    EXPECT_TRUE(Mostrati().empty());
    // Inputs must come back as written in the project. The two labels are results in E notation
    // with two digits before the point, so 70.96E-01 is the 7.096 pF quoted above, which shows
    // that opening also ran the match.
    const std::pair<const char*, const char*> attesi[] = {
        {"Text1", "50"},           {"Text2", "2.71"},      {"Text5", "5.9"},     {"Text9", "470"},
        {"Text6", "6"},            {"Text13", "4.425862"}, {"Text3", "23.69761"}, {"Label31", "70.96E-01"},
        {"Label33", "50.00E+00"},  {"CampoFMin", "400"},   {"CampoFMax", "540"}, {"CampoVswr", "1.5"},
        {"CampoDispersione", "10"}, {"CampoTolleranza", "2"}};
    for (const auto& [nome, testo] : attesi) {
        EXPECT_EQ(Testo(nome), U(testo)) << nome;
    }
    // Made to hold the fields, not shown until asked for.
    ASSERT_NE(Finestrella(), nullptr);
    EXPECT_FALSE(Finestrella()->isVisible());
    EXPECT_TRUE(Testo("Intestazione").startsWith(U("Progetto: completo.brelvano \u2014 ")));
    EXPECT_TRUE(Testo("Intestazione").contains(U("L1 4.425862 nH")));
    EXPECT_TRUE(Finestrella()->windowTitle().endsWith(U("completo.brelvano")));

    // Command5 matches again as well as showing the window. The project's band must survive that:
    // the defaults for f = 470 would be 352.5 and 587.5.
    Clic("Command5");
    EXPECT_TRUE(Finestrella()->isVisible());
    EXPECT_EQ(Testo("CampoFMin"), "400");
    EXPECT_EQ(Testo("CampoFMax"), "540");
    EXPECT_TRUE(Testo("RisultatoBanda").startsWith(U("Banda con VSWR \u2264 1.5: ")));
    EXPECT_TRUE(Mostrati().empty());
}

TEST_F(FileProgetto, CtrlOAsksForAProjectAndOpensIt)
{
    // Queued first, because the dialog is asked and answered while the key press is being handled.
    file.risposte.push_back(Copia("completo.brelvano"));
    Tasti(Qt::CTRL | Qt::Key_O);
    ASSERT_EQ(file.chieste.size(), 1u);
    // The request itself is checked as well as its effect, since the queued answer would be taken
    // whatever the filter said.
    EXPECT_EQ(file.chieste[0].Scopo, programma::RichiestaFile::Scopo::Apri);
    EXPECT_EQ(file.chieste[0].Filtro, "Progetti Brelvano (*.brelvano)");
    EXPECT_EQ(Testo("Text13"), "4.425862");
    EXPECT_EQ(Testo("Label31"), "70.96E-01");
    EXPECT_EQ(Testo("CampoVswr"), "1.5");
    EXPECT_TRUE(Mostrati().empty());
}

TEST_F(FileProgetto, TheAnalysisWindowsApriOpensIntoBothWindows)
{
    // Starts from a VSWR of 1.7 and no added C, so the 1.5 and 23.69761 found below can only have
    // come from the project.
    StatoDiPartenza();
    file.risposte.push_back(Copia("completo.brelvano"));
    Clic("Apri");
    ASSERT_EQ(file.chieste.size(), 1u);
    EXPECT_EQ(file.chieste[0].Filtro, "Progetti Brelvano (*.brelvano)");
    EXPECT_EQ(Testo("Text3"), "23.69761");
    EXPECT_EQ(Testo("CampoVswr"), "1.5");
    EXPECT_TRUE(Finestrella()->isVisible());
    EXPECT_TRUE(Mostrati().empty());
}

TEST_F(FileProgetto, ACancelledDialogChangesNothing)
{
    StatoDiPartenza();
    const Stato prima = Attuale();
    // An empty path is how a cancelled dialog answers.
    file.risposte.push_back(QString());
    Tasti(Qt::CTRL | Qt::Key_O);
    // Shows that the dialog was really asked for; without it the test would also pass if the
    // shortcut did nothing.
    EXPECT_EQ(file.chieste.size(), 1u);
    EXPECT_EQ(Attuale(), prima);
    EXPECT_TRUE(Mostrati().empty());
}

// The user's own settings give way to the defaults the project implies.
TEST_F(FileProgetto, AbsentAnalysisKeysTakeTheDefaultsAndTheBandFollowsF)
{
    StatoDiPartenza();
    // Values that differ from the defaults, so that any left over would show in the comparison
    // below.
    Scrivi("CampoTolleranza", "1");
    Scrivi("CampoFMax", "480");
    ASSERT_TRUE(programma.Apri(Copia("solo_campi.brelvano")));
    EXPECT_TRUE(Mostrati().empty());
    // The default band runs from 0.75 f to 1.25 f, here 300 to 500 for the project's f of 400.
    const std::pair<const char*, const char*> attesi[] = {{"Text9", "400"},         {"CampoFMin", "300"},
                                                          {"CampoFMax", "500"},     {"CampoVswr", "2"},
                                                          {"CampoDispersione", "20"}, {"CampoTolleranza", "5"}};
    for (const auto& [nome, testo] : attesi) {
        EXPECT_EQ(Testo(nome), U(testo)) << nome;
    }
}

// The project has the same f = 470 as the window, so nothing that waits for f to change would
// replace the edge. The 480 typed must still give way to 1.25 · 470 = 587.5, while the fmin that
// is present stays at 400.
TEST_F(FileProgetto, AnAbsentEdgeFollowsFEvenWithTheSameF)
{
    StatoDiPartenza();
    Scrivi("CampoFMax", "480");
    const QString progetto = Percorso("fmin.brelvano");
    Crea(progetto, R"({"formato": "brelvano", "versione": 1, "analisi": {"fmin": "400"},
        "campi": {"Rs": "50", "Ri": "2.71", "Xi": "5.9", "f": "470", "Lpar": "6", "L1": "4.58", "C": "0"}})");
    ASSERT_TRUE(programma.Apri(progetto));
    EXPECT_EQ(Testo("CampoFMin"), "400");
    EXPECT_EQ(Testo("CampoFMax"), "587.5");
}

// One project that must be refused, with the piece of text that tells the user why.
struct Rifiuto {
    const char* nome;
    const char* file;    // written into the test's folder; nullptr: none there
    std::string testo;   // what it holds
    bool cartella;       // a folder in its place
    const char* difetto;  // what the message must tell
};

void PrintTo(const Rifiuto& r, std::ostream* os) { *os << r.nome; }

class ProgettoRifiutato : public FileProgetto, public testing::WithParamInterface<Rifiuto> {};

TEST_P(ProgettoRifiutato, GivesOneMessageNamingTheFileAndChangesNothing)
{
    const Rifiuto& r = GetParam();
    const QString percorso = Percorso(r.file);
    if (r.cartella) {
        ASSERT_TRUE(QDir().mkpath(percorso));
    } else if (!r.testo.empty()) {
        // With neither folder nor text nothing is created, which is the case of the file that does
        // not exist.
        Crea(percorso, r.testo);
    }
    StatoDiPartenza();
    // Taken after the edits and with the analysis window present, so both windows are covered by
    // the comparison.
    const Stato prima = Attuale();

    EXPECT_FALSE(programma.Apri(percorso));
    ASSERT_EQ(Mostrati().size(), 1u);
    const QString messaggio = QString::fromStdString(Mostrati()[0]);
    // The full path is looked for, not just the name, so the user can tell which file was refused.
    EXPECT_TRUE(messaggio.contains(percorso)) << messaggio.toStdString();
    EXPECT_TRUE(messaggio.contains(U(r.difetto))) << messaggio.toStdString();
    EXPECT_EQ(Attuale(), prima);
    // Not the open project either: saving still asks for a name.
    file.risposte.push_back(QString());
    // Had the refused file become the open project, Ctrl+S would have written to it without
    // asking. The empty answer cancels, so nothing is saved here.
    Tasti(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(file.chieste.size(), 1u);
}

// Form1's defaults, as a project's "campi".
const std::string Campi7 =
    R"("campi": {"Rs": "50", "Ri": "2.71", "Xi": "5.9", "f": "470", "Lpar": "6", "L1": "4.58", "C": "0"})";

// The projects written here have one defect each and are otherwise acceptable, so the message can
// be tied to it. In NotJson the third line is a space, "campi", a colon, a space, a brace and
// "Rs": 15 characters, after which the text ends, hence column 16. In WrongType the VSWR is a
// number where a text is required. The long field has 32768 characters, one more than a field
// holds.
INSTANTIATE_TEST_SUITE_P(
    Casi, ProgettoRifiutato,
    testing::Values(
        Rifiuto{"NotJson", "troncato.brelvano", "{\"formato\": \"brelvano\",\n \"versione\": 1,\n \"campi\": {\"Rs\"",
                false, "riga 3, colonna 16"},
        Rifiuto{"NotABrelvanoProject", "altro.brelvano", R"({"formato": "altro", "versione": 1, )" + Campi7 + "}",
                false, "non è un progetto Brelvano"},
        Rifiuto{"NewerVersion", "nuovo.brelvano", R"({"formato": "brelvano", "versione": 2, )" + Campi7 + "}", false,
                "versione 2"},
        Rifiuto{"MissingKey", "manca.brelvano",
                R"({"formato": "brelvano", "versione": 1, "campi": {"Rs": "50", "Ri": "2.71", "Xi": "5.9",
                    "f": "470", "Lpar": "6", "L1": "4.58"}})",
                false, "campi.C"},
        Rifiuto{"WrongType", "tipo.brelvano",
                R"({"formato": "brelvano", "versione": 1, "analisi": {"vswr": 2}, )" + Campi7 + "}", false,
                "analisi.vswr"},
        Rifiuto{"FieldLongerThanAFieldHolds", "lungo.brelvano",
                R"({"formato": "brelvano", "versione": 1, "analisi": {"dispersione": ")" + std::string(32768, '1') +
                    R"("}, )" + Campi7 + "}",
                false, "32768"},
        Rifiuto{"NoSuchFile", "assente.brelvano", "", false, "non esiste"},
        Rifiuto{"AFolder", "cartella.brelvano", "", true, "cartella"}),
    [](const testing::TestParamInfo<Rifiuto>& info) { return std::string(info.param.nome); });

TEST_F(FileProgetto, ARefusedProjectBuildsNoAnalysisWindow)
{
    const Stato prima = Attuale();
    // The fixture is opened in place, since a refused project does not become the one that Ctrl+S
    // writes to.
    EXPECT_FALSE(programma.Apri(Fixture("versione_futura.brelvano")));
    EXPECT_EQ(Mostrati().size(), 1u);
    // Opening a good project makes this window even if it stays hidden, so a refusal has to come
    // before that step.
    EXPECT_EQ(Finestrella(), nullptr);
    EXPECT_EQ(Attuale(), prima);
}

TEST_F(FileProgetto, AFieldAsLongAsAFieldHoldsIsAppliedWhole)
{
    const QString progetto = Percorso("lungo.brelvano");
    // The default maximum length of a QLineEdit. This is the longest text accepted; with one
    // character more the project is refused, as a QLineEdit would cut it without a word.
    const std::string lungo(32767, '1');
    Crea(progetto, R"({"formato": "brelvano", "versione": 1, "analisi": {"dispersione": ")" + lungo + R"("}, )" +
                       Campi7 + "}");
    ASSERT_TRUE(programma.Apri(progetto));
    EXPECT_TRUE(Mostrati().empty());
    EXPECT_EQ(Testo("CampoDispersione").toStdString(), lungo);
}

// Empty, faulty, non-ASCII, spaced and long texts, in both windows.
TEST_F(FileProgetto, SaveThenOpenGivesBackEveryFieldAsTyped)
{
    Clic("Command5");
    ASSERT_NE(Finestrella(), nullptr);
    // Fields travel as text, not as numbers. Read as numbers, "4E2" could come back as 400, " 470
    // " would lose its spaces, and 6 followed by 500 zeros and a 1 would round to 6. The others
    // have no numeric value to come back from.
    const std::pair<const char*, QString> scritti[] = {
        {"CampoFMin", U("4E2")},
        {"CampoFMax", U("540")},
        {"CampoVswr", U("1,5")},
        {"CampoDispersione", U("")},
        {"CampoTolleranza", U("\u00B1 due \u2603")},
        {"Text1", U("")},
        {"Text2", U("2,71")},
        {"Text5", U("\u03A9 \u00B5 \u00E8")},
        {"Text9", U(" 470 ")},
        {"Text6", QStringLiteral("6.") + QString(500, QLatin1Char('0')) + QStringLiteral("1")},
        {"Text13", U("4.58")},
        {"Text3", U("0\u00A0pF")}};
    for (const auto& [nome, testo] : scritti) {
        Scrivi(nome, testo);
    }
    const QString progetto = Percorso("prova.brelvano");
    file.risposte.push_back(progetto);
    Tasti(Qt::CTRL | Qt::Key_S);
    ASSERT_EQ(file.chieste.size(), 1u);
    EXPECT_EQ(file.chieste[0].Scopo, programma::RichiestaFile::Scopo::Salva);
    EXPECT_EQ(file.chieste[0].Filtro, "Progetti Brelvano (*.brelvano)");
    EXPECT_TRUE(Mostrati().empty());

    // The file itself holds the texts, as the reader finds them.
    const file_progetto::Progetto salvato = Letto(progetto);
    EXPECT_EQ(salvato.Campi.Rs, "");
    EXPECT_EQ(salvato.Campi.Xi, "\u03A9 \u00B5 \u00E8");
    EXPECT_EQ(salvato.Analisi.Vswr, "1,5");
    EXPECT_EQ(salvato.Analisi.Dispersione, "");
    // No transistor's file was loaded, so none may appear in the project.
    EXPECT_FALSE(salvato.File.Transistor);

    // Azzera empties Form1, and the nines overwrite fields of both windows. What is found after
    // opening must then come from the file and not be left over from the typing.
    Clic("Command3");
    for (const char* nome : {"Text1", "CampoFMin", "CampoVswr", "CampoTolleranza"}) {
        Scrivi(nome, "9");
    }
    // True although a message follows: the project was read and applied, and only the match it
    // starts stops at the empty field.
    ASSERT_TRUE(programma.Apri(progetto));
    for (const auto& [nome, testo] : scritti) {
        EXPECT_EQ(Testo(nome), testo) << nome;
    }
    // Opening pressed "Calcola C1 e C2", which stops at the empty Rs.
    EXPECT_EQ(Mostrati(), Messaggi{"Hai dimenticato di scrivere la resistenza interna Rs del generatore in ohm"});
}

TEST_F(FileProgetto, CtrlSWritesToTheOpenProjectAndKeepsWhatNoFieldHolds)
{
    const QString progetto = Copia("completo.brelvano");
    ASSERT_TRUE(programma.Apri(progetto));
    Scrivi("Text13", "4.7");
    Tasti(Qt::CTRL | Qt::Key_S);
    // With a project open its path is known, so no dialog may appear.
    EXPECT_TRUE(file.chieste.empty());
    EXPECT_TRUE(Mostrati().empty());

    // The untouched fixture is the reference, because the copy has just been overwritten.
    const file_progetto::Progetto originale = Letto(Fixture("completo.brelvano"));
    const file_progetto::Progetto salvato = Letto(progetto);
    EXPECT_EQ(salvato.Campi.L1, "4.7");
    EXPECT_EQ(salvato.Campi.C, originale.Campi.C);
    EXPECT_EQ(salvato.Analisi, originale.Analisi);
    // The included files are in no text field. A save built from the fields alone would drop them,
    // so they have to be carried from opening to saving.
    EXPECT_EQ(salvato.File.Transistor, originale.File.Transistor);
    EXPECT_EQ(salvato.File.Misura, originale.File.Misura);
    // The impedance the window took the transistor's file for, written now.
    EXPECT_FALSE(originale.File.ZiTransistor);
    EXPECT_EQ(salvato.File.ZiTransistor, file_progetto::ZiScelta::UscitaChiusa);
    ASSERT_TRUE(salvato.File.Misura);
    // The text must return exactly, with its comment line and line ends.
    EXPECT_EQ(salvato.File.Misura->Testo, "! misurata\n# MHz S RI R 50\n470 0.01 -0.02\n");
}

// The files carried come back into the transistor's tab, with the impedance
// chosen; saved again, the same texts and choice.
TEST_F(FileProgetto, TheFilesCarriedAreLoadedAndSavedAgain)
{
    file_progetto::Progetto p = Letto(Fixture("completo.brelvano"));
    // A two-port file with points at 400 and 500 MHz, on either side of the project's f of 470.
    p.File.Transistor = file_progetto::FileIncluso{
        .Nome = "q1.s2p", .Testo = "# MHz S MA R 50\n400 0.88 163 5 88 0.04 67 0.58 -160\n"
                                   "500 0.905 167 2.6 76 0.036 61 0.54 -166\n"};
    // Set to the choice other than the UscitaChiusa taken when the key is absent, so the test
    // fails if the key is ignored on reading or writing.
    p.File.ZiTransistor = file_progetto::ZiScelta::AdattamentoSimultaneo;
    const QString progetto = Scritto("scelta.brelvano", file_progetto::Scrivi(p));
    ASSERT_TRUE(programma.Apri(progetto));
    EXPECT_TRUE(Mostrati().empty());
    EXPECT_TRUE(Trova<QRadioButton>("SceltaAdattamentoSimultaneo")->isChecked());
    EXPECT_TRUE(Testo("FileTransistor").startsWith(QStringLiteral("q1.s2p: 2 porte")));
    EXPECT_TRUE(Testo("Modello").contains(QStringLiteral("Zi dal file q1.s2p (adattamento simultaneo)")));

    const QString copia = QFileInfo(progetto).dir().filePath(QStringLiteral("copia.brelvano"));
    file.risposte.push_back(copia);
    // Save as, to another path: the file compared below is then one this program wrote, not the
    // one the test prepared.
    Tasti(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    ASSERT_TRUE(Mostrati().empty());
    // Covers the whole section at once: names and texts of both files and the impedance chosen.
    EXPECT_EQ(Letto(copia).File, p.File);

    // A project without files lets go of those loaded.
    ASSERT_TRUE(programma.Apri(Copia("solo_campi.brelvano")));
    EXPECT_TRUE(Testo("Modello").contains(QStringLiteral("Ri costante")));
    EXPECT_FALSE(Trova<QPushButton>("Scollega")->isEnabled());
}

// A file carried that does not read refuses the whole project.
TEST_F(FileProgetto, AFileCarriedThatDoesNotReadChangesNothing)
{
    file_progetto::Progetto p = Letto(Fixture("completo.brelvano"));
    // Differs from the 4.58 on screen, so a project applied in part, fields first and files later,
    // would show in Text13.
    p.Campi.L1 = "3.3";
    // A one-port line needs a frequency and two numbers; here the second is missing.
    p.File.Misura = file_progetto::FileIncluso{.Nome = "rete.s1p", .Testo = "# MHz S RI R 50\n470 0.1\n"};
    const QString progetto = Scritto("guasto.brelvano", file_progetto::Scrivi(p));
    const QString primaL1 = Testo("Text13");
    EXPECT_FALSE(programma.Apri(progetto));
    const Messaggi mostrati = Mostrati();
    ASSERT_EQ(mostrati.size(), 1u);
    // The message has to name both the key in the project and the file inside it, as the project
    // itself is well formed.
    EXPECT_NE(mostrati[0].find("«file.misura» non si legge"), std::string::npos) << mostrati[0];
    EXPECT_NE(mostrati[0].find("rete.s1p"), std::string::npos) << mostrati[0];
    EXPECT_EQ(Testo("Text13"), primaL1);
}

TEST_F(FileProgetto, SaveAsAlwaysAsksAndTheNewNameIsTheOpenOne)
{
    const QString primo = Copia("completo.brelvano");
    ASSERT_TRUE(programma.Apri(primo));
    // Kept to show at the end that the first file is not written again once the second is the open
    // one.
    const std::string prima = Contenuto(primo);
    const QString secondo = Percorso("secondo.brelvano");
    file.risposte.push_back(secondo);
    Tasti(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    ASSERT_EQ(file.chieste.size(), 1u);
    // The dialog starts from the path of the project now open.
    EXPECT_EQ(file.chieste[0].Proposto, primo);
    EXPECT_TRUE(Testo("Intestazione").startsWith(U("Progetto: secondo.brelvano \u2014 ")));

    Scrivi("Text13", "4.7");
    Tasti(Qt::CTRL | Qt::Key_S);
    // Still the one question of the Save as: Ctrl+S went straight to the new file.
    EXPECT_EQ(file.chieste.size(), 1u);
    EXPECT_EQ(Letto(secondo).Campi.L1, "4.7");
    EXPECT_EQ(Contenuto(primo), prima);
    EXPECT_TRUE(Mostrati().empty());
}

TEST_F(FileProgetto, TheAnalysisWindowsSalvaAsksForTheName)
{
    // No project has been opened here, so there is no path to write to and the button has to ask.
    StatoDiPartenza();
    const QString progetto = Percorso("finestra.brelvano");
    file.risposte.push_back(progetto);
    Clic("Salva");
    ASSERT_EQ(file.chieste.size(), 1u);
    EXPECT_EQ(file.chieste[0].Scopo, programma::RichiestaFile::Scopo::Salva);
    const file_progetto::Progetto salvato = Letto(progetto);
    EXPECT_EQ(salvato.Campi.L1, "4.425862");
    EXPECT_EQ(salvato.Analisi.Vswr, "1.7");
    EXPECT_EQ(Finestrella()->windowTitle(), U("Brelvano \u2014 analisi \u2014 finestra.brelvano"));
}

TEST_F(FileProgetto, WithNoAnalysisWindowItsFieldsAreLeftToTheirDefaults)
{
    const QString progetto = Percorso("solo_form1.brelvano");
    file.risposte.push_back(progetto);
    Tasti(Qt::CTRL | Qt::Key_S);
    // Saving must read the analysis fields if the window is there, but not make the window in
    // order to read them.
    EXPECT_EQ(Finestrella(), nullptr);
    // The values read back equal a default CampiAnalisi, so opening this project later takes the
    // defaults.
    EXPECT_EQ(Letto(progetto).Analisi, file_progetto::CampiAnalisi{});
    // Made later, its heading names the project saved.
    Clic("Command5");
    EXPECT_TRUE(Testo("Intestazione").startsWith(U("Progetto: solo_form1.brelvano \u2014 ")));
}

// A path that cannot be saved to, and the reason the message must give.
struct Destinazione {
    const char* nome;
    const char* percorso;  // in the test's folder
    bool cartella;         // a folder made at that path first
    const char* difetto;
};

void PrintTo(const Destinazione& d, std::ostream* os) { *os << d.nome; }

class SalvataggioFallito : public FileProgetto, public testing::WithParamInterface<Destinazione> {};

TEST_P(SalvataggioFallito, SaysWhyAndKeepsTheOpenProjectWhole)
{
    const Destinazione& d = GetParam();
    const QString aperto = Copia("completo.brelvano");
    ASSERT_TRUE(programma.Apri(aperto));
    const std::string prima = Contenuto(aperto);
    const QString destinazione = Percorso(d.percorso);
    if (d.cartella) {
        ASSERT_TRUE(QDir().mkpath(destinazione));
    }
    // Edited before the attempt, so the last step can show that the change outlived the failure
    // and can still be saved.
    Scrivi("Text13", "4.7");
    file.risposte.push_back(destinazione);
    Tasti(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

    ASSERT_EQ(Mostrati().size(), 1u);
    const QString messaggio = QString::fromStdString(Mostrati()[0]);
    EXPECT_TRUE(messaggio.startsWith(U("Il progetto non è stato salvato in «") + destinazione + U("»"))) <<
        messaggio.toStdString();
    EXPECT_TRUE(messaggio.contains(U(d.difetto))) << messaggio.toStdString();
    EXPECT_EQ(Contenuto(aperto), prima);
    // No temporary or partial file may remain beside the project. Folders are not listed, so the
    // one standing at the destination does not count.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{QStringLiteral("completo.brelvano")});
    EXPECT_TRUE(Testo("Intestazione").startsWith(U("Progetto: completo.brelvano \u2014 ")));
    // The project open is still the first: Ctrl+S goes there without asking.
    Tasti(Qt::CTRL | Qt::Key_S);
    // The one question is that of the failed Save as.
    EXPECT_EQ(file.chieste.size(), 1u);
    EXPECT_EQ(Letto(aperto).Campi.L1, "4.7");
}

// FolderGone also implies that a missing parent folder is not created. In the other row a folder
// already holds the name the file would take.
INSTANTIATE_TEST_SUITE_P(Casi, SalvataggioFallito,
                         testing::Values(Destinazione{"FolderGone", "sparita/progetto.brelvano", false, "non esiste"},
                                         Destinazione{"FolderInThePlaceOfTheFile", "occupato.brelvano", true,
                                                      "cartella"}),
                         [](const testing::TestParamInfo<Destinazione>& info) { return std::string(info.param.nome); });

// As a full disk would: the file may not grow past a few bytes while it is
// written. Root passes every permission check, but not this limit.
class LimiteDimensione {
public:
    // Lowers the limit on file size for this process until the object is destroyed. It holds for
    // every file the process writes, so its scope should enclose the save and nothing else.
    explicit LimiteDimensione(rlim_t byte)
    {
        // Done before the limit is lowered, because by default this signal ends the process at the
        // first write past it. Ignored, the write fails with an error the program can report.
        std::signal(SIGXFSZ, SIG_IGN);  // a write past it fails, rather than ending the process
        getrlimit(RLIMIT_FSIZE, &prima_);
        rlimit limite = prima_;
        // The soft limit alone is lowered. The hard one stays as it was, since a process without
        // privileges could not raise it again.
        limite.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDimensione()
    {
        // The limit goes back up before the signal regains its default action; the other way
        // round, a write in between could end the process.
        setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    // A copy would put the limit back a second time, possibly while another object still relies on
    // it.
    LimiteDimensione(const LimiteDimensione&) = delete;
    LimiteDimensione& operator=(const LimiteDimensione&) = delete;

private:
    rlimit prima_{};
};

TEST_F(FileProgetto, AWriteThatFailsHalfwayLeavesTheOldFileWhole)
{
    const QString aperto = Copia("completo.brelvano");
    ASSERT_TRUE(programma.Apri(aperto));
    const std::string prima = Contenuto(aperto);
    Scrivi("Text13", "4.7");
    {
        // 64 bytes are fewer than the project takes, so the write stops partway. The braces end
        // the limit before the files are read back and the save is tried again.
        const LimiteDimensione limite(64);
        Tasti(Qt::CTRL | Qt::Key_S);
    }
    ASSERT_EQ(Mostrati().size(), 1u);
    const QString messaggio = QString::fromStdString(Mostrati()[0]);
    EXPECT_TRUE(messaggio.contains(aperto)) << messaggio.toStdString();
    EXPECT_TRUE(messaggio.contains(U("scrittura"))) << messaggio.toStdString();
    EXPECT_EQ(Contenuto(aperto), prima);
    // Hidden files are listed too, as a temporary file left behind may have a name starting with a
    // dot.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("completo.brelvano")});

    // The same save without the limit. The message count stays at one, and the L1 typed before the
    // failure is the one written.
    Tasti(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(Mostrati().size(), 1u);
    EXPECT_EQ(Letto(aperto).Campi.L1, "4.7");
}

// Form1's controls, each with its place, face and look.
struct Controllo {
    // For the form itself, the last entry of the list, this holds the window's title instead of an
    // object name.
    QString nome, classe;
    QRect posto;
    bool visibile;
    QFont carattere;
    // QRect and QFont compare by value, so a shift of one pixel or another font size is enough to
    // fail.
    bool operator==(const Controllo&) const = default;
};

void PrintTo(const Controllo& c, std::ostream* os)
{
    *os << c.nome.toStdString() << " (" << c.classe.toStdString() << ")";
}

TEST_F(FileProgetto, CtrlOAndCtrlSLeaveForm1sLayoutAsItWas)
{
    const auto disposizione = [this] {
        std::vector<Controllo> controlli;
        for (const QWidget* w : form.findChildren<QWidget*>()) {
            // The analysis window is a child of Form1 too and is made by opening a project.
            // Without this test its widgets would lengthen the list and the comparison would fail
            // for no change in Form1.
            if (w->window() == &form) {
                controlli.push_back({w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                                     w->geometry(), w->isVisible(), w->font()});
            }
        }
        controlli.push_back({form.windowTitle(), QStringLiteral("Form1"), form.geometry(), form.isVisible(),
                             form.font()});
        return controlli;
    };
    // Taken before the first shortcut, then compared once after opening and once after saving.
    const std::vector<Controllo> prima = disposizione();
    const QString progetto = Copia("completo.brelvano");
    file.risposte.push_back(progetto);
    Tasti(Qt::CTRL | Qt::Key_O);
    EXPECT_EQ(Testo("Text13"), "4.425862");
    EXPECT_EQ(disposizione(), prima);
    Scrivi("Text13", "4.7");
    Tasti(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(Letto(progetto).Campi.L1, "4.7");
    EXPECT_EQ(disposizione(), prima);
    // The one dialog is that of Ctrl+O; the save went to the project just opened.
    EXPECT_EQ(file.chieste.size(), 1u);
    EXPECT_EQ(form.windowTitle(), "Brelvano");
}

// One kind of export: the object name of its action, its file suffix without the dot, and the
// library call whose text the written file must match.
struct Formato {
    const char* nome;
    const char* azione;
    const char* suffisso;
    // A plain function pointer, so the lambdas in the table may capture nothing; QIniziali can be
    // used in them because it is a constant at namespace scope. The two numbers are the edges of
    // the band in MHz.
    esportazione::Esportazione (*testo)(const analisi::Rete&, double, double);  // with the tab's first Q
};

// The lossy tab's fields as the window opens.
constexpr analisi::Perdite QIniziali{.QL1 = 100, .QC = 500, .QTrimmer = 300};

void PrintTo(const Formato& f, std::ostream* os) { *os << f.nome; }

class Esportazione : public FileProgetto, public testing::WithParamInterface<Formato> {
protected:
    // Triggers the action directly, without opening the menu, which would wait for a choice.
    void Esporta() { Trova<QAction>(GetParam().azione)->trigger(); }
};

// The library's own text of the design on screen, over the band of the fields.
TEST_P(Esportazione, WritesTheDesignOverTheFieldsBand)
{
    const Formato& f = GetParam();
    Clic("Command5");
    Scrivi("CampoFMin", "400");
    Scrivi("CampoFMax", "540");
    // The suffix fits none of the formats on purpose: the format must follow from the action, not
    // from the name chosen. The queued path is used as it stands.
    const QString uscita = Percorso("rete.dati");
    file.risposte.push_back(uscita);
    Esporta();
    ASSERT_EQ(file.chieste.size(), 1u);
    EXPECT_EQ(file.chieste[0].Scopo, programma::RichiestaFile::Scopo::Salva);
    EXPECT_EQ(file.chieste[0].Suffisso, f.suffisso);
    EXPECT_TRUE(file.chieste[0].Filtro.contains(QStringLiteral("(*.") + f.suffisso + QStringLiteral(")")));
    EXPECT_TRUE(Mostrati().empty());
    // The band is the one thing changed since the window opened, so the network on screen is still
    // the default one.
    const auto atteso = f.testo(progetto::Predefinita(), 400, 540);
    // Stops here if the library gave no text, as the next line dereferences it.
    ASSERT_TRUE(atteso.Testo);
    EXPECT_EQ(Contenuto(uscita), *atteso.Testo);
}

TEST_P(Esportazione, AFieldAtFaultSaysSoAndAsksNothing)
{
    Clic("Command5");
    // Below the f min of 352.5 that the window opens with, so there is no valid band to export.
    Scrivi("CampoFMax", "100");
    Esporta();
    // The fault has to be found before the user is asked for a name.
    EXPECT_TRUE(file.chieste.empty());
    ASSERT_EQ(Mostrati().size(), 1u);
    EXPECT_TRUE(QString::fromStdString(Mostrati()[0]).startsWith(U("Non c'è niente da esportare")));
}

TEST_P(Esportazione, AFolderGoneSaysWhyAndWritesNothing)
{
    Clic("Command5");
    const QString uscita = Percorso("sparita/rete.dati");
    file.risposte.push_back(uscita);
    Esporta();
    ASSERT_EQ(Mostrati().size(), 1u);
    const QString messaggio = QString::fromStdString(Mostrati()[0]);
    EXPECT_TRUE(messaggio.contains(uscita)) << messaggio.toStdString();
    EXPECT_TRUE(messaggio.contains(U("non esiste"))) << messaggio.toStdString();
    // Neither a file nor the missing folder has been created.
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
}

// The lossless Touchstone export takes no Q and is passed directly. The other three are wrapped to
// fit the pointer's type, and need QIniziali to equal the values the lossy tab opens with.
INSTANTIATE_TEST_SUITE_P(Formati, Esportazione,
                         testing::Values(Formato{"Touchstone", "EsportaTouchstone", "s1p", &esportazione::Touchstone},
                                         Formato{"TouchstoneLossy", "EsportaTouchstonePerdite", "s1p",
                                                 [](const analisi::Rete& r, double a, double b) {
                                                     // Here the Q values come before the band; in the
                                                     // other two wrapped calls they come after it.
                                                     return esportazione::TouchstonePerdite(r, QIniziali, a, b);
                                                 }},
                                         Formato{"Netlist", "EsportaNetlist", "cir",
                                                 [](const analisi::Rete& r, double a, double b) {
                                                     return esportazione::Netlist(r, a, b, QIniziali);
                                                 }},
                                         Formato{"Csv", "EsportaCsv", "csv",
                                                 [](const analisi::Rete& r, double a, double b) {
                                                     return esportazione::Csv(r, a, b, QIniziali);
                                                 }}),
                         [](const testing::TestParamInfo<Formato>& info) { return std::string(info.param.nome); });

// The lossy tab's fields as they stand: typed anew they change the lossy
// exports; at fault, the lossy .s1p says why and the CSV has no lossy columns.
TEST_F(FileProgetto, ExportsTakeTheLossyTabsFieldsAsTheyStand)
{
    Clic("Command5");
    Scrivi("CampoFMin", "400");
    Scrivi("CampoFMax", "540");
    // A decimal comma is accepted: this is the 45.5 expected below. CampoQC is not touched and
    // keeps its 500.
    Scrivi("CampoQL1", "45,5");
    Scrivi("CampoQTrimmer", "120");
    const analisi::Perdite scritte{.QL1 = 45.5, .QC = 500, .QTrimmer = 120};
    const QString s1p = Percorso("rete.s1p");
    file.risposte.push_back(s1p);
    Trova<QAction>("EsportaTouchstonePerdite")->trigger();
    const auto atteso = esportazione::TouchstonePerdite(progetto::Predefinita(), scritte, 400, 540);
    ASSERT_TRUE(atteso.Testo);
    EXPECT_EQ(Contenuto(s1p), *atteso.Testo);

    // Zero is below the minimum of 1, which puts the whole lossy tab at fault and not just this
    // field.
    Scrivi("CampoQC", "0");
    Trova<QAction>("EsportaTouchstonePerdite")->trigger();
    // Still the one dialog of the export that worked: the refusal comes before a name is asked
    // for.
    EXPECT_EQ(file.chieste.size(), 1u);
    ASSERT_EQ(Mostrati().size(), 1u);
    EXPECT_EQ(QString::fromStdString(Mostrati()[0]),
              U("Le perdite non sono note. Il Q di C deve essere di almeno 1 e al massimo 1E6."));
    const QString csv = Percorso("rete.csv");
    file.risposte.push_back(csv);
    Trova<QAction>("EsportaCsv")->trigger();
    // With no Q given the library writes the ideal columns alone. The CSV is still worth having
    // without the lossy ones, so a file is written where the lossy .s1p is refused.
    const auto ideale = esportazione::Csv(progetto::Predefinita(), 400, 540, std::nullopt);
    ASSERT_TRUE(ideale.Testo);
    EXPECT_EQ(Contenuto(csv), *ideale.Testo);
}

TEST_F(FileProgetto, ExportIsOfferedOnlyWhileADesignIsShown)
{
    Clic("Command5");
    auto* esporta = Trova<QPushButton>("Esporta");
    EXPECT_TRUE(esporta->isEnabled());
    ASSERT_NE(esporta->menu(), nullptr);
    // Azzera takes the design away, and the button must follow at once.
    Clic("Command3");
    EXPECT_FALSE(esporta->isEnabled());
    // Pressing again with empty fields gives no design, so the button must not come back merely
    // because the window is shown.
    Clic("Command5");
    EXPECT_FALSE(esporta->isEnabled());  // Azzera left no field to match
}

// The real dialog, answered as a user would: the filter, the suffix added.
TEST(DialogoFile, AsksWithTheProjectsFilterAndAddsTheSuffix)
{
    QTemporaryDir cartella;
    MessaggiRegistrati messaggi;
    programma::Programma programma{messaggi.Mostra()};
    QWidget& form = programma.Principale();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    QStringList filtri;
    QString suffisso;
    bool salva = false;
    const QString scelto = cartella.filePath(QStringLiteral("senza_suffisso"));
    // The context of the timers below. Should the test end with one still pending, destroying this
    // object cancels it, and the lambda cannot run on locals that are gone.
    QObject attesa;
    // A std::function rather than auto, because the lambda has to name itself to be scheduled
    // again.
    std::function<void()> rispondi = [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialogo == nullptr) {
            // The dialog may not be up yet when the timer fires, so this looks again every 10 ms.
            QTimer::singleShot(10, &attesa, rispondi);
            return;
        }
        filtri = dialogo->nameFilters();
        suffisso = dialogo->defaultSuffix();
        salva = dialogo->acceptMode() == QFileDialog::AcceptSave;
        dialogo->selectFile(scelto);
        // QFileDialog redeclares accept() as protected, while in QDialog it is public. The call is
        // virtual, so the file dialog's own version runs and adds the suffix.
        static_cast<QDialog*>(dialogo)->accept();  // public there
    };
    // Scheduled before the key press, since the modal dialog runs its own event loop and keyClick
    // does not return until it is closed. Set afterwards, the answer would never come.
    QTimer::singleShot(0, &attesa, rispondi);
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(filtri, QStringList{QStringLiteral("Progetti Brelvano (*.brelvano)")});
    EXPECT_EQ(suffisso, "brelvano");
    EXPECT_TRUE(salva);
    EXPECT_TRUE(messaggi.mostrati.empty());
    // The name chosen had no suffix, so finding the file under this path shows that it was added.
    // 470 is the f the program starts with.
    EXPECT_EQ(Letto(scelto + QStringLiteral(".brelvano")).Campi.f, "470");
}

}  // namespace
