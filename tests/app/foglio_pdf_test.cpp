// The build sheet that `--esporta pdf` writes, read back by poppler's tools.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

#include "matching/calcola_c1c2.h"

namespace {

QString Esegui(const QString& programma, const QStringList& argomenti, bool conAmbienteSenzaSchermo = false)
{
    QProcess processo;
    if (conAmbienteSenzaSchermo) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            ambiente.remove(QString::fromLatin1(nome));
        }
        processo.setProcessEnvironment(ambiente);
    }
    processo.start(programma, argomenti);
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
    static void SetUpTestSuite()
    {
        cartella_ = new QTemporaryDir;
        const QString pdf = cartella_->filePath(QStringLiteral("foglio.pdf"));
        Esegui(QStringLiteral(PROGRAMMA),
               {QStringLiteral("--esporta"), QStringLiteral("pdf"), QStringLiteral(CARTELLA_PROGETTI "/completo.brelvano"),
                pdf},
               true);
        info_ = Esegui(QStringLiteral(PDFINFO), {pdf});
        // One line for the whole sheet: where a sentence wraps is the page's business.
        testo_ = Esegui(QStringLiteral(PDFTOTEXT), {pdf, QStringLiteral("-")}).simplified();
    }
    static void TearDownTestSuite() { delete cartella_; }

    static inline QTemporaryDir* cartella_ = nullptr;
    static inline QString info_, testo_;
};

// The fixture's design: Form1's defaults with L1 and C as sized for 470 MHz.
const matching::EsitoCalcolo Atteso = matching::CalcolaC1C2(50, 2.71, 5.9, 6, 470, 4.425862, 23.69761);

double Cifra(const QString& testo, const QString& modello)
{
    const QRegularExpressionMatch m = QRegularExpression(modello).match(testo);
    EXPECT_TRUE(m.hasMatch()) << modello.toStdString() << " in: " << testo.toStdString();
    return m.hasMatch() ? QLocale::c().toDouble(m.captured(1)) : NAN;
}

TEST_F(FoglioPdf, IsTwoA4Pages)
{
    EXPECT_TRUE(info_.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info_.toStdString();
    EXPECT_TRUE(info_.contains(QRegularExpression(QStringLiteral("Page size:.*\\(A4\\)")))) << info_.toStdString();
    EXPECT_TRUE(info_.contains(QStringLiteral("Foglio di costruzione"))) << info_.toStdString();
}

TEST_F(FoglioPdf, NamesTheProjectTheDateAndEverySection)
{
    for (const QString& parte :
         {QStringLiteral("Foglio di costruzione"), QStringLiteral("Progetto: completo.brelvano"),
          QStringLiteral("Data: ") , QLocale::c().toString(QDate::currentDate().year()), QStringLiteral("Banda con VSWR \u2264 1.5"),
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
        const double scritto = Cifra(testo_, n + QStringLiteral(" ") + numero + QStringLiteral(" pF trimmer"));
        EXPECT_NEAR(scritto, valore, valore * 5e-4) << nome;
        const double da = Cifra(testo_, n + QStringLiteral(" [0-9.]+ pF trimmer ") + numero);
        const double a = Cifra(testo_, n + QStringLiteral(" [0-9.]+ pF trimmer [0-9.]+ \u2013 ") + numero);
        EXPECT_LT(da, valore) << nome;
        EXPECT_GT(a, valore) << nome;
    }
    EXPECT_TRUE(testo_.contains(QStringLiteral("E12: 4.7 nH"))) << testo_.toStdString();
    EXPECT_TRUE(testo_.contains(QStringLiteral("E24: 24 pF"))) << testo_.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication applicazione(argc, argv);
    return RUN_ALL_TESTS();
}
