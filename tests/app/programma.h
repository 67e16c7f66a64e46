#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include <deque>
#include <optional>
#include <vector>

#include "../controlli_form1.h"
#include "app/programma.h"

// Stands in for the file dialog: answers with the paths queued, in order (a
// null QString cancels), and keeps what each dialog was asked. A dialog no
// test expected fails the test and is cancelled, so that nothing ever waits
// for a user.
struct RisposteFile {
    std::deque<QString> risposte;
    std::vector<programma::RichiestaFile> chieste;

    programma::ChiediFile Chiedi()
    {
        return [this](QWidget*, const programma::RichiestaFile& richiesta) -> std::optional<QString> {
            chieste.push_back(richiesta);
            if (risposte.empty()) {
                ADD_FAILURE() << "a file dialog nobody expected: " << richiesta.Titolo.toStdString();
                return std::nullopt;
            }
            const QString risposta = risposte.front();
            risposte.pop_front();
            if (risposta.isNull()) {
                return std::nullopt;
            }
            return risposta;
        };
    }
};

// The whole program, Form1 shown, with its messages recorded instead of boxed
// and its file dialogs answered by the test.
// The analysis window, once made, is Form1's, so it is found from there too.
class ConProgramma : public testing::Test, protected ControlliForm1 {
protected:
    RisposteFile file;
    programma::Programma programma{messaggi.Mostra(), file.Chiedi()};
    QWidget& form = programma.Principale();

    QWidget& Radice() override { return form; }

    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};
