// Entry point of the window suites. With --expect-decimal-comma the run fails
// unless the environment's locale, which QApplication adopts, really uses a
// decimal comma: a run that fell back to "C" would prove nothing.
#include <gtest/gtest.h>

#include <QApplication>

#include <clocale>
#include <cstring>
#include <iostream>
#include <string_view>

#include "app/aspetto.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();  // test discovery at build time has no display
    }
    QApplication applicazione(argc, argv);
    // The look the program gives itself, so the windows are laid out as users see them.
    programma::PreparaAspetto();
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--expect-decimal-comma") {
            std::cerr << "unknown argument " << argv[i] << "\n";
            return 1;
        }
        if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
            std::cerr << "the locale " << std::setlocale(LC_ALL, nullptr) << " does not use a decimal comma\n";
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
