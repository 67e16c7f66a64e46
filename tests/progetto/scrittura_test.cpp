/*
 * Pins down the exact text Scrivi produces: key order, two-space indentation, final newline, and
 * what is left out when a field or file is absent. Two tests compare whole outputs, so any change
 * of layout shows up here; the others look for a fragment, or read the text back with Leggi where
 * invalid UTF-8 must have been replaced.
 */
#include <gtest/gtest.h>

#include <string>

#include "esempio.h"
#include "progetto/leggi_progetto.h"
#include "progetto/scrivi_progetto.h"

namespace {

using file_progetto::Progetto;
using file_progetto::Scrivi;

TEST(ScriviProgetto, WritesEveryKeyInItsFixedOrderPrettyPrinted)
{
    // In a raw literal \n is a backslash and an n, which is how the newlines inside testo must
    // appear in the JSON. The line breaks of the literal itself are part of the expected layout.
    const std::string atteso = R"({
  "formato": "brelvano",
  "versione": 1,
  "campi": {
    "Rs": "50",
    "Ri": "2.71",
    "Xi": "5.9",
    "f": "470",
    "Lpar": "6",
    "L1": "4.58",
    "C": "0"
  },
  "analisi": {
    "fmin": "352.5",
    "fmax": "587.5",
    "vswr": "2",
    "dispersione": "20",
    "tolleranza": "5",
    "ql1": "100",
    "qc": "500",
    "qtrimmer": "300",
    "potenza": "1"
  },
  "file": {
    "transistor": {
      "nome": "q1.s2p",
      "testo": "# MHz S MA R 50\n470 0.5 -120\n"
    },
    "misura": {
      "nome": "rete.s1p",
      "testo": "! misura\n"
    }
  }
}
)";
    EXPECT_EQ(Scrivi(esempio::Completo()), atteso);
}

TEST(ScriviProgetto, LeavesOutAbsentFieldsAndFilesButKeepsTheirObjects)
{
    Progetto p = esempio::Completo();
    p.Analisi = {};
    p.Analisi.Vswr = "1.5";
    p.File = {};
    // The empty content is still written, as "testo": "", because the file itself is present.
    p.File.Misura = file_progetto::FileIncluso{"m.s1p", ""};
    const std::string atteso = R"({
  "formato": "brelvano",
  "versione": 1,
  "campi": {
    "Rs": "50",
    "Ri": "2.71",
    "Xi": "5.9",
    "f": "470",
    "Lpar": "6",
    "L1": "4.58",
    "C": "0"
  },
  "analisi": {
    "vswr": "1.5"
  },
  "file": {
    "misura": {
      "nome": "m.s1p",
      "testo": ""
    }
  }
}
)";
    EXPECT_EQ(Scrivi(p), atteso);

    p.Analisi = {};
    p.File = {};
    const std::string scritto = Scrivi(p);
    // With nothing inside, the objects shrink to {} on the same line but keep their keys.
    EXPECT_NE(scritto.find("\"analisi\": {},\n  \"file\": {}\n}"), std::string::npos) << scritto;
}

// Non-ASCII stays readable in a diff: raw UTF-8, not \u escapes.
TEST(ScriviProgetto, WritesNonAsciiAsRawUtf8)
{
    Progetto p = esempio::Completo();
    p.Campi.Rs = "50 \xCE\xA9";  // "50 Ω"
    EXPECT_NE(Scrivi(p).find("\"Rs\": \"50 \xCE\xA9\""), std::string::npos);
}

struct TestoNonValido {
    const char* nome;
    // The text given to Scrivi, then the one expected from Leggi after the round trip.
    std::string testo, letto;
};

class Utf8NonValido : public testing::TestWithParam<TestoNonValido> {};

// No window can hold such a text; were one given, each bad byte becomes
// U+FFFD and the file stays valid.
TEST_P(Utf8NonValido, IsWrittenWithReplacementCharacters)
{
    const TestoNonValido& t = GetParam();
    Progetto p = esempio::Completo();
    p.Campi.L1 = t.testo;
    // The same bytes go into a field and into a file's content, so both paths are covered.
    p.File.Transistor->Testo = t.testo;
    const auto riletto = file_progetto::Leggi(Scrivi(p));
    ASSERT_TRUE(riletto.Letto) << riletto.Errore;
    EXPECT_EQ(riletto.Letto->Campi.L1, t.letto);
    EXPECT_EQ(riletto.Letto->File.Transistor->Testo, t.letto);
}

const std::string Sostituto = "\xEF\xBF\xBD";

// The surrogate's three bytes give three replacements, not one. In cut_sequence the lone C3 must
// not swallow the closing quote that follows it in the output.
INSTANTIATE_TEST_SUITE_P(
    Testi, Utf8NonValido,
    testing::Values(TestoNonValido{"stray_byte", "4\xFF" "5", "4" + Sostituto + "5"},
                    TestoNonValido{"lone_continuation", "\x80", Sostituto},
                    TestoNonValido{"cut_sequence", "a\xC3", "a" + Sostituto},
                    TestoNonValido{"encoded_surrogate", "\xED\xA0\x80", Sostituto + Sostituto + Sostituto}),
    [](const testing::TestParamInfo<TestoNonValido>& info) { return std::string(info.param.nome); });

}  // namespace
