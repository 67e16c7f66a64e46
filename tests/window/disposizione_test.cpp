/*
 * Checks the look of the window against fixed expectations: where each listed control stands, what
 * it says, its fonts and colours, the Tab order, what screen readers are told, and what is really
 * painted. Two tables drive the geometry and caption checks, one test per row. The rest query the
 * live widgets or grab them into images and count pixels. Each test gets a window of its own from
 * the fixture, so one that presses a button or moves the focus can't disturb the next.
 */
#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "finestra.h"
#include "../stampa.h"

namespace {

using Disposizione = Finestra;

// One row of the geometry table. Each figure in the table is a multiple of 15, so the division to
// pixels is exact; a figure that isn't would be silently cut to the pixel below.
struct Posto {
    const char* nome;
    int sinistra, alto, larghezza, altezza;  // twips
};

// googletest finds this by its parameter type and uses it to describe the row when a test fails,
// in place of a dump of bytes.
void PrintTo(const Posto& p, std::ostream* os)
{
    *os << p.nome << " at " << Numero(p.sinistra) << ", " << Numero(p.alto) << ", size " << Numero(p.larghezza)
        << " x " << Numero(p.altezza) << " twips";
}

class Geometria : public Finestra, public testing::WithParamInterface<Posto> {};

// 15 twips to the pixel.
TEST_P(Geometria, ControlStandsAtItsPlace)
{
    const Posto& p = GetParam();
    const auto* controllo = Trova<QWidget>(p.nome);
    // Text2, for example, is expected at 504, 40 with a size of 73 x 19 pixels. The position is
    // relative to the widget's parent.
    EXPECT_EQ(controllo->geometry(), QRect(p.sinistra / 15, p.alto / 15, p.larghezza / 15, p.altezza / 15));
}

// The last argument turns the control's name into the test's suffix. googletest wants suffixes to
// be unique and made of letters, digits and underscores, so a control can have one row here and no
// more.
INSTANTIATE_TEST_SUITE_P(
    Controlli, Geometria,
    testing::Values(
        Posto{"Text2", 7560, 600, 1095, 285}, Posto{"Text5", 7560, 960, 1095, 285},
        Posto{"Text1", 10560, 600, 1095, 285}, Posto{"Text9", 7680, 1800, 1095, 285},
        Posto{"Text6", 10560, 1800, 1095, 285}, Posto{"Text13", 8040, 2880, 1095, 285},
        Posto{"Text3", 10320, 2880, 1095, 285}, Posto{"Command1", 8520, 2520, 2535, 255},
        Posto{"Command2", 9000, 3480, 1935, 255}, Posto{"Command3", 8760, 5040, 735, 255},
        Posto{"Command4", 10080, 5040, 735, 255}, Posto{"Label31", 8040, 3840, 1095, 255},
        Posto{"Label32", 10440, 3840, 1095, 255}, Posto{"Label33", 8040, 4560, 1095, 255},
        Posto{"Label34", 10440, 4560, 1095, 255}, Posto{"Label1", 7200, 240, 2895, 255},
        Posto{"Label3", 7200, 600, 255, 255}, Posto{"Label6", 8760, 600, 375, 255},
        Posto{"Label2", 10200, 600, 255, 255}, Posto{"Label8", 11760, 600, 375, 255},
        Posto{"Label4", 7200, 960, 255, 255}, Posto{"Label5", 8760, 960, 375, 255},
        Posto{"Label20", 7320, 1800, 255, 255}, Posto{"Label21", 8880, 1800, 495, 255},
        Posto{"Label14", 9960, 1800, 495, 255}, Posto{"Label15", 11880, 1800, 375, 255},
        Posto{"Label58", 7680, 2880, 255, 255}, Posto{"Label59", 9240, 2880, 495, 255},
        Posto{"Label18", 9960, 2880, 255, 255}, Posto{"Label19", 11520, 2880, 375, 255},
        Posto{"Label27", 7680, 3840, 255, 255}, Posto{"Label29", 9240, 3840, 375, 255},
        Posto{"Label28", 10080, 3840, 255, 255}, Posto{"Label30", 11640, 3840, 375, 255},
        Posto{"Label12", 7200, 4560, 255, 255}, Posto{"Label37", 7560, 4560, 375, 255},
        Posto{"Label42", 9240, 4560, 375, 255}, Posto{"Label38", 9960, 4560, 375, 255},
        Posto{"Label44", 11520, 4560, 375, 255}, Posto{"Label24", 240, 3600, 6255, 255},
        Posto{"Label10", 240, 3960, 7215, 255}, Posto{"Label23", 240, 4320, 6135, 255},
        Posto{"Label35", 240, 4680, 3135, 255}, Posto{"Label25", 240, 5040, 7455, 375},
        Posto{"Label7", 240, 5640, 5655, 375}, Posto{"Label13", 240, 6120, 7335, 255},
        Posto{"Label9", 240, 6480, 4815, 255}, Posto{"Label54", 10800, 6120, 1575, 375},
        Posto{"Shape1", 7200, 1680, 2415, 495}, Posto{"Shape2", 9840, 1680, 2535, 495},
        Posto{"Shape3", 7560, 4440, 4455, 495}, Posto{"Image1", 120, 120, 6480, 3270}),
    [](const testing::TestParamInfo<Posto>& info) { return std::string(info.param.nome); });

// testo is read as UTF-8, which matters for the omegas and the accented letters in the table.
struct Didascalia {
    const char* nome;
    const char* testo;
};

void PrintTo(const Didascalia& d, std::ostream* os) { *os << d.nome << " reading " << Citato(d.testo); }

class Testi : public Finestra, public testing::WithParamInterface<Didascalia> {};

TEST_P(Testi, ShowsItsTextAtStart)
{
    const Didascalia& d = GetParam();
    QString testo;
    // A null result means that the name belongs to no push button, and Testo is left to read it.
    // Command3 takes the first branch, Label3 and Text2 the second.
    if (auto* pulsante = form.findChild<QPushButton*>(QString::fromLatin1(d.nome))) {
        testo = pulsante->text();
    } else {
        testo = Testo(d.nome);
    }
    EXPECT_EQ(testo, QString::fromUtf8(d.testo));
}

// The comparison is exact, so double spaces, spaces before commas and a trailing space in the long
// captions all count. The four results start empty; they get a text only after a calculation.
INSTANTIATE_TEST_SUITE_P(
    Controlli, Testi,
    testing::Values(
        Didascalia{"Text2", "2.71"}, Didascalia{"Text5", "5.9"}, Didascalia{"Text1", "50"},
        Didascalia{"Text9", "470"}, Didascalia{"Text6", "6"}, Didascalia{"Text13", "4.58"}, Didascalia{"Text3", "0"},
        Didascalia{"Label31", ""}, Didascalia{"Label32", ""}, Didascalia{"Label33", ""}, Didascalia{"Label34", ""},
        Didascalia{"Command1", "Dimensiona L e C"}, Didascalia{"Command2", "Calcola C1 e C2"},
        Didascalia{"Command3", "Azzera"}, Didascalia{"Command4", "Esci"},
        Didascalia{"Label1", "Parametri d'ingresso del transistor Q1"}, Didascalia{"Label3", "Ri"},
        Didascalia{"Label6", "[\u03A9]"}, Didascalia{"Label2", "Rs"}, Didascalia{"Label8", "[\u03A9]"},
        Didascalia{"Label4", "Xi"}, Didascalia{"Label5", "[\u03A9]"}, Didascalia{"Label20", "f"},
        Didascalia{"Label21", "[MHz]"}, Didascalia{"Label14", "Lpar"}, Didascalia{"Label15", "[nH]"},
        Didascalia{"Label58", "L1"}, Didascalia{"Label59", "nH"}, Didascalia{"Label18", "C"},
        Didascalia{"Label19", "[pF]"}, Didascalia{"Label27", "C1"}, Didascalia{"Label29", "[pF]"},
        Didascalia{"Label28", "C2"}, Didascalia{"Label30", "[pF]"}, Didascalia{"Label12", "Zi"},
        Didascalia{"Label37", "Rin"}, Didascalia{"Label42", "[\u03A9]"}, Didascalia{"Label38", "Xin"},
        Didascalia{"Label44", "[\u03A9]"},
        Didascalia{"Label24",
                   "Ri= resistenza d'ingresso fornita dal costruttore del transistor Q1. Es : Ri = 2.71 ohm"},
        Didascalia{"Label10", "Xi = reattanza d'ingresso , in serie con Ri , fornita dal costruttore del "
                              "transistor Q1.  Es : Xi = 5.9 ohm "},
        Didascalia{"Label23",
                   "Lpar = induttanza parassita serie dei condensatori variabili : C1 e C2.  Es : Lpar = 6 nH"},
        Didascalia{"Label35", "f = frequenza in MHz. Ad es. f = 470 MHz"},
        Didascalia{"Label25", "C, L1 = condensatore e indutttanza di adattamento (valori modificabili).  Ad es: C = "
                              "0 pF e  L1 = 4.58 nH con Q = 7"},
        Didascalia{"Label7", "La resistenza da 10 ohm in serie con la bobina rfc da 400 nH non influiscono sul "
                             "calcolo di C1 e C2 , hanno valori indicativi validi per una frequenza di 470 MHz "},
        Didascalia{"Label13", "I dati inseriti servono come esempio e possono essere modificati così come i valori "
                              "dimensionati  L e C"},
        Didascalia{"Label9", "Se l'adattamento è corretto risulterà: Rin= Rs  , Xin = 0 circa"},
        Didascalia{"Label54", "info@brelvano.example"}),
    [](const testing::TestParamInfo<Didascalia>& info) { return std::string(info.param.nome); });

TEST_F(Disposizione, WindowIsFixedGreyAndCaptioned)
{
    EXPECT_EQ(form.windowTitle(), "Brelvano");
    // Equal limits are what stops the user from resizing the window; the size itself is checked
    // next.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.size(), QSize(828, 462));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(192, 192, 192));
    // Every control fits inside the client area.
    for (const QWidget* controllo : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(form.rect().contains(controllo->geometry())) << controllo->objectName().toStdString();
    }
}

TEST_F(Disposizione, FocusStartsOnExitAndTabsInOrder)
{
    EXPECT_EQ(QApplication::focusWidget(), Trova<QWidget>("Command4"));
    // The twelve stops make a full circle: the focus starts on Command4, and the last Tab must
    // bring it back there. A control added to the Tab chain has to be added here at its place.
    const char* const ordine[] = {"Command3", "Command2", "Command1", "Text9", "Text6",   "Text5",
                                  "Text2",    "Text13",   "Text3",    "Text1", "Command5", "Command4"};
    for (const char* prossimo : ordine) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Stops the test when the focus is lost, since the name is read through this pointer on
        // the next line.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), prossimo);
    }
}

TEST_F(Disposizione, AnalysisButtonStandsLastInLineWithTheOthersFace)
{
    auto* pulsante = Trova<QPushButton>("Command5");
    EXPECT_EQ(pulsante->text(), QString::fromUtf8("Analisi\u2026"));
    // The button runs from the left edge of Command3 to the right edge of Command4: 8760 + 2055
    // and 10080 + 735 both give 10815 twips.
    EXPECT_EQ(pulsante->geometry(), QRect(8760 / 15, 5520 / 15, 2055 / 15, 255 / 15));
    const auto* esci = Trova<QPushButton>("Command4");
    EXPECT_EQ(pulsante->font(), esci->font());
    EXPECT_EQ(pulsante->palette().color(QPalette::Button), esci->palette().color(QPalette::Button));
    EXPECT_FALSE(pulsante->autoDefault());
    // Command5 comes just before Command4 in the Tab order, yet it must not take the starting
    // focus from it.
    EXPECT_EQ(QApplication::focusWidget(), esci);
}

TEST_F(Disposizione, OhmLabelsShowAnOmegaInAFaceThatHasIt)
{
    for (const char* nome : {"Label6", "Label8", "Label5", "Label42", "Label44"}) {
        const auto* etichetta = Trova<QLabel>(nome);
        EXPECT_EQ(etichetta->text(), QString::fromUtf8("[\u03A9]")) << nome;
        // In the Symbol font's own encoding the letter W draws as an omega, but in a Unicode face
        // it would show as a plain W.
        EXPECT_FALSE(etichetta->text().contains('W')) << nome;
        // The right character is not enough: a face without the glyph could still draw an empty
        // box.
        EXPECT_TRUE(QFontMetrics(etichetta->font()).inFontUcs4(0x03A9))
            << nome << " in " << QFontInfo(etichetta->font()).family().toStdString();
    }
}

TEST_F(Disposizione, FieldsResultsAndButtonsAreBoldAtTheirSize)
{
    for (const char* nome : {"Text1", "Text2", "Text3", "Text5", "Text6", "Text9", "Text13", "Label31", "Label32",
                             "Label33", "Label34", "Command1", "Command2", "Command3", "Command4", "Label3",
                             "Label21", "Label37"}) {
        const QFont carattere = Trova<QWidget>(nome)->font();
        EXPECT_TRUE(carattere.bold()) << nome;
        EXPECT_DOUBLE_EQ(carattere.pointSizeF(), 8.25) << nome;
    }
    EXPECT_DOUBLE_EQ(Trova<QLabel>("Label12")->font().pointSizeF(), 9.75);
    EXPECT_TRUE(Trova<QLabel>("Label12")->font().bold());
    EXPECT_DOUBLE_EQ(Trova<QLabel>("Label6")->font().pointSizeF(), 9);
    for (const char* nome : {"Text2", "Label31"}) {
        const auto* controllo = Trova<QWidget>(nome);
        // backgroundRole() names the palette entry the widget really paints behind itself, which
        // differs between kinds of widget, so the same check serves a field and a label.
        EXPECT_EQ(controllo->palette().color(controllo->backgroundRole()), QColor(255, 255, 255)) << nome;
    }
    // alignment() also carries the vertical flags; the mask leaves only the horizontal part to
    // compare.
    EXPECT_EQ(Trova<QLineEdit>("Text2")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(Trova<QLabel>("Label31")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// The faces asked for are the old desktop's; the free faces the scripts install
// stand in for them, so that every machine lays the window out alike.
TEST_F(Disposizione, FacesAskedForResolveToTheInstalledStandIns)
{
    struct Faccia {
        const char* nome;
        const char* chiesta;
        const char* avuta;
    };
    for (const Faccia& f : {Faccia{"Text2", "MS Sans Serif", "Liberation Sans"},
                            Faccia{"Command1", "MS Sans Serif", "Liberation Sans"},
                            Faccia{"Label12", "MS Sans Serif", "Liberation Sans"},
                            Faccia{"Label1", "MS Sans Serif", "Liberation Sans"},
                            Faccia{"Label24", "MS Sans Serif", "Liberation Sans"},
                            Faccia{"Label6", "Symbol", "Liberation Sans"},
                            Faccia{"Label54", "Liberation Sans Narrow", "Liberation Sans Narrow"}}) {
        const QFont carattere = Trova<QWidget>(f.nome)->font();
        // QFont::family() gives back the name asked for even when no such face is installed.
        // QFontInfo, on the next line, tells which face was matched, so the two checks fail for
        // different reasons: a changed request or a machine set up differently.
        EXPECT_EQ(carattere.family(), f.chiesta) << f.nome;
        EXPECT_EQ(QFontInfo(carattere).family(), f.avuta) << f.nome;
    }
}

TEST_F(Disposizione, ResultsAreBorderedSelectableAndNotEditable)
{
    for (const char* nome : {"Label31", "Label32", "Label33", "Label34"}) {
        const auto* risultato = Trova<QLabel>(nome);
        EXPECT_EQ(risultato->frameShape(), QFrame::Box) << nome;
        EXPECT_EQ(risultato->lineWidth(), 1) << nome;
        // Selecting by mouse is what makes double-click and copy work on a label; the editable
        // flag must stay off, or the user could overwrite a result.
        EXPECT_TRUE(risultato->textInteractionFlags() & Qt::TextSelectableByMouse) << nome;
        EXPECT_FALSE(risultato->textInteractionFlags() & Qt::TextEditable) << nome;
        // A click may focus it, for copying; the Tab order must pass it by.
        EXPECT_FALSE(risultato->focusPolicy() & Qt::TabFocus) << nome;
    }
    const auto* contatto = Trova<QLabel>("Label54");
    EXPECT_EQ(contatto->palette().color(contatto->backgroundRole()), QColor(0, 255, 255));
    EXPECT_EQ(contatto->frameShape(), QFrame::Box);
    EXPECT_EQ(contatto->alignment(), Qt::AlignCenter);
}

// Measured with the faces this machine resolved, not the ones asked for.
TEST_F(Disposizione, EveryCaptionFitsItsRectangle)
{
    for (const QLabel* etichetta : form.findChildren<QLabel*>()) {
        SCOPED_TRACE(etichetta->objectName().toStdString());
        const QFontMetrics misure(etichetta->font());
        QRect spazio = etichetta->contentsRect();
        if (etichetta->frameWidth() > 0) {
            // QLabel applies this indent, half the width of an x, when it has a frame and no
            // indent was set. It falls on the side the text is aligned to, but only the remaining
            // width matters here, so taking it from the left serves right-aligned results as well.
            spazio.adjust(misure.horizontalAdvance(QLatin1Char('x')) / 2, 0, 0, 0);  // QLabel's own indent
        }
        // Results must hold the widest text the program ever writes there, too.
        const QString testo = etichetta->text().isEmpty() && etichetta->frameWidth() > 0
                                  ? QStringLiteral("-88.88E-308")
                                  : etichetta->text();
        if (etichetta->wordWrap()) {
            // Wrapping is done within the width available, so a text that is too long shows up as
            // excess height. The width check still catches a single word wider than the rectangle,
            // which can't be broken.
            const QRect occupato = misure.boundingRect(spazio, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, testo);
            EXPECT_LE(occupato.height(), spazio.height());
            EXPECT_LE(occupato.width(), spazio.width());
        } else {
            EXPECT_LE(misure.horizontalAdvance(testo), spazio.width());
            EXPECT_LE(misure.height(), spazio.height());
        }
    }
    for (const QPushButton* pulsante : form.findChildren<QPushButton*>()) {
        SCOPED_TRACE(pulsante->objectName().toStdString());
        const QFontMetrics misure(pulsante->font());
        const int cornice = pulsante->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pulsante);
        // The frame takes its width from both sides. Command3 is 49 pixels wide, so a frame of 2
        // would leave 45 for its caption.
        EXPECT_LE(misure.horizontalAdvance(pulsante->text()), pulsante->width() - 2 * cornice);
        EXPECT_LE(misure.height(), pulsante->height() - 2 * cornice);
    }
    for (const QLineEdit* campo : form.findChildren<QLineEdit*>()) {
        SCOPED_TRACE(campo->objectName().toStdString());
        QStyleOptionFrame opzioni;
        opzioni.initFrom(campo);
        opzioni.rect = campo->rect();
        // initFrom fills in only what all widgets share, such as the state and the palette. The
        // frame width must be set by hand before the style is asked for the contents rectangle,
        // which it works out from that width.
        opzioni.lineWidth = campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzioni, campo);
        const QRect spazio = campo->style()->subElementRect(QStyle::SE_LineEditContents, &opzioni, campo);
        const QFontMetrics misure(campo->font());
        constexpr int MargineTesto = 2;  // QLineEdit's own, each side
        // Each field is measured with the long number whatever it holds now, because the user may
        // type one there. The margins take 4 pixels off the width.
        EXPECT_LE(misure.horizontalAdvance(QStringLiteral("-88.88E-308")), spazio.width() - 2 * MargineTesto);
        EXPECT_LE(misure.height(), spazio.height());
    }
}

TEST_F(Disposizione, ScreenReadersTellTheFieldsAndResultsApart)
{
    struct Accessibile {
        const char* nome;
        const char* detto;
    };
    for (const Accessibile& a : {Accessibile{"Text2", "Ri [ohm]"}, Accessibile{"Text5", "Xi [ohm]"},
                                 Accessibile{"Text1", "Rs [ohm]"}, Accessibile{"Text9", "f [MHz]"},
                                 Accessibile{"Text6", "Lpar [nH]"}, Accessibile{"Text13", "L1 [nH]"},
                                 Accessibile{"Text3", "C [pF]"}}) {
        EXPECT_EQ(Trova<QWidget>(a.nome)->accessibleName(), a.detto);
    }
    // A result's accessible name is its text, so the results must be filled first; on empty labels
    // the name check would prove nothing.
    Clic("Command2");
    for (const Accessibile& a : {Accessibile{"Label31", "C1 [pF]"}, Accessibile{"Label32", "C2 [pF]"},
                                 Accessibile{"Label33", "Rin [ohm]"}, Accessibile{"Label34", "Xin [ohm]"}}) {
        auto* risultato = Trova<QLabel>(a.nome);
        // For the fields the name says what they are. For the results the name is the value
        // itself, so the symbol and unit go into the description.
        EXPECT_EQ(risultato->accessibleDescription(), a.detto);
        QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(risultato);
        ASSERT_NE(interfaccia, nullptr);
        EXPECT_EQ(interfaccia->text(QAccessible::Name), risultato->text()) << a.nome;
        EXPECT_FALSE(risultato->text().isEmpty()) << a.nome;
    }
}

// The digits' ink has as many device pixels above it as below, between the
// field's outer edges. Text moves by whole layout pixels, so at a ratio r it
// may stand up to r / 2 device pixels off the middle (half a pixel at 1).
// Also run at scale factors of 1.25, 2 and 3.
TEST_F(Disposizione, FieldDigitsSitInTheMiddle)
{
    for (QLineEdit* campo : form.findChildren<QLineEdit*>()) {
        SCOPED_TRACE(campo->objectName().toStdString());
        const QImage immagine = campo->grab().toImage();
        // Three layout pixels, turned into device pixels, keep the side frames out of the scan: 3
        // at a ratio of 1, 6 at 2.
        const int margine = static_cast<int>(3 * immagine.devicePixelRatio());
        int primaRiga = -1;
        int ultimaRiga = -1;
        for (int y = 0; y < immagine.height(); ++y) {
            // The frame runs the whole width alike; the text, right-aligned, leaves the left blank.
            const int sfondo = QColor(immagine.pixel(margine, y)).lightness();
            for (int x = margine; x < immagine.width() - margine; ++x) {
                // Each row is compared with its own blank left end, so the top and bottom frame
                // lines, dark along the whole row, don't count as ink. The 60 steps of lightness
                // leave out faint smoothing at the edges of the digits.
                if (QColor(immagine.pixel(x, y)).lightness() < sfondo - 60) {
                    // The first row with ink is kept once found, while the last one moves down
                    // with each further row. One dark pixel settles a row, hence the break.
                    primaRiga = primaRiga < 0 ? y : primaRiga;
                    ultimaRiga = y;
                    break;
                }
            }
        }
        // With no ink found both rows are still -1 and the distances below would mean nothing.
        ASSERT_GE(primaRiga, 0);
        const int sopra = primaRiga;
        const int sotto = immagine.height() - 1 - ultimaRiga;
        // The difference is twice the distance from the middle, so half a ratio off allows a full
        // ratio here. For a field 19 pixels high with ink in rows 5 to 12 there are 5 above and 6
        // below, a difference of 1, which just passes at a ratio of 1.
        EXPECT_LE(std::abs(sopra - sotto), std::max(1.0, immagine.devicePixelRatio()))
            << sopra << " above, " << sotto << " below";
    }
}

// Leaves some room around pure red, so that an outline slightly blended by scaling still counts.
bool Rosso(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }

TEST_F(Disposizione, FramesAreRedOutlinesBehindTheirControls)
{
    const QImage immagine = form.grab().toImage();
    const qreal scala = immagine.devicePixelRatio();
    // Takes a point in layout pixels and reads the matching device pixel; at a ratio of 1.25 the
    // point 4, 4 is read at 5, 5.
    const auto pixel = [&](QPoint p) { return immagine.pixel((QPointF(p) * scala).toPoint()); };
    for (const char* nome : {"Shape1", "Shape2", "Shape3"}) {
        SCOPED_TRACE(nome);
        const QRect cornice = Trova<QWidget>(nome)->geometry();
        EXPECT_TRUE(Rosso(pixel(cornice.topLeft() + QPoint(cornice.width() / 2, 0))));
        EXPECT_TRUE(Rosso(pixel(cornice.topLeft() + QPoint(0, cornice.height() / 2))));
        // bottomRight() already lies on the last column and row, so this reads the column next to
        // the last, at about mid-height. For Shape1, at 480, 112 with a size of 161 x 33, that is
        // 639, 128.
        EXPECT_TRUE(Rosso(pixel(cornice.bottomRight() - QPoint(1, cornice.height() / 2))));
        // Inside, the grey background shows through.
        EXPECT_EQ(QColor(pixel(cornice.topLeft() + QPoint(4, 4))), QColor(192, 192, 192));
    }
    // The framed fields are drawn over the frames: white inside, not covered.
    for (const char* nome : {"Text9", "Text6", "Label33", "Label34"}) {
        const QRect campo = Trova<QWidget>(nome)->geometry();
        // A third of the width left of the centre is blank in these right-aligned controls, so the
        // digits don't get in the way. In Text9 the point is 12 pixels from the left edge.
        EXPECT_EQ(QColor(pixel(campo.center() + QPoint(-campo.width() / 3, 0))), QColor(255, 255, 255)) << nome;
    }
    // Lets mouse events that land on the frame's area pass through to what lies beneath it.
    EXPECT_TRUE(Trova<QWidget>("Shape1")->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(Disposizione, SchematicIsDrawnInGreyWithinABorder)
{
    auto* schema = Trova<QWidget>("Image1");
    const QImage immagine = schema->grab().toImage();
    int scuri = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor colore(immagine.pixel(x, y));
            // Grey means nearly equal red, green and blue; a total difference of 6 is let through.
            // The assertion ends the test at the first coloured pixel rather than reporting
            // thousands.
            ASSERT_LE(std::abs(colore.red() - colore.green()) + std::abs(colore.green() - colore.blue()), 6)
                << "colour at " << x << "," << y;
            scuri += colore.lightness() < 100;
        }
    }
    // Wires, parts and lettering: a good share of dark pixels, far from a blank box.
    EXPECT_GT(scuri, immagine.width() * immagine.height() / 50);
    EXPECT_EQ(QColor(immagine.pixel(0, immagine.height() / 2)).lightness(), 0);  // the border
}

}  // namespace
