/*
 * Runs PosizioneDi over a table of texts and byte offsets and compares the line and column it
 * gives, both counted from 1.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "progetto/posizione_testo.h"

namespace {

using file_progetto::Posizione;
using file_progetto::PosizioneDi;

struct Caso {
    const char* nome;
    std::string_view testo;
    // Counted in bytes, while the expected column counts characters: with "èΩx" at offset 4, two
    // characters precede the x, so the column is 3. An offset past the end counts as the end: "ab"
    // at 9 gives column 3.
    std::size_t offset;
    Posizione attesa;
};

class PosizioneTesto : public testing::TestWithParam<Caso> {};

TEST_P(PosizioneTesto, CountsLinesAndCharactersFromOne)
{
    const Caso& c = GetParam();
    EXPECT_EQ(PosizioneDi(c.testo, c.offset), c.attesa);
}

// "è" and "Ω" take two bytes, "😀" four; the byte order mark three.
INSTANTIATE_TEST_SUITE_P(
    Casi, PosizioneTesto,
    testing::Values(Caso{"first_byte", "abc", 0, {1, 1}}, Caso{"third_byte", "abc", 2, {1, 3}},
                    Caso{"empty_text", "", 0, {1, 1}}, Caso{"past_the_end", "ab", 9, {1, 3}},
                    Caso{"after_a_newline", "ab\ncd", 3, {2, 1}}, Caso{"on_the_newline", "ab\ncd", 2, {1, 3}},
                    Caso{"third_line", "a\n\nxyz", 5, {3, 3}},
                    Caso{"after_two_byte_characters", "\xC3\xA8\xCE\xA9x", 4, {1, 3}},
                    Caso{"after_an_emoji", "\xF0\x9F\x98\x80x", 4, {1, 2}},
                    Caso{"line_after_non_ascii", "\xC3\xA8\nab", 4, {2, 2}},
                    Caso{"byte_order_mark_is_not_a_column", "\xEF\xBB\xBFx", 3, {1, 1}},
                    Caso{"byte_order_mark_only_at_the_start", "a\n\xEF\xBB\xBFx", 5, {2, 2}},
                    Caso{"carriage_return_is_a_character", "a\r\nb\rc", 5, {2, 3}}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

}  // namespace
