// The pictures and the build sheet from the analysis window's menu, and the
// sheet printed.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <ostream>
#include <string>

#include "programma.h"

namespace {

// Drives the export and print entries of the analysis window's menu through the whole program,
// with both dialogs and the message boxes answered by the test. The fixture shows Form1 and
// presses "Analisi…", so a test starts with a design solved and the menu's actions in place.
// Triggering an action runs the program's own path down to a file in a temporary folder, which is
// read back and judged by its first bytes. The recorded requests, counter and messages tell which
// dialogs were reached.
QByteArray Contenuto(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program with the print dialog answered by the test: it says where the
// pages go and whether the user pressed "Stampa".
class ConStampante : public testing::Test, protected ControlliForm1 {
protected:
    // Members are built in the order they are declared: the folder must exist before pdf takes a
    // path in it, and file before the program receives a callback that points to it.
    QTemporaryDir cartella;
    RisposteFile file;
    int stampeChieste = 0;
    // Read when the dialog is called, not when the program is built, so a test can still change it
    // after SetUp.
    bool accetta = true;
    const QString pdf = cartella.filePath(QStringLiteral("stampa.pdf"));
    programma::Programma programma{messaggi.Mostra(), file.Chiedi(), [this](QWidget*, QPrinter& stampante) {
                                       ++stampeChieste;
                                       // Set even when the answer will be no, so a cancelled print
                                       // that drew all the same would leave a file to find.
                                       stampante.setOutputFormat(QPrinter::PdfFormat);
                                       stampante.setOutputFileName(pdf);
                                       return accetta;
                                   }};
    QWidget& form = programma.Principale();

    QWidget& Radice() override { return form; }

    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        Clic("Command5");  // "Analisi…" on the defaults
    }
};

struct Voce {
    const char* azione;
    const char* suffisso;
    const char* inizio;
    const char* grafico;  // the plot a picture is of; nullptr for the sheet
};

void PrintTo(const Voce& v, std::ostream* os) { *os << v.azione; }

class VoceEsporta : public ConStampante, public testing::WithParamInterface<Voce> {};

// The file chosen holds the plot at its size on the screen, a PNG at twice its pixels.
TEST_P(VoceEsporta, WritesTheFileChosenOfThePlotAsShown)
{
    const Voce& v = GetParam();
    const QString uscita = cartella.filePath(QStringLiteral("uscita"));
    // The path has no suffix, so the format has to come from the action, not from the name.
    file.risposte.push_back(uscita);
    Trova<QAction>(v.azione)->trigger();
    ASSERT_EQ(file.chieste.size(), 1u);
    EXPECT_EQ(file.chieste[0].Suffisso, v.suffisso);
    EXPECT_TRUE(file.chieste[0].Filtro.contains(QStringLiteral("(*.") + v.suffisso + QStringLiteral(")")));
    EXPECT_TRUE(Mostrati().empty());
    const QByteArray scritto = Contenuto(uscita);
    EXPECT_TRUE(scritto.startsWith(v.inizio)) << scritto.left(20).toStdString();
    if (v.grafico == nullptr) {
        return;
    }
    const QSize schermo = Trova<QWidget>(v.grafico)->size();
    // A plot of 0 × 0 would equal the null image that fromData returns for unreadable bytes, so it
    // is ruled out first.
    ASSERT_FALSE(schermo.isEmpty());
    if (std::string(v.suffisso) == "png") {
        EXPECT_EQ(QImage::fromData(scritto, "PNG").size(), schermo * 2);
    } else {
        // The drawing keeps logical units: a plot of 500 × 400 gives "0 0 500 400", not the
        // doubled size of the PNG.
        const QString viewBox = QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(schermo.width()).arg(schermo.height());
        EXPECT_TRUE(scritto.contains(viewBox.toUtf8())) << viewBox.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Voci, VoceEsporta,
                         testing::Values(Voce{"EsportaSvgCarta", "svg", "<?xml", "CartaSmith"},
                                         Voce{"EsportaPngCarta", "png", "\x89PNG", "CartaSmith"},
                                         Voce{"EsportaSvgPerdita", "svg", "<?xml", "GraficoPerdita"},
                                         Voce{"EsportaPngPerdita", "png", "\x89PNG", "GraficoPerdita"},
                                         Voce{"EsportaPdf", "pdf", "%PDF-", nullptr}),
                         [](const testing::TestParamInfo<Voce>& info) { return std::string(info.param.azione); });

TEST_F(ConStampante, PrintsTheSheetWhereTheDialogSays)
{
    Trova<QAction>("Stampa")->trigger();
    EXPECT_EQ(stampeChieste, 1);
    EXPECT_TRUE(file.chieste.empty());
    EXPECT_TRUE(Mostrati().empty());
    EXPECT_TRUE(Contenuto(pdf).startsWith("%PDF-"));
}

TEST_F(ConStampante, CancellingThePrintDialogPrintsNothing)
{
    accetta = false;
    Trova<QAction>("Stampa")->trigger();
    EXPECT_EQ(stampeChieste, 1);
    EXPECT_TRUE(Mostrati().empty());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ConStampante, AFieldAtFaultSaysSoAndAsksForNoPrinter)
{
    // The sweep of the default f, 470 MHz, starts at 352.5, so an f max of 100 lies below f min.
    Scrivi("CampoFMax", "100");
    Trova<QAction>("Stampa")->trigger();
    EXPECT_EQ(stampeChieste, 0);
    ASSERT_EQ(Mostrati().size(), 1u);
    EXPECT_TRUE(QString::fromStdString(Mostrati()[0]).startsWith(QString::fromUtf8("Non c'è niente da esportare")));
}

}  // namespace
