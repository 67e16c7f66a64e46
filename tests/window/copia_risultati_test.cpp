/*
 * Drives the real window to check how calculated results reach the clipboard: through a result's
 * context menu, one value or all four, and through a double-click followed by Ctrl+C. The fixture
 * leaves a known word on the clipboard before each test, so a copy that did nothing shows up as
 * that word. Command2 fills the results; a helper then opens the menu, runs the test's action from
 * a timer while it is up, and closes it.
 */
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include <functional>

#include "finestra.h"

namespace {

class CopiaRisultati : public Finestra {
protected:
    // Right-clicks the result and hands its menu, once open, to agisci; the
    // menu is closed afterwards if agisci left it open.
    void ConMenu(const char* nome, const std::function<void(QMenu&)>& agisci)
    {
        bool aperto = false;
        QObject attesa;
        // Polls for the popup every 10 ms. It is scheduled before the right-click because the menu
        // is expected to hold control inside sendEvent until it closes, so only a timer can reach
        // it. attesa is the timers' context: once it is destroyed on return, a pending poll can't
        // run on dead locals.
        std::function<void()> cerca = [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                QTimer::singleShot(10, &attesa, cerca);
                return;
            }
            aperto = true;
            agisci(*menu);
            menu->close();
        };
        QTimer::singleShot(0, &attesa, cerca);
        auto* etichetta = Trova<QLabel>(nome);
        const QPoint punto = etichetta->rect().center();
        QContextMenuEvent clicDestro(QContextMenuEvent::Mouse, punto, etichetta->mapToGlobal(punto));
        QApplication::sendEvent(etichetta, &clicDestro);
        ASSERT_TRUE(aperto) << nome;
    }

    static QAction* Voce(QMenu& menu, const char* nome)
    {
        auto* voce = menu.findChild<QAction*>(QString::fromLatin1(nome));
        EXPECT_NE(voce, nullptr) << nome;
        return voce;
    }

    static void Scegli(QMenu& menu, const char* nome)
    {
        QAction* voce = Voce(menu, nome);
        // A click at the entry's place goes through the menu's own mouse handling, so a disabled
        // entry is tried as a user would try it.
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(voce).center());
    }

    static QString Appunti() { return QGuiApplication::clipboard()->text(); }

    void SetUp() override
    {
        Finestra::SetUp();
        QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
    }
};

TEST_F(CopiaRisultati, MenuOffersBothCopiesInItalian)
{
    Clic("Command2");
    ConMenu("Label32", [](QMenu& menu) {
        EXPECT_EQ(menu.objectName(), "MenuRisultato");
        ASSERT_EQ(menu.actions().size(), 2);
        EXPECT_EQ(menu.actions()[0]->text(), "Copia");
        EXPECT_EQ(menu.actions()[1]->text(), "Copia tutti i risultati");
        EXPECT_EQ(menu.actions()[0], Voce(menu, "Copia"));
        EXPECT_EQ(menu.actions()[1], Voce(menu, "CopiaTutti"));
    });
}

TEST_F(CopiaRisultati, CopiaTakesTheValueAsShown)
{
    Clic("Command2");
    for (const char* nome : {"Label31", "Label32", "Label33", "Label34"}) {
        ConMenu(nome, [](QMenu& menu) { Scegli(menu, "Copia"); });
        EXPECT_EQ(Appunti(), Testo(nome)) << nome;
    }
    EXPECT_EQ(Appunti(), Testo("Label34"));
    ConMenu("Label31", [](QMenu& menu) { Scegli(menu, "Copia"); });
    EXPECT_EQ(Appunti(), "39.59E-01");
}

TEST_F(CopiaRisultati, CopiaTuttiGivesALineEachWithNameAndUnit)
{
    Clic("Command2");
    const QString atteso = QStringLiteral("C1 = 39.59E-01 pF\nC2 = 80.35E-01 pF\nRin = 50.00E+00 ohm\nXin = ") +
                           Testo("Label34") + QStringLiteral(" ohm");
    for (const char* nome : {"Label31", "Label34"}) {
        // Reset each round, or the second label could pass on what the first one left there.
        QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
        ConMenu(nome, [](QMenu& menu) { Scegli(menu, "CopiaTutti"); });
        EXPECT_EQ(Appunti(), atteso) << nome;
    }
}

TEST_F(CopiaRisultati, EmptyResultsCopyNothing)
{
    for (const char* nome : {"Label31", "Label34"}) {
        ConMenu(nome, [](QMenu& menu) {
            EXPECT_FALSE(Voce(menu, "Copia")->isEnabled());
            EXPECT_FALSE(Voce(menu, "CopiaTutti")->isEnabled());
            // A disabled entry ignores the click and leaves the menu open, so the second click
            // still has a target and ConMenu does the closing.
            Scegli(menu, "Copia");
            Scegli(menu, "CopiaTutti");
        });
        EXPECT_EQ(Appunti(), "prima") << nome;
    }
    // No match empties them again.
    Clic("Command2");
    Scrivi("Text1", "200");
    Clic("Command2");
    ConMenu("Label33", [](QMenu& menu) { Scegli(menu, "CopiaTutti"); });
    EXPECT_EQ(Appunti(), "prima");
}

TEST_F(CopiaRisultati, DoubleClickSelectsTheWholeValue)
{
    Clic("Command2");
    for (const char* nome : {"Label31", "Label33", "Label34"}) {
        auto* etichetta = Trova<QLabel>(nome);
        // On the digits after the separator, where a word-wise selection would stop short.
        const QPoint punto(etichetta->width() - 25, etichetta->height() / 2);
        // On a label of 73 by 17 pixels the point is 48, 8.
        QTest::mouseDClick(etichetta, Qt::LeftButton, {}, punto);
        EXPECT_EQ(etichetta->selectedText(), etichetta->text()) << nome;
        QTest::keyClick(etichetta, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Appunti(), etichetta->text()) << nome;
    }
}

}  // namespace
