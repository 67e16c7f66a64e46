/*
 * Checks that ValoreNormalizzato picks the E12 or E24 value nearest on a logarithmic scale, and 0
 * where there is none. Hand-picked rows cover rounding, ties and the ends of the range; a sweep
 * then takes each pair of neighbours from 0.1 to 1E8. Results are compared exactly, so the sweep
 * reads its expected values from decimal text instead of computing them.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "analysis/valori_normalizzati.h"

namespace {

using analisi::Serie;
using analisi::ValoreNormalizzato;

// Also becomes part of a test name below, where googletest takes only letters, digits and
// underscores.
const char* Nome(Serie s) { return s == Serie::E12 ? "E12" : "E24"; }

struct CasoValore {
    double x;
    Serie serie;
    // 0 stands for no value.
    double atteso;
};

void PrintTo(const CasoValore& c, std::ostream* os)
{
    // Seventeen digits tell any two doubles apart; the default six would print 1.0000000000000002
    // as 1.
    os->precision(17);
    *os << c.x << " in " << Nome(c.serie) << " -> " << c.atteso;
}

class Valore : public testing::TestWithParam<CasoValore> {};

// Exact equality: 4.7 must be the double nearest 4.7, as typed.
TEST_P(Valore, IsTheNearestOfTheSeries)
{
    const auto& c = GetParam();
    EXPECT_EQ(ValoreNormalizzato(c.x, c.serie), c.atteso);
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// The midpoint on a log scale is the geometric mean: about 10.954 between 10 and 12, not 11.
const double Sqrt120 = std::sqrt(10.0 * 12);

// In E24, 9.3 and 9.6 lie on either side of √91, about 9.539, so one goes down to 9.1 and the
// other up to 10. 1.7E308 is above the tie of 1.5 and 1.8, about 1.643, so it must give 0 and not
// fall back to 1.5E308.
INSTANTIATE_TEST_SUITE_P(
    Casi, Valore,
    testing::Values(CasoValore{4.58, Serie::E12, 4.7}, CasoValore{4.425862, Serie::E12, 4.7},
                    CasoValore{0, Serie::E24, 0}, CasoValore{23.69761, Serie::E24, 24},
                    CasoValore{4.7, Serie::E12, 4.7}, CasoValore{0.47, Serie::E12, 0.47},
                    CasoValore{47000, Serie::E12, 47000}, CasoValore{0.33, Serie::E24, 0.33},
                    CasoValore{5.0, Serie::E24, 5.1}, CasoValore{5.0, Serie::E12, 4.7},
                    // Into the next decade, and out of the last one.
                    CasoValore{9.6, Serie::E12, 10}, CasoValore{9.6, Serie::E24, 10},
                    CasoValore{9.3, Serie::E24, 9.1}, CasoValore{999.9999999, Serie::E24, 1000},
                    CasoValore{1000, Serie::E12, 1000}, CasoValore{1, Serie::E12, 1},
                    CasoValore{1.0000000000000002, Serie::E24, 1},
                    // Ties on the log scale go to the larger.
                    CasoValore{Sqrt120, Serie::E12, 12}, CasoValore{Sqrt120 * (1 - 1E-12), Serie::E12, 10},
                    CasoValore{Sqrt120 / 10, Serie::E12, 1.2}, CasoValore{std::sqrt(8.2 * 10), Serie::E12, 10},
                    CasoValore{std::sqrt(8.2 * 10) * (1 - 1E-12), Serie::E12, 8.2},
                    CasoValore{std::sqrt(9.1 * 10), Serie::E24, 10},
                    // The smallest part, and below it none.
                    CasoValore{0.1, Serie::E12, 0.1}, CasoValore{0.1, Serie::E24, 0.1},
                    CasoValore{std::nextafter(0.1, 0.0), Serie::E12, 0},
                    CasoValore{0.0999, Serie::E24, 0}, CasoValore{-4.7, Serie::E12, 0},
                    // The top of the double range; 1.8E308 does not exist.
                    CasoValore{1.5E308, Serie::E12, 1.5E308}, CasoValore{1.7E308, Serie::E12, 0},
                    CasoValore{NaN, Serie::E12, 0}, CasoValore{Inf, Serie::E24, 0},
                    CasoValore{-Inf, Serie::E12, 0}));

// One decade of each series as IEC 60063 lists it.
const std::vector<std::string> TabellaE12{"1.0", "1.2", "1.5", "1.8", "2.2", "2.7",
                                          "3.3", "3.9", "4.7", "5.6", "6.8", "8.2"};
// Every other entry, from the first, is the E12 table. Kept as text so that an exponent can be
// appended.
const std::vector<std::string> TabellaE24{"1.0", "1.1", "1.2", "1.3", "1.5", "1.6", "1.8", "2.0",
                                          "2.2", "2.4", "2.7", "3.0", "3.3", "3.6", "3.9", "4.3",
                                          "4.7", "5.1", "5.6", "6.2", "6.8", "7.5", "8.2", "9.1"};

std::string Testo(int n)
{
    // Room for the 11 characters of the lowest 32-bit int; to_chars adds no terminator, so the
    // string is built from the end pointer.
    char cifre[12];
    return std::string(cifre, std::to_chars(cifre, cifre + sizeof cifre, n).ptr);
}

// The i-th value of the series from the decade of 10^esponente up, read from
// its decimal text: past the table's end, the next decade begins again at 1.0.
double Valore(const std::vector<std::string>& tabella, std::size_t i, int esponente)
{
    // For E12, i = 12 with esponente -1 gives decade 0 and the text "1.0e0".
    const int decade = esponente + static_cast<int>(i / tabella.size());
    const std::string testo = tabella[i % tabella.size()] + "e" + Testo(decade);
    double valore = 0;
    // Parsing the whole text gives the nearest double, where multiplying by a power of ten could
    // miss by the last bit. EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(std::from_chars(testo.data(), testo.data() + testo.size(), valore).ec, std::errc{});
    return valore;
}

class OgniDecade : public testing::TestWithParam<Serie> {};

TEST_P(OgniDecade, EveryValueIsItselfAndEveryTieGoesUp)
{
    const auto& tabella = GetParam() == Serie::E12 ? TabellaE12 : TabellaE24;
    // Starts at 0.1, the smallest part; the last alto is 1E8.
    for (int esponente = -1; esponente <= 7; ++esponente) {
        for (std::size_t i = 0; i < tabella.size(); ++i) {
            const double basso = Valore(tabella, i, esponente);
            const double alto = Valore(tabella, i + 1, esponente);
            EXPECT_EQ(ValoreNormalizzato(basso, GetParam()), basso);
            // The rounded root can fall just below the true tie and must still go up, while 1E-9
            // below it, or 1E-12 in the rows above, must go down. Any slack for ties has to fit
            // between the two.
            const double pareggio = std::sqrt(basso * alto);
            EXPECT_EQ(ValoreNormalizzato(pareggio, GetParam()), alto) << "tie " << pareggio;
            EXPECT_EQ(ValoreNormalizzato(pareggio * (1 - 1E-9), GetParam()), basso) << "below the tie " << pareggio;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Serie, OgniDecade, testing::Values(Serie::E12, Serie::E24),
                         [](const testing::TestParamInfo<Serie>& info) { return std::string(Nome(info.param)); });

}  // namespace
