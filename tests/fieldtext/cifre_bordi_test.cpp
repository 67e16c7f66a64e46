#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "fieldtext/cifre_bordi.h"
#include "../stampa.h"

namespace {

using fieldtext::CifreBordiBanda;

struct CasoBordi {
    const char* nome;
    double inferiore, superiore;
    int cifreInferiore, cifreSuperiore;
};

void PrintTo(const CasoBordi& c, std::ostream* os)
{
    *os << c.nome << ": " << Numero(c.inferiore) << " … " << Numero(c.superiore);
}

// x written with n significant digits, read back.
double Scritto(double x, int n)
{
    char testo[40];
    const char* fine = std::to_chars(testo, testo + sizeof testo, x, std::chars_format::scientific, n - 1).ptr;
    double letto = 0;
    std::from_chars(testo, fine, letto);
    return letto;
}

class CifreDeiBordi : public testing::TestWithParam<CasoBordi> {};

TEST_P(CifreDeiBordi, GetTheDigitsThatMakeTheWidthAgree)
{
    const CasoBordi& c = GetParam();
    const auto cifre = CifreBordiBanda(c.inferiore, c.superiore);
    EXPECT_EQ(cifre.Inferiore, c.cifreInferiore);
    EXPECT_EQ(cifre.Superiore, c.cifreSuperiore);
}

// Each width below is 4 significant digits as written; the edges' last
// places are worked out by hand.
INSTANTIATE_TEST_SUITE_P(
    Casi, CifreDeiBordi,
    testing::Values(
        // 357.0 … 600.1, 243.1 wide: four digits already agree.
        CasoBordi{"WideBand", 357.04, 600.12, 4, 4},
        CasoBordi{"TwoDecades", 47, 4700, 4, 4},
        // "da 2399.54 a 2402.46 MHz (2.916 MHz)": 2.92 is 2.916 to the hundredth.
        CasoBordi{"GigahertzInHundredths", 2399.542, 2402.458, 6, 6},
        // 2398.56 … 2401.47 would give 2.91: one digit more, 2.916 itself.
        CasoBordi{"GigahertzInThousandths", 2398.5556, 2401.4716, 7, 7},
        // Once "1768 a 1768 (0.3272 MHz)": 1767.836 … 1768.163 gives 0.327.
        CasoBordi{"NarrowAt1768", 1767.8362, 1768.1634, 7, 7},
        // 1767.836 … 1768.164 would give 0.328, too far from 0.3272.
        CasoBordi{"NarrowAt1768OneMore", 1767.8364, 1768.1636, 8, 8},
        // 460.5 … 480.3 would give 19.8 for 19.72.
        CasoBordi{"TwentyMegahertzWide", 460.54, 480.26, 5, 5},
        // Both edges to the hundredth across the power of ten.
        CasoBordi{"AcrossAThousand", 999.542, 1002.458, 5, 6},
        // 100 wide at 1.2 GHz in MHz: down to the units.
        CasoBordi{"ElevenDigitsInENotation", 1.2345678E9, 1.2345679E9, 10, 10},
        // Narrower than 17 digits can tell: all of them.
        CasoBordi{"NarrowerThanADouble", 1, 1 + 0x1p-50, 17, 17},
        CasoBordi{"Equal", 470, 470, 4, 4}, CasoBordi{"Reversed", 480, 460, 4, 4},
        CasoBordi{"NaN", std::numeric_limits<double>::quiet_NaN(), 470, 4, 4},
        CasoBordi{"Infinite", 470, std::numeric_limits<double>::infinity(), 4, 4}),
    [](const testing::TestParamInfo<CasoBordi>& info) { return std::string(info.param.nome); });

// Whatever the edges, the width from the written edges stays within half a
// unit of the coarser last place of the written width and of the edges.
TEST(CifreBordiBanda, WrittenEdgesAgreeWithTheWrittenWidthAcrossBands)
{
    for (const double centro : {0.5, 30.0, 470.0, 1768.0, 2400.0, 99999.0}) {
        for (int k = 0; k <= 60; ++k) {
            const double relativa = std::pow(10.0, -1 - k / 6.0);  // from 10 % down to 1E-11
            const double a = centro * (1 - relativa * 0.4137);
            const double b = centro * (1 + relativa * 0.5863);
            const auto cifre = CifreBordiBanda(a, b);
            ASSERT_GE(cifre.Inferiore, 4);
            ASSERT_LE(cifre.Superiore, 17);
            const double larghezza = Scritto(b - a, 4);
            const double daiBordi = Scritto(b, cifre.Superiore) - Scritto(a, cifre.Inferiore);
            // The upper edge's last place, which the lower one shares here.
            const double ultima = std::pow(10.0, std::floor(std::log10(b)) - cifre.Superiore + 1);
            const double unitaLarghezza = std::pow(10.0, std::floor(std::log10(larghezza)) - 3);
            EXPECT_LE(std::fabs(daiBordi - larghezza), 0.5 * std::fmax(ultima, unitaLarghezza) * (1 + 1E-6))
                << Numero(a) << " … " << Numero(b);
            EXPECT_LE(ultima, unitaLarghezza * 10 * (1 + 1E-6)) << Numero(a) << " … " << Numero(b);
        }
    }
}

}  // namespace
