/*
 * Checks which JSON texts Leggi refuses and the exact Italian sentence it gives for each. Most
 * cases are the one valid text with a single piece swapped by Con, so that one thing is wrong at a
 * time; the tables then share the Rifiuti fixture, which expects no project and that sentence. A
 * few plain tests cover the accepting side: the valid text, repeated unknown keys, the
 * transistor's impedance and a text of just the size limit. Sentences are compared whole, so
 * rewording one in the reader means changing it here.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "progetto/leggi_progetto.h"

namespace {

using file_progetto::Leggi;

// Kept apart from Valido so that the Campi table can remove or replace the whole object. It must
// be defined first, because Valido is built from it when the program starts.
const std::string CampiValidi =
    R"("campi": {"Rs": "50", "Ri": "2.71", "Xi": "5.9", "f": "470", "Lpar": "6", "L1": "4.58", "C": "0"})";

const std::string Valido =
    R"({"formato": "brelvano", "versione": 1, )" + CampiValidi + ", " +
    R"("analisi": {"fmin": "352.5", "potenza": "1"}, )"
    R"("file": {"transistor": {"nome": "q1.s2p", "testo": "x"}, "misura": {"nome": "rete.s1p", "testo": "y"}}})";

// The valid project with one piece of it changed.
std::string Con(const std::string& prima, const std::string& dopo)
{
    std::string testo = Valido;
    const auto dove = testo.find(prima);
    return dove == std::string::npos ? "" : testo.replace(dove, prima.size(), dopo);
}

TEST(LeggiProgetto, TakesTheValidOne)
{
    const auto letto = Leggi(Valido);
    ASSERT_TRUE(letto.Letto) << letto.Errore;
    EXPECT_EQ(letto.Letto->Campi.L1, "4.58");
    EXPECT_EQ(letto.Letto->Analisi.Potenza, "1");
    EXPECT_EQ(letto.Letto->File.Misura->Nome, "rete.s1p");
}

TEST(LeggiProgetto, TakesAnUnknownKeyTwice)
{
    // The same doubling is refused for known keys in the Doppie table; here the two values even
    // differ in type, a number and an array.
    const auto letto = Leggi(Con(R"("versione": 1,)", R"("versione": 1, "nota": 1, "nota": [2],)"));
    EXPECT_TRUE(letto.Letto) << letto.Errore;
}

struct Rifiuto {
    const char* nome;
    std::string testo;
    // The entire text expected in Errore, final full stop included.
    std::string frase;
};

class Rifiuti : public testing::TestWithParam<Rifiuto> {};

// A refusal must leave Letto empty as well as set Errore, so a half-read project cannot come out
// beside the sentence.
TEST_P(Rifiuti, ComeWithTheirSentenceAndNothingElse)
{
    const Rifiuto& r = GetParam();
    const auto letto = Leggi(r.testo);
    EXPECT_FALSE(letto.Letto);
    EXPECT_EQ(letto.Errore, r.frase);
}

// Line and column count from 1, and columns count characters, not bytes.
std::string NonJson(int riga, int colonna)
{
    return "Il file non si legge come JSON: errore alla riga " + std::to_string(riga) + ", colonna " +
           std::to_string(colonna) + ".";
}

// One sentence serves both for a root that is not an object and for a missing or different
// formato, even when formato has the wrong type.
const std::string NonProgetto = "Il file non è un progetto Brelvano: manca «\"formato\": \"brelvano\"».";

INSTANTIATE_TEST_SUITE_P(
    NonJson, Rifiuti,
    testing::Values(
        Rifiuto{"empty", "", NonJson(1, 1)},
        Rifiuto{"bad_literal_on_line_two", "{\n  \"formato\": tru\n}", NonJson(2, 17)},
        Rifiuto{"column_counts_characters", "{\"\xC3\xA8\": x}", NonJson(1, 7)},
        Rifiuto{"invalid_utf8_in_a_string", "{\n\"Rs\": \"5\xFF\"}", NonJson(2, 9)},
        Rifiuto{"number_beyond_double", R"({"versione": 1e400})", NonJson(1, 18)},
        Rifiuto{"text_after_the_object", "{} x", NonJson(1, 4)},
        Rifiuto{"cut_short", R"({"formato": "brelvano")", NonJson(1, 23)},
        Rifiuto{"cut_short_after_a_newline", Valido.substr(0, 39) + "\n", NonJson(2, 1)},
        Rifiuto{"trailing_comma", Con(R"("C": "0"})", R"("C": "0",})"), NonJson(1, 137)},
        Rifiuto{"comment", "// progetto\n" + Valido, NonJson(1, 1)},
        Rifiuto{"unclosed_deep_nesting", std::string(1000000, '['), NonJson(1, 1000001)}),
    [](const testing::TestParamInfo<Rifiuto>& info) { return std::string(info.param.nome); });

// The value is matched exactly, capitals included, and must sit at the top level: the same pair
// one object deeper does not count.
INSTANTIATE_TEST_SUITE_P(
    NonProgetto, Rifiuti,
    testing::Values(Rifiuto{"array", "[]", NonProgetto}, Rifiuto{"string", "\"brelvano\"", NonProgetto},
                    Rifiuto{"null", "null", NonProgetto}, Rifiuto{"empty_object", "{}", NonProgetto},
                    Rifiuto{"no_format", Con(R"("formato": "brelvano", )", ""), NonProgetto},
                    Rifiuto{"other_format", Con(R"("brelvano")", R"("qucs")"), NonProgetto},
                    Rifiuto{"format_in_capitals", Con(R"("brelvano")", R"("Brelvano")"), NonProgetto},
                    Rifiuto{"format_a_number", Con(R"("brelvano")", "1"), NonProgetto},
                    Rifiuto{"format_in_an_array", Con(R"("brelvano")", R"(["brelvano"])"), NonProgetto},
                    Rifiuto{"format_nested_deeper",
                            Con(R"("formato": "brelvano", )", R"("x": {"formato": "brelvano"}, )"), NonProgetto}),
    [](const testing::TestParamInfo<Rifiuto>& info) { return std::string(info.param.nome); });

// The version is judged before the other keys: with version 7 and campi renamed, the sentence is
// about the version, since a newer format may well have other keys. 18446744073709551615 is 2^64 -
// 1 and is quoted exactly; one more is no longer taken as an integer. 1.0 is refused although its
// value is whole.
INSTANTIATE_TEST_SUITE_P(
    Versione, Rifiuti,
    testing::Values(
        Rifiuto{"missing", Con(R"("versione": 1, )", ""), "Manca la chiave «versione»."},
        Rifiuto{"newer", Con(R"("versione": 1)", R"("versione": 2)"),
                "Il progetto è della versione 2 del formato, più recente della 1 che questo Brelvano sa leggere."},
        Rifiuto{"newer_before_a_missing_key", Con(R"("versione": 1, "campi")", R"("versione": 7, "campo")"),
                "Il progetto è della versione 7 del formato, più recente della 1 che questo Brelvano sa leggere."},
        Rifiuto{"largest_integer", Con(R"("versione": 1)", R"("versione": 18446744073709551615)"),
                "Il progetto è della versione 18446744073709551615 del formato, più recente della 1 che questo "
                "Brelvano sa leggere."},
        Rifiuto{"zero", Con(R"("versione": 1)", R"("versione": 0)"),
                "La chiave «versione» vale 0, ma le versioni del formato partono da 1."},
        Rifiuto{"negative", Con(R"("versione": 1)", R"("versione": -3)"),
                "La chiave «versione» vale -3, ma le versioni del formato partono da 1."},
        Rifiuto{"text", Con(R"("versione": 1)", R"("versione": "1")"),
                "La chiave «versione» deve essere un numero intero."},
        Rifiuto{"with_a_decimal_point", Con(R"("versione": 1)", R"("versione": 1.0)"),
                "La chiave «versione» deve essere un numero intero."},
        Rifiuto{"beyond_the_integers", Con(R"("versione": 1)", R"("versione": 18446744073709551616)"),
                "La chiave «versione» deve essere un numero intero."},
        Rifiuto{"boolean", Con(R"("versione": 1)", R"("versione": true)"),
                "La chiave «versione» deve essere un numero intero."}),
    [](const testing::TestParamInfo<Rifiuto>& info) { return std::string(info.param.nome); });

// The sentence gives the full path of the repeated key. The second campi is empty and the second
// formato has another value, yet the repetition is what gets reported, not the missing fields or
// the wrong format.
INSTANTIATE_TEST_SUITE_P(
    Doppie, Rifiuti,
    testing::Values(Rifiuto{"fields", Con(R"("analisi")", R"("campi": {}, "analisi")"),
                            "La chiave «campi» compare più di una volta."},
                    Rifiuto{"one_field", Con(R"("Ri": "2.71")", R"("Ri": "2.71", "Ri": "3")"),
                            "La chiave «campi.Ri» compare più di una volta."},
                    Rifiuto{"format", Con(R"("versione": 1)", R"("versione": 1, "formato": "altro")"),
                            "La chiave «formato» compare più di una volta."},
                    Rifiuto{"file_name", Con(R"("testo": "y")", R"("testo": "y", "nome": "z")"),
                            "La chiave «file.misura.nome» compare più di una volta."}),
    [](const testing::TestParamInfo<Rifiuto>& info) { return std::string(info.param.nome); });

// All seven fields are required, though each may be an empty text. Patterns that remove a field
// take one comma with it, the one before for C and the one after for the others, so the text stays
// valid JSON and the missing key is the sole error.
INSTANTIATE_TEST_SUITE_P(
    Campi, Rifiuti,
    testing::Values(
        Rifiuto{"missing", Con(CampiValidi + ", ", ""), "Manca la chiave «campi»."},
        Rifiuto{"a_text", Con(CampiValidi, R"("campi": "50")"), "La chiave «campi» deve essere un oggetto."},
        Rifiuto{"an_array", Con(CampiValidi, R"("campi": [{"Rs": "50"}])"), "La chiave «campi» deve essere un oggetto."},
        Rifiuto{"no_Rs", Con(R"("Rs": "50", )", ""), "Manca la chiave «campi.Rs»."},
        Rifiuto{"no_Lpar", Con(R"("Lpar": "6", )", ""), "Manca la chiave «campi.Lpar»."},
        Rifiuto{"no_C", Con(R"(, "C": "0")", ""), "Manca la chiave «campi.C»."},
        Rifiuto{"Xi_a_number", Con(R"("Xi": "5.9")", R"("Xi": 5.9)"), "La chiave «campi.Xi» deve essere un testo."},
        Rifiuto{"f_null", Con(R"("f": "470")", R"("f": null)"), "La chiave «campi.f» deve essere un testo."},
        Rifiuto{"L1_an_object", Con(R"("L1": "4.58")", R"("L1": {"valore": "4.58"})"),
                "La chiave «campi.L1» deve essere un testo."}),
    [](const testing::TestParamInfo<Rifiuto>& info) { return std::string(info.param.nome); });

// These fields may be left out, but null does not count as left out: a key that is there must hold
// a text.
INSTANTIATE_TEST_SUITE_P(
    Analisi, Rifiuti,
    testing::Values(Rifiuto{"a_text", Con(R"({"fmin": "352.5", "potenza": "1"})", R"("352.5")"),
                            "La chiave «analisi» deve essere un oggetto."},
                    Rifiuto{"fmin_a_number", Con(R"("fmin": "352.5")", R"("fmin": 352.5)"),
                            "La chiave «analisi.fmin» deve essere un testo."},
                    Rifiuto{"power_a_boolean", Con(R"("potenza": "1")", R"("potenza": true)"),
                            "La chiave «analisi.potenza» deve essere un testo."},
                    Rifiuto{"qtrimmer_null", Con(R"("potenza": "1")", R"("potenza": "1", "qtrimmer": null)"),
                            "La chiave «analisi.qtrimmer» deve essere un testo."}),
    [](const testing::TestParamInfo<Rifiuto>& info) { return std::string(info.param.nome); });

// In an_array the old object is renamed vecchio, an unknown key that is skipped, so the braces
// still match and the array is the one thing wrong. Either file may be missing, but one that is
// there needs both nome and testo.
INSTANTIATE_TEST_SUITE_P(
    File, Rifiuti,
    testing::Values(
        Rifiuto{"an_array", Con(R"("file": {)", R"("file": [], "vecchio": {)"),
                "La chiave «file» deve essere un oggetto."},
        Rifiuto{"transistor_a_text", Con(R"({"nome": "q1.s2p", "testo": "x"})", R"("q1.s2p")"),
                "La chiave «file.transistor» deve essere un oggetto."},
        Rifiuto{"no_name", Con(R"("nome": "rete.s1p", )", ""), "Manca la chiave «file.misura.nome»."},
        Rifiuto{"no_text", Con(R"(, "testo": "y")", ""), "Manca la chiave «file.misura.testo»."},
        Rifiuto{"name_null", Con(R"("nome": "q1.s2p")", R"("nome": null)"),
                "La chiave «file.transistor.nome» deve essere un testo."},
        Rifiuto{"text_a_number", Con(R"("testo": "x")", R"("testo": 12)"),
                "La chiave «file.transistor.testo» deve essere un testo."}),
    [](const testing::TestParamInfo<Rifiuto>& info) { return std::string(info.param.nome); });

// 67,108,864 bytes, the largest size still read.
constexpr std::size_t SessantaquattroMB = 64 * 1024 * 1024;

// At the limit the text is read: the parser stops at its first byte.
// The impedance chosen for the transistor's file, as other tools write it.
TEST(LeggiProgetto, TakesTheTransistorsImpedanceChosen)
{
    for (const auto& [valore, scelta] : {std::pair{"uscita", file_progetto::ZiScelta::UscitaChiusa},
                                         std::pair{"simultaneo", file_progetto::ZiScelta::AdattamentoSimultaneo}}) {
        // The first piece is wrapped in std::string so that + joins texts; the key goes into the
        // transistor's object, right after its testo.
        const auto letto = Leggi(Con(R"("testo": "x")", std::string(R"("testo": "x", "impedenza": ")") + valore + "\""));
        ASSERT_TRUE(letto.Letto) << letto.Errore;
        EXPECT_EQ(letto.Letto->File.ZiTransistor, scelta) << valore;
    }
    // Without the key the choice stays unset; no default takes its place.
    EXPECT_FALSE(Leggi(Valido).Letto->File.ZiTransistor.has_value());
}

// Values are case-sensitive, so Uscita is refused. A wrong type and an unknown value have
// different sentences.
INSTANTIATE_TEST_SUITE_P(
    ImpedenzaTransistor, Rifiuti,
    testing::Values(Rifiuto{"unknown_value", Con(R"("testo": "x")", R"("testo": "x", "impedenza": "Uscita")"),
                            "La chiave «file.transistor.impedenza» deve valere «uscita» o «simultaneo»."},
                    Rifiuto{"a_number", Con(R"("testo": "x")", R"("testo": "x", "impedenza": 1)"),
                            "La chiave «file.transistor.impedenza» deve essere un testo."}),
    [](const testing::TestParamInfo<Rifiuto>& info) { return std::string(info.param.nome); });

TEST(LeggiProgetto, ReadsATextOfJustTheLimit)
{
    std::string testo = "x";
    testo.resize(SessantaquattroMB, ' ');
    // An error at the first character shows that the text reached the parser; the size check would
    // have given its own sentence.
    EXPECT_EQ(Leggi(testo).Errore, NonJson(1, 1));
}

TEST(LeggiProgetto, RefusesATextOverTheLimitUnread)
{
    std::string testo = Valido;
    // Spaces after the closing brace leave the JSON valid, so the size is the one reason to refuse
    // it.
    testo.resize(SessantaquattroMB + 1, ' ');
    const auto letto = Leggi(testo);
    EXPECT_FALSE(letto.Letto);
    EXPECT_EQ(letto.Errore, "Il file è troppo grande per un progetto Brelvano: supera i 64 MB.");
}

}  // namespace
