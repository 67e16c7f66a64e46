/*
 * Checks that a double written by Numero reads back as the same double. A table fixes the exact
 * text for chosen values, and a loop over scattered bit patterns feeds each text to
 * std::from_chars and compares bits.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "exports/numero.h"

namespace {

struct Caso {
    const char* nome;
    double x;
    const char* testo;
};

class NumeroEsportato : public testing::TestWithParam<Caso> {};

TEST_P(NumeroEsportato, IsTheShortestTextThatReadsBack)
{
    EXPECT_EQ(esportazione::Numero(GetParam().x), GetParam().testo);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casi, NumeroEsportato,
    testing::Values(Caso{"integer", 470, "470"}, Caso{"half", 352.5, "352.5"}, Caso{"tenth", 0.1, "0.1"},
                    Caso{"sum_that_is_not_a_tenth", 0.1 + 0.2, "0.30000000000000004"},
                    Caso{"tiny_capacitor", 0.00001, "1e-05"}, Caso{"negative", -5.9, "-5.9"},
                    Caso{"negative_zero", -0.0, "-0"}, Caso{"large", 1E21, "1e+21"},
                    Caso{"largest", std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
                    Caso{"smallest_subnormal", std::numeric_limits<double>::denorm_min(), "5e-324"}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// Doubles spread over the whole range, from their bits: each comes back as
// the very same double.
TEST(NumeroEsportato, ReadsBackToTheSameBits)
{
    std::uint64_t stato = 0x9E3779B97F4A7C15u;
    int provati = 0;
    while (provati < 100000) {
        // Unsigned wrap-around makes this a generator modulo 2^64 of full period, so no state
        // repeats among those tried.
        stato = stato * 6364136223846793005u + 1442695040888963407u;
        const double x = std::bit_cast<double>(stato);
        if (!std::isfinite(x)) {
            continue;
        }
        ++provati;
        const std::string testo = esportazione::Numero(x);
        double letto = 0;
        const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), letto);
        ASSERT_EQ(errore, std::errc{}) << testo;
        ASSERT_EQ(fine, testo.data() + testo.size()) << testo;
        // Comparing bits tells -0 from 0, which == would call equal.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(letto), std::bit_cast<std::uint64_t>(x)) << testo;
    }
}

}  // namespace
