#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "../controlli_form1.h"
#include "app/programma.h"

// The whole program, Form1 shown, with its messages recorded instead of boxed.
// The analysis window, once made, is Form1's, so it is found from there too.
class ConProgramma : public testing::Test, protected ControlliForm1 {
protected:
    programma::Programma programma{messaggi.Mostra()};
    QWidget& form = programma.Principale();

    QWidget& Radice() override { return form; }

    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};
