#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>

#include "../frasi_form1.h"
#include "app/programma.h"

namespace {

struct Visto {
    QString titolo, testo;
    int pulsanti = -1;
    bool ok = false;
    QMessageBox::Icon icona = QMessageBox::Warning;
    QFont carattere, caratterePulsante;
    QColor sfondo, sfondoPulsante;
    QString testoOk;
};

// Waits for the modal box, notes what it shows, then presses its OK button.
// The wait ends with the test, which owns visto and attesa.
void LeggiEChiudi(Visto& visto, QObject& attesa)
{
    auto* finestra = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (finestra == nullptr) {
        QTimer::singleShot(10, &attesa, [&visto, &attesa] { LeggiEChiudi(visto, attesa); });
        return;
    }
    visto.titolo = finestra->windowTitle();
    visto.testo = finestra->text();
    visto.pulsanti = static_cast<int>(finestra->buttons().size());
    visto.ok = finestra->button(QMessageBox::Ok) != nullptr;
    visto.icona = finestra->icon();
    const QAbstractButton* ok = finestra->button(QMessageBox::Ok);
    visto.carattere = finestra->font();
    visto.sfondo = finestra->palette().color(QPalette::Window);
    if (ok != nullptr) {
        visto.testoOk = ok->text();
        visto.caratterePulsante = ok->font();
        visto.sfondoPulsante = ok->palette().color(QPalette::Button);
    }
    QTest::mouseClick(finestra->button(QMessageBox::Ok), Qt::LeftButton);
}

// Given no seam of its own, the program shows the real box.
TEST(FinestraMessaggio, IsModalWithCaptionTextAndOnlyOk)
{
    programma::Programma programma;
    QWidget& form = programma.Principale();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* rs = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    rs->setText(QStringLiteral("abc"));

    Visto visto;
    QObject attesa;
    QTimer::singleShot(0, &attesa, [&visto, &attesa] { LeggiEChiudi(visto, attesa); });
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);

    EXPECT_EQ(visto.titolo, "brelvano");
    EXPECT_EQ(visto.testo.toStdString(), std::string(frasi_form1::Rs.estraneo));
    EXPECT_EQ(visto.pulsanti, 1);
    EXPECT_TRUE(visto.ok);
    EXPECT_EQ(visto.icona, QMessageBox::NoIcon);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // In the window's own face and grey, its button like the window's buttons.
    EXPECT_EQ(visto.carattere, form.font());
    EXPECT_EQ(visto.sfondo, QColor(192, 192, 192));
    EXPECT_EQ(visto.testoOk, "OK");
    EXPECT_EQ(visto.caratterePulsante, form.findChild<QPushButton*>(QStringLiteral("Command2"))->font());
    EXPECT_EQ(visto.sfondoPulsante, QColor(192, 192, 192));
}

}  // namespace
