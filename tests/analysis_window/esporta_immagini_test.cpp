// The plots as pictures, made with no window.
#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>

#include <functional>
#include <ostream>
#include <string>

#include "../analysis/progetto.h"
#include "analysis_window/esporta_immagini.h"
#include "analysis_window/foglio_costruzione.h"

namespace {

// Solved anew at each call from the default design, with settings unlike the window's defaults: a
// sweep from 400 to 540 MHz and a VSWR limit of 1.5.
analisi::AnalisiProgetto Analisi()
{
    return analisi::AnalizzaProgetto(progetto::Predefinita(), {.FMin = 400,
                                                              .FMax = 540,
                                                              .VswrLimite = 1.5,
                                                              .DispersioneTransistor = 10,
                                                              .TolleranzaLC = 2});
}

// One plot with its two writers. Holding them as function pointers lets the same two tests run on
// either plot, since both writers take an analysis and a logical size and return the file's bytes.
struct Figura {
    const char* nome;
    QByteArray (*svg)(const analisi::AnalisiProgetto&, QSize);
    QByteArray (*png)(const analisi::AnalisiProgetto&, QSize);
    const char* testo;  // a word the plot writes on itself
};

// GoogleTest finds this by argument lookup and prints the name in a failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const Figura& f, std::ostream* os) { *os << f.nome; }

class Immagine : public testing::TestWithParam<Figura> {};

// What one pass over the SVG gathers. A path counts both as a path and as a filled shape, so
// percorsi and forme overlap and are not to be added.
struct LetturaSvg {
    bool valido = false;
    QString errore, radice, viewBox;
    int percorsi = 0, spezzate = 0;  // path, polyline
    int forme = 0;                   // path, rect, circle, polygon: what is filled
    QString testi;
};

LetturaSvg LeggiSvg(const QByteArray& byte)
{
    LetturaSvg l;
    QXmlStreamReader xml(byte);
    // atEnd() also turns true on a parse error, so malformed bytes end the loop instead of
    // spinning in it, and hasError() below tells the two endings apart. Empty input counts as an
    // error too.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        // The first start element is the root. The name stays filled after it, so no nested
        // element can replace the root's viewBox.
        if (l.radice.isEmpty()) {
            l.radice = xml.name().toString();
            l.viewBox = xml.attributes().value(QStringLiteral("viewBox")).toString();
        }
        l.percorsi += xml.name() == QStringLiteral("path");
        l.spezzate += xml.name() == QStringLiteral("polyline");
        for (const char* forma : {"path", "rect", "circle", "polygon"}) {
            l.forme += xml.name() == QLatin1String(forma);
        }
        if (xml.name() == QStringLiteral("text")) {
            // This reads on to the closing tag. A text split into child elements comes out whole,
            // where the default behaviour would raise an error at the first child. The newline
            // keeps the end of one text from joining the start of the next into a word that
            // neither holds.
            l.testi += xml.readElementText(QXmlStreamReader::IncludeChildElements) + QLatin1Char('\n');
        }
    }
    l.valido = !xml.hasError();
    l.errore = xml.errorString();
    return l;
}

TEST_P(Immagine, SvgIsWellFormedWithItsSizeAndDrawing)
{
    const Figura& f = GetParam();
    const LetturaSvg l = LeggiSvg(f.svg(Analisi(), {530, 410}));
    ASSERT_TRUE(l.valido) << l.errore.toStdString();
    EXPECT_EQ(l.radice, "svg");
    EXPECT_EQ(l.viewBox, "0 0 530 410");
    EXPECT_GT(l.forme, 0);  // the legend's squares, the chart's points
    EXPECT_GT(l.percorsi + l.spezzate, 10);  // grid, curves, limits
    EXPECT_TRUE(l.testi.contains(QString::fromUtf8(f.testo))) << l.testi.toStdString();
}

TEST_P(Immagine, PngHasTwiceTheLogicalPixelsAndIsDrawnOn)
{
    const Figura& f = GetParam();
    // A square, a wide size and one with odd sides: 333 by 217 must give 666 by 434.
    for (const QSize logico : {QSize(500, 500), QSize(600, 400), QSize(333, 217)}) {
        const QImage png = QImage::fromData(f.png(Analisi(), logico), "PNG");
        ASSERT_FALSE(png.isNull());
        EXPECT_EQ(png.size(), logico * 2);
        // The curve of Zin or of the return loss is blue: some of its pixels must be there.
        int blu = 0;
        for (int y = 0; y < png.height(); ++y) {
            for (int x = 0; x < png.width(); ++x) {
                const QColor c = png.pixelColor(x, y);
                // Wide bounds, so that the blended edges of a blue line may count too, while white
                // fails on red and black fails on blue.
                blu += c.blue() > 150 && c.red() < 80 && c.green() < 140;
            }
        }
        EXPECT_GT(blu, 200) << logico.width() << "x" << logico.height();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grafici, Immagine,
    testing::Values(Figura{"CartaSmith", &finestra_analisi::SvgCartaSmith, &finestra_analisi::PngCartaSmith, "+j1"},
                    Figura{"GraficoPerdita", &finestra_analisi::SvgGraficoPerdita,
                           &finestra_analisi::PngGraficoPerdita, "f [MHz]"}),
    [](const testing::TestParamInfo<Figura>& info) { return std::string(info.param.nome); });

TEST(FoglioCostruzione, IsAPdf)
{
    const QByteArray pdf = finestra_analisi::PdfFoglio(
        Analisi(), {.Valori = finestra_analisi::ValoriPerdite{.Parti = {100, 500, 300}, .Potenza = 1}, .Frase = {}},
        QString(), QDate(2026, 3, 1));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // Trimmed first, because a PDF may end with a line break after its end marker.
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST(FoglioCostruzione, DateIsWrittenInItalian)
{
    struct Caso {
        QDate data;
        const char* testo;
    };
    // Days of one and two digits: the first of January is "1", with no leading zero, and the month
    // is in lower case.
    for (const Caso& c : {Caso{QDate(2026, 1, 1), "1 gennaio 2026"}, Caso{QDate(2027, 8, 31), "31 agosto 2027"},
                          Caso{QDate(2030, 12, 9), "9 dicembre 2030"}}) {
        EXPECT_EQ(finestra_analisi::DataItaliana(c.data), QString::fromUtf8(c.testo));
    }
}

}  // namespace
