/*
 * These tests check that Qt's own widgets speak Italian in the program. One sends a right click to
 * a real text field, reads the entries of the menu that pops up and looks for the Italian words;
 * it skips itself when Qt's catalogue is not installed. The other hands the loader an empty folder
 * and compares one translated text before and after the call.
 */
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>

#include "app/traduzione_qt.h"
#include "programma.h"

namespace {

using Traduzione = ConProgramma;

QString Catalogo() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

TEST_F(Traduzione, FieldMenuIsInItalian)
{
    if (!QFile::exists(Catalogo() + QStringLiteral("/qtbase_it.qm"))) {
        GTEST_SKIP() << "Qt's Italian catalogue is not installed in " << Catalogo().toStdString();
    }
    auto* campo = Trova<QLineEdit>("Text2");
    const QPoint punto = campo->rect().center();
    QContextMenuEvent clicDestro(QContextMenuEvent::Mouse, punto, campo->mapToGlobal(punto));
    QApplication::sendEvent(campo, &clicDestro);
    // The field's menu pops up without waiting for a choice.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList voci;
    for (const QAction* voce : menu->actions()) {
        if (!voce->isSeparator()) {
            // Qt may put a shortcut after a tab and marks the mnemonic with an ampersand, so
            // "&Paste\tCtrl+V" is compared as "Paste".
            voci << voce->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
    }
    // The texts are copied into voci first, because a menu may be deleted once it closes.
    menu->close();
    EXPECT_TRUE(voci.contains(QStringLiteral("Incolla"))) << voci.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(voci.contains(QStringLiteral("Copia"))) << voci.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(voci.contains(QStringLiteral("Paste")));
}

// Without the catalogue the program starts all the same, and whatever Qt says
// stays as it was.
TEST(TraduzioneQt, MissingCatalogueChangesNothing)
{
    const QString prima = QCoreApplication::translate("QLineEdit", "&Paste");
    const QTemporaryDir vuota;
    ASSERT_TRUE(vuota.isValid());
    EXPECT_FALSE(programma::CaricaTraduzioneQt(vuota.path()));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste"), prima);
}

}  // namespace
