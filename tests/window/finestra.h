#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>
#include <string>
#include <vector>

#include "../messaggi_registrati.h"
#include "form1.h"

// The real window, shown, with its messages recorded instead of boxed.
class Finestra : public testing::Test {
protected:
    MessaggiRegistrati messaggi;
    Form1 form{messaggi.Mostra()};

    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // A missing control fails this test and ends it: the exception leaves the
    // test body, which GoogleTest reports, and the next test still runs.
    template <typename Controllo>
    Controllo* Trova(const char* nome)
    {
        auto* controllo = form.findChild<Controllo*>(QString::fromLatin1(nome));
        if (controllo == nullptr) {
            ADD_FAILURE() << "Form1 has no " << Controllo::staticMetaObject.className() << " named " << nome;
            throw std::runtime_error(std::string("no control ") + nome);
        }
        return controllo;
    }

    QString Testo(const char* nome)
    {
        if (auto* campo = form.findChild<QLineEdit*>(QString::fromLatin1(nome))) {
            return campo->text();
        }
        return Trova<QLabel>(nome)->text();
    }

    void Clic(const char* pulsante) { QTest::mouseClick(Trova<QPushButton>(pulsante), Qt::LeftButton); }

    // Types into the field as a user would, replacing what it held.
    void Scrivi(const char* nome, const QString& testo)
    {
        QLineEdit* campo = Trova<QLineEdit>(nome);
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        for (const QChar carattere : testo) {  // keyClicks takes only ASCII
            QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(carattere), Qt::NoModifier);
        }
        ASSERT_EQ(campo->text(), testo);
    }

    std::vector<std::string> Mostrati() { return messaggi.mostrati; }
};
