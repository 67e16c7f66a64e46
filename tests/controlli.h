#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>
#include <string>

// A window's controls found by object name and driven as a user would.
class Controlli {
protected:
    virtual ~Controlli() = default;

    // Where the controls are looked for: the window, and the windows it owns.
    virtual QWidget& Radice() = 0;

    // A missing control fails this test and ends it: the exception leaves the
    // test body, which GoogleTest reports, and the next test still runs.
    template <typename Controllo>
    Controllo* Trova(const char* nome)
    {
        auto* controllo = Radice().findChild<Controllo*>(QString::fromLatin1(nome));
        if (controllo == nullptr) {
            ADD_FAILURE() << Radice().objectName().toStdString() << " has no "
                          << Controllo::staticMetaObject.className() << " named " << nome;
            throw std::runtime_error(std::string("no control ") + nome);
        }
        return controllo;
    }

    QString Testo(const char* nome)
    {
        if (auto* campo = Radice().findChild<QLineEdit*>(QString::fromLatin1(nome))) {
            return campo->text();
        }
        // A label, or any control that shows its text as a label does.
        return Trova<QWidget>(nome)->property("text").toString();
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
};
