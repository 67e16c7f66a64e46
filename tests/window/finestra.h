#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "../controlli_form1.h"
#include "window/form1.h"

// The real window, shown, with its messages recorded instead of boxed.
class Finestra : public testing::Test, protected ControlliForm1 {
protected:
    finestra_principale::Form1 form{messaggi.Mostra()};

    QWidget& Radice() override { return form; }

    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};
