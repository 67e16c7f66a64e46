// The window's controls, each at its fixed place. Places are in twips, as the
// layout was drawn; 15 twips make one device-independent pixel.
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "window/caratteri.h"
#include "window/contorno.h"
#include "window/copia_risultati.h"
#include "window/form1.h"
#include "window/posto_finestra.h"
#include "window/schema.h"
#include "window/tasto_invio.h"
#include "window/testo_centrato.h"

namespace finestra_principale {

namespace {

constexpr int TwipPerPixel = 15;

// Left, top, width and height, in the order the tables below list them.
struct Twip {
    int sinistra, alto, larghezza, altezza;
};

// Integer division drops any remainder, so places should be multiples of 15. The Ri field at
// {7560, 600, 1095, 285} becomes x 504, y 40, 73 wide and 19 high.
QRect InPixel(Twip t)
{
    return {t.sinistra / TwipPerPixel, t.alto / TwipPerPixel, t.larghezza / TwipPerPixel, t.altezza / TwipPerPixel};
}

// The outer rectangle is 12540 x 7335 twips at 1320, 2400; the client area is
// that less a classic frame's 4 px borders and 19 px caption.
constexpr Twip AreaFinestra{1320, 2400, 12540 - 8 * TwipPerPixel, 7335 - 27 * TwipPerPixel};

const QColor Grigio(192, 192, 192);
const QColor Bianco(255, 255, 255);
const QColor Ciano(0, 255, 255);

// The ohm sign in brackets: a Unicode Greek capital omega, which needs no symbol-encoded face.
const char* const SegnoOhm = "[\u03A9]";

// Creates a control as a child of genitore, which then owns and deletes it, so callers need not
// keep the pointer. The place is relative to the parent. Siblings stack in order of creation, a
// later one above an earlier one.
template <typename Controllo>
Controllo* Crea(QWidget* genitore, const char* nome, Twip posto)
{
    auto* controllo = new Controllo(genitore);
    controllo->setObjectName(QString::fromLatin1(nome));
    controllo->setGeometry(InPixel(posto));
    return controllo;
}

// Works on a copy of the palette because the widget hands out its own as read-only. Only the given
// role changes, in the active, inactive and disabled groups alike.
void Colora(QWidget* controllo, QPalette::ColorRole ruolo, const QColor& colore)
{
    QPalette tavolozza = controllo->palette();
    tavolozza.setColor(ruolo, colore);
    controllo->setPalette(tavolozza);
}

// A label with a background of its own and a single-line border, whose text
// can be selected and copied.
void Incornicia(QLabel* etichetta, const QColor& sfondo)
{
    etichetta->setFrameStyle(QFrame::Box | QFrame::Plain);
    etichetta->setLineWidth(1);
    etichetta->setAutoFillBackground(true);
    Colora(etichetta, QPalette::Window, sfondo);
    etichetta->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

}  // namespace

// The control pointers are null until CreaControlli fills them, and the button handlers use them
// without a check, so it has to run here, before anything can be pressed.
Form1::Form1(fieldtext::MostraMessaggio mostra, QWidget* genitore) : QWidget(genitore), mostra_(std::move(mostra))
{
    CreaControlli();
}

// Builds the window from local tables, one loop per kind of control. The order matters: the frames
// come first for stacking, and Enter handling, copying and tab order each come after the loops
// that set the pointers they use.
void Form1::CreaControlli()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brelvano"));
    // This explicit list replaces the default flags and leaves out the maximise button, in keeping
    // with the fixed size. Qt::Window keeps the form a window of its own even when it has a
    // parent.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Works out to 828 x 462 pixels at 88, 160: 12420 / 15 and 6930 / 15.
    const QRect area = InPixel(AreaFinestra);
    // The children have absolute places and no layout manages them, so a resized window would not
    // rearrange them.
    setFixedSize(area.size());
    ApriSulloSchermo(this, area.topLeft());
    // Children without a font of their own inherit this one; the explanations further down rely on
    // it.
    setFont(caratteri::Finestra());
    setAutoFillBackground(true);
    Colora(this, QPalette::Window, Grigio);
    // Set on the form so that the push buttons inherit it and need no colour of their own.
    Colora(this, QPalette::Button, Grigio);

    // First, so that every other control lies above the frames.
    struct Cornice {
        const char* nome;
        Twip posto;
    };
    // Shape1 goes round the f row, Shape2 round Lpar, Shape3 round Rin and Xin. Shape1 runs from
    // 1680 to 2175 vertically, leaving 120 twips above the f field and 90 below it. Moving a row
    // means moving its frame too.
    for (const Cornice& c : {Cornice{"Shape1", {7200, 1680, 2415, 495}}, Cornice{"Shape2", {9840, 1680, 2535, 495}},
                             Cornice{"Shape3", {7560, 4440, 4455, 495}}}) {
        // Contorno only paints; this attribute is what lets mouse events pass through it.
        Crea<Contorno>(this, c.nome, c.posto)->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Crea<Schema>(this, "Image1", {120, 120, 6480, 3270});

    struct Campo {
        const char* nome;
        // A pointer to member lets the loop store each new field in the right member of this form.
        // A field left out of the table would stay null.
        QLineEdit* Form1::*membro;
        Twip posto;
        const char* testo;
        const char* nomeAccessibile;
    };
    // The texts are a worked example, the same values that the explanations quote, and are
    // ordinary editable input. Nothing is calculated at this point, so the result labels stay
    // empty until a button is pressed.
    for (const Campo& c : {Campo{"Text2", &Form1::Text2, {7560, 600, 1095, 285}, "2.71", "Ri [ohm]"},
                           Campo{"Text5", &Form1::Text5, {7560, 960, 1095, 285}, "5.9", "Xi [ohm]"},
                           Campo{"Text1", &Form1::Text1, {10560, 600, 1095, 285}, "50", "Rs [ohm]"},
                           Campo{"Text9", &Form1::Text9, {7680, 1800, 1095, 285}, "470", "f [MHz]"},
                           Campo{"Text6", &Form1::Text6, {10560, 1800, 1095, 285}, "6", "Lpar [nH]"},
                           Campo{"Text13", &Form1::Text13, {8040, 2880, 1095, 285}, "4.58", "L1 [nH]"},
                           Campo{"Text3", &Form1::Text3, {10320, 2880, 1095, 285}, "0", "C [pF]"}}) {
        auto* campo = Crea<QLineEdit>(this, c.nome, c.posto);
        campo->setFont(caratteri::Campi());
        campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        CentraTesto(campo);
        Colora(campo, QPalette::Base, Bianco);
        campo->setText(QString::fromLatin1(c.testo));
        // The visible name is a separate label not linked to the field, so assistive tools get the
        // name and unit from here.
        campo->setAccessibleName(QString::fromLatin1(c.nomeAccessibile));
        this->*c.membro = campo;
    }

    struct Pulsante {
        const char* nome;
        QPushButton* Form1::*membro;
        // The handler that the loop connects to the button's clicked signal.
        void (Form1::*clic)();
        const char* testo;
        Twip posto;
    };
    for (const Pulsante& p :
         {Pulsante{"Command1", &Form1::Command1, &Form1::Command1_Click, "Dimensiona L e C", {8520, 2520, 2535, 255}},
          Pulsante{"Command2", &Form1::Command2, &Form1::Command2_Click, "Calcola C1 e C2", {9000, 3480, 1935, 255}},
          Pulsante{"Command3", &Form1::Command3, &Form1::Command3_Click, "Azzera", {8760, 5040, 735, 255}},
          Pulsante{"Command4", &Form1::Command4, &Form1::Command4_Click, "Esci", {10080, 5040, 735, 255}},
          Pulsante{"Command5", &Form1::Command5, &Form1::Command5_Click, "Analisi\u2026", {8760, 5520, 2055, 255}}}) {
        auto* pulsante = Crea<QPushButton>(this, p.nome, p.posto);
        pulsante->setFont(caratteri::Campi());
        // UTF-8, not Latin-1, because of the ellipsis in the last button: it takes three bytes,
        // which Latin-1 would show as three characters.
        pulsante->setText(QString::fromUtf8(p.testo));
        pulsante->setAutoDefault(false);
        // With the form as receiver, the connection ends when the form is destroyed.
        connect(pulsante, &QPushButton::clicked, this, p.clic);
        this->*p.membro = pulsante;
    }
    // Command2 is null before the loop above has run, so this cannot move ahead of it.
    PremiConInvio(this, Command2);

    struct Risultato {
        const char* nome;
        QLabel* Form1::*membro;
        Twip posto;
        const char* descrizione;
    };
    for (const Risultato& r : {Risultato{"Label31", &Form1::Label31, {8040, 3840, 1095, 255}, "C1 [pF]"},
                               Risultato{"Label32", &Form1::Label32, {10440, 3840, 1095, 255}, "C2 [pF]"},
                               Risultato{"Label33", &Form1::Label33, {8040, 4560, 1095, 255}, "Rin [ohm]"},
                               Risultato{"Label34", &Form1::Label34, {10440, 4560, 1095, 255}, "Xin [ohm]"}}) {
        auto* risultato = Crea<QLabel>(this, r.nome, r.posto);
        Incornicia(risultato, Bianco);
        risultato->setFont(caratteri::Campi());
        risultato->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A description rather than a name: a label without an accessible name is announced by its
        // text, which here is the value.
        risultato->setAccessibleDescription(QString::fromLatin1(r.descrizione));
        this->*r.membro = risultato;
    }
    // The pointers are copied into the list, so the labels must exist by now. The order here is
    // the order of the lines in "Copia tutti i risultati", and the names and units appear there as
    // written.
    RendiCopiabili({{QStringLiteral("C1"), QStringLiteral("pF"), Label31},
                    {QStringLiteral("C2"), QStringLiteral("pF"), Label32},
                    {QStringLiteral("Rin"), QStringLiteral("ohm"), Label33},
                    {QStringLiteral("Xin"), QStringLiteral("ohm"), Label34}},
                   this);

    struct Nome {
        const char* nome;
        const char* testo;
        Twip posto;
        Qt::Alignment allineamento;
        // A font function instead of a font, called once per label; the loop also compares it to
        // recognise the ohm signs.
        QFont (*carattere)();
    };
    // Only the horizontal part differs between the three; each centres the text vertically.
    constexpr Qt::Alignment Sinistra = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::Alignment Centro = Qt::AlignHCenter | Qt::AlignVCenter;
    constexpr Qt::Alignment Destra = Qt::AlignRight | Qt::AlignVCenter;
    using caratteri::Campi, caratteri::Finestra, caratteri::Intestazione, caratteri::Ohm;
    // Names stand to the left of their field or result, units to the right. For f, the name ends
    // at 7575, the field runs from 7680 to 8775 and the unit starts at 8880, a gap of 105 twips,
    // or 7 pixels, on either side. Campi and Finestra in this table are the font functions, which
    // hide the form's own member Campi in this scope.
    for (const Nome& n : {Nome{"Label1", "Parametri d'ingresso del transistor Q1", {7200, 240, 2895, 255}, Sinistra, Finestra},
                          Nome{"Label3", "Ri", {7200, 600, 255, 255}, Centro, Campi},
                          Nome{"Label6", SegnoOhm, {8760, 600, 375, 255}, Sinistra, Ohm},
                          Nome{"Label2", "Rs", {10200, 600, 255, 255}, Centro, Campi},
                          Nome{"Label8", SegnoOhm, {11760, 600, 375, 255}, Sinistra, Ohm},
                          Nome{"Label4", "Xi", {7200, 960, 255, 255}, Sinistra, Campi},
                          Nome{"Label5", SegnoOhm, {8760, 960, 375, 255}, Sinistra, Ohm},
                          Nome{"Label20", "f", {7320, 1800, 255, 255}, Centro, Campi},
                          Nome{"Label21", "[MHz]", {8880, 1800, 495, 255}, Centro, Campi},
                          Nome{"Label14", "Lpar", {9960, 1800, 495, 255}, Destra, Campi},
                          Nome{"Label15", "[nH]", {11880, 1800, 375, 255}, Centro, Campi},
                          Nome{"Label58", "L1", {7680, 2880, 255, 255}, Destra, Campi},
                          Nome{"Label59", "nH", {9240, 2880, 495, 255}, Centro, Campi},
                          Nome{"Label18", "C", {9960, 2880, 255, 255}, Centro, Campi},
                          Nome{"Label19", "[pF]", {11520, 2880, 375, 255}, Sinistra, Campi},
                          Nome{"Label27", "C1", {7680, 3840, 255, 255}, Sinistra, Campi},
                          Nome{"Label29", "[pF]", {9240, 3840, 375, 255}, Destra, Campi},
                          Nome{"Label28", "C2", {10080, 3840, 255, 255}, Destra, Campi},
                          Nome{"Label30", "[pF]", {11640, 3840, 375, 255}, Sinistra, Campi},
                          Nome{"Label12", "Zi", {7200, 4560, 255, 255}, Sinistra, Intestazione},
                          Nome{"Label37", "Rin", {7560, 4560, 375, 255}, Destra, Campi},
                          Nome{"Label42", SegnoOhm, {9240, 4560, 375, 255}, Destra, Ohm},
                          Nome{"Label38", "Xin", {9960, 4560, 375, 255}, Destra, Campi},
                          Nome{"Label44", SegnoOhm, {11520, 4560, 375, 255}, Destra, Ohm}}) {
        auto* etichetta = Crea<QLabel>(this, n.nome, n.posto);
        etichetta->setText(QString::fromUtf8(n.testo));
        etichetta->setAlignment(n.allineamento);
        etichetta->setFont(n.carattere());
        // Gives assistive tools a word in place of the bracketed symbol.
        if (n.carattere == Ohm) {
            etichetta->setAccessibleName(QStringLiteral("ohm"));
        }
    }

    struct Spiegazione {
        const char* nome;
        const char* testo;
        // Fixed like the other places: the box does not grow with its text. 255 twips give 17
        // pixels of height and 375 give 25, so a longer text or a larger font can wrap into a line
        // that is cut off.
        Twip posto;
    };
    for (const Spiegazione& s :
         {Spiegazione{"Label24",
                      "Ri= resistenza d'ingresso fornita dal costruttore del transistor Q1. Es : Ri = 2.71 ohm",
                      {240, 3600, 6255, 255}},
          Spiegazione{"Label10",
                      "Xi = reattanza d'ingresso , in serie con Ri , fornita dal costruttore del transistor Q1.  Es : "
                      "Xi = 5.9 ohm ",
                      {240, 3960, 7215, 255}},
          Spiegazione{"Label23",
                      "Lpar = induttanza parassita serie dei condensatori variabili : C1 e C2.  Es : Lpar = 6 nH",
                      {240, 4320, 6135, 255}},
          Spiegazione{"Label35", "f = frequenza in MHz. Ad es. f = 470 MHz", {240, 4680, 3135, 255}},
          Spiegazione{"Label25",
                      "C, L1 = condensatore e indutttanza di adattamento (valori modificabili).  Ad es: C = 0 pF e  "
                      "L1 = 4.58 nH con Q = 7",
                      {240, 5040, 7455, 375}},
          Spiegazione{"Label7",
                      "La resistenza da 10 ohm in serie con la bobina rfc da 400 nH non influiscono sul calcolo di C1 "
                      "e C2 , hanno valori indicativi validi per una frequenza di 470 MHz ",
                      {240, 5640, 5655, 375}},
          Spiegazione{"Label13",
                      "I dati inseriti servono come esempio e possono essere modificati così come i valori "
                      "dimensionati  L e C",
                      {240, 6120, 7335, 255}},
          Spiegazione{"Label9",
                      "Se l'adattamento è corretto risulterà: Rin= Rs  , Xin = 0 circa",
                      {240, 6480, 4815, 255}}}) {
        auto* etichetta = Crea<QLabel>(this, s.nome, s.posto);
        // The accented letters in these texts need UTF-8 decoding.
        etichetta->setText(QString::fromUtf8(s.testo));
        etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        etichetta->setWordWrap(true);
    }

    auto* contatto = Crea<QLabel>(this, "Label54", {10800, 6120, 1575, 375});
    // Besides the frame and colour, this makes the text selectable, so it can be copied with the
    // mouse.
    Incornicia(contatto, Ciano);
    contatto->setFont(caratteri::Contatto());
    contatto->setAlignment(Qt::AlignCenter);
    contatto->setText(QStringLiteral("info@brelvano.example"));

    // The order in which Tab moves on, starting from "Esci"; it differs from the order of
    // creation. A new button or field needs a place in this list as well as in its table.
    QWidget* ordine[] = {Command4, Command3, Command2, Command1, Text9, Text6,
                         Text5,    Text2,    Text13,   Text3,    Text1, Command5};
    // Each call puts the second control right after the first, so the pairs must be chained from
    // front to back: 12 controls make 11 calls, beginning with Command4 and Command3.
    for (std::size_t i = 1; i < std::size(ordine); ++i) {
        setTabOrder(ordine[i - 1], ordine[i]);
    }
    // Focus starts where the tab order starts, not in an entry field.
    Command4->setFocus();
}

}  // namespace finestra_principale
