/*
 * Sends single keys to chosen controls of the window and checks which buttons report a click. The
 * table cases look just at the pressed buttons; the later tests follow a press through to results,
 * message and focus, and try a button added by the test. The target gets the focus before the key
 * is sent, so it is also the focused control.
 */
#include <ostream>
#include <string>
#include <vector>

#include "../frasi_form1.h"
#include "finestra.h"

namespace {

struct CasoTasto {
    const char* nome;
    const char* fuoco;
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
    const char* premuto;  // empty when no button may be pressed
};

void PrintTo(const CasoTasto& c, std::ostream* uscita)
{
    *uscita << c.nome << ": key " << c.tasto << " (modifiers " << c.modificatori.toInt() << ") on " << c.fuoco;
}

class Tasto : public Finestra, public testing::WithParamInterface<CasoTasto> {
protected:
    // Every button of the window, new ones included, notes its press.
    std::vector<std::string> Premuti(const CasoTasto& c)
    {
        // Collects names in order of pressing, repeats included, so a key that presses twice fails
        // as well.
        std::vector<std::string> premuti;
        // findChildren searches the whole tree, so buttons nested in other widgets are heard too.
        // The listeners go in before the key is sent.
        for (QPushButton* pulsante : form.findChildren<QPushButton*>()) {
            QObject::connect(pulsante, &QPushButton::clicked, &form,
                             [&premuti, pulsante] { premuti.push_back(pulsante->objectName().toStdString()); });
        }
        QWidget* fuoco = Trova<QWidget>(c.fuoco);
        fuoco->setFocus();
        QTest::keyClick(fuoco, c.tasto, c.modificatori);
        return premuti;
    }
};

TEST_P(Tasto, PressesTheButtonItShould)
{
    const CasoTasto& c = GetParam();
    // An empty name must give an empty list, not a list holding one empty name.
    const std::vector<std::string> attesi =
        *c.premuto == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.premuto};
    EXPECT_EQ(Premuti(c), attesi);
}

// Enter on a button presses that button, Enter in a field presses Command2, and on a result label
// it does nothing. Keypad Enter is a different key and carries KeypadModifier, so a check for no
// modifiers at all would miss it.
INSTANTIATE_TEST_SUITE_P(
    Tasti, Tasto,
    testing::Values(
        CasoTasto{"ReturnOnSizing", "Command1", Qt::Key_Return, Qt::NoModifier, "Command1"},
        CasoTasto{"ReturnOnMatch", "Command2", Qt::Key_Return, Qt::NoModifier, "Command2"},
        CasoTasto{"ReturnOnClear", "Command3", Qt::Key_Return, Qt::NoModifier, "Command3"},
        CasoTasto{"KeypadEnterOnClear", "Command3", Qt::Key_Enter, Qt::KeypadModifier, "Command3"},
        CasoTasto{"ReturnOnExit", "Command4", Qt::Key_Return, Qt::NoModifier, "Command4"},
        CasoTasto{"SpaceOnClear", "Command3", Qt::Key_Space, Qt::NoModifier, "Command3"},
        CasoTasto{"ReturnInRs", "Text1", Qt::Key_Return, Qt::NoModifier, "Command2"},
        CasoTasto{"ReturnInRi", "Text2", Qt::Key_Return, Qt::NoModifier, "Command2"},
        CasoTasto{"KeypadEnterInF", "Text9", Qt::Key_Enter, Qt::KeypadModifier, "Command2"},
        CasoTasto{"ReturnInL1", "Text13", Qt::Key_Return, Qt::NoModifier, "Command2"},
        CasoTasto{"ReturnInC", "Text3", Qt::Key_Return, Qt::NoModifier, "Command2"},
        CasoTasto{"CtrlReturnInAFieldIsNotEnter", "Text1", Qt::Key_Return, Qt::ControlModifier, ""},
        CasoTasto{"ReturnOnAResult", "Label31", Qt::Key_Return, Qt::NoModifier, ""},
        CasoTasto{"SpaceInAFieldIsText", "Text1", Qt::Key_Space, Qt::NoModifier, ""}),
    [](const testing::TestParamInfo<CasoTasto>& info) { return std::string(info.param.nome); });

using Tastiera = Finestra;

// The whole press, as the mouse's: results written, or the field's message.
TEST_F(Tastiera, EnterInAFieldComputesTheMatch)
{
    Trova<QLineEdit>("Text6")->setFocus();
    QTest::keyClick(Trova<QLineEdit>("Text6"), Qt::Key_Return);
    EXPECT_EQ(Testo("Label31"), "39.59E-01");
    EXPECT_EQ(Testo("Label33"), "50.00E+00");
    EXPECT_TRUE(Mostrati().empty());

    Scrivi("Text2", "2,71");
    Trova<QLineEdit>("Text2")->setFocus();
    QTest::keyClick(Trova<QLineEdit>("Text2"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Mostrati(), std::vector<std::string>{std::string(frasi_form1::Ri.estraneo)});
    EXPECT_EQ(Testo("Label31"), "39.59E-01");
    EXPECT_EQ(QApplication::focusWidget(), Trova<QWidget>("Text2"));
}

// Any button the window gains later answers Enter too.
TEST_F(Tastiera, EnterPressesAButtonAddedLater)
{
    auto* nuovo = new QPushButton(QStringLiteral("Nuovo"), &form);
    // Turns off the button's own answer to Enter, so the press has to come from the window's key
    // handling.
    nuovo->setAutoDefault(false);
    // A child added to a window already shown starts hidden, and a hidden widget cannot hold the
    // focus.
    nuovo->show();
    int premuto = 0;
    QObject::connect(nuovo, &QPushButton::clicked, &form, [&premuto] { ++premuto; });
    nuovo->setFocus();
    QTest::keyClick(nuovo, Qt::Key_Return);
    EXPECT_EQ(premuto, 1);
}

}  // namespace
