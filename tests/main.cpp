// Test entry point. With --locale=NAME the whole suite runs under that locale,
// which must exist and must use a decimal comma, or the run fails: a run that
// silently fell back to "C" would prove nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <iostream>
#include <locale>
#include <stdexcept>
#include <string_view>

namespace {

bool ImpostaLocale(const char* nome)
{
    if (std::setlocale(LC_ALL, nome) == nullptr) {
        std::cerr << "cannot set the locale " << nome << "\n";
        return false;
    }
    try {
        std::locale::global(std::locale(nome));
    } catch (const std::runtime_error&) {
        std::cerr << "the C++ library cannot build the locale " << nome << "\n";
        return false;
    }
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::cerr << "the locale " << nome << " does not use a decimal comma\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view opzione = "--locale=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argomento = argv[i];
        if (argomento.starts_with(opzione)) {
            if (!ImpostaLocale(argv[i] + opzione.size())) {
                return 1;
            }
        } else {
            std::cerr << "unknown argument " << argomento << "\n";
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
