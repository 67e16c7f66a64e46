/*
 * Checks that reading a written project gives back an equal one. The first table puts one awkward
 * text in the text fields and also compares the rewritten bytes; the second drops optional parts
 * and expects them to stay absent. Three further tests hand Leggi JSON written by hand or altered
 * after writing, to pin down escapes, unknown keys, nested paths and deep nesting. In each test
 * Letto is asserted before it is dereferenced, with Errore as the failure message.
 */
#include <gtest/gtest.h>

#include <string>

#include "esempio.h"
#include "progetto/leggi_progetto.h"
#include "progetto/scrivi_progetto.h"

namespace {

using file_progetto::FileIncluso;
using file_progetto::Leggi;
using file_progetto::Progetto;
using file_progetto::Scrivi;

// Every text a field may hold, the same in all of them.
Progetto Ovunque(const std::string& t)
{
    Progetto p;
    p.Campi = {.Rs = t, .Ri = t, .Xi = t, .f = t, .Lpar = t, .L1 = t, .C = t};
    p.Analisi = {.FMin = t,
                 .FMax = t,
                 .Vswr = t,
                 .Dispersione = t,
                 .Tolleranza = t,
                 .QL1 = t,
                 .QC = t,
                 .QTrimmer = t,
                 .Potenza = t};
    // Both optional files are filled, name and content alike. ZiTransistor is left unset here; the
    // Parziale table covers it.
    p.File.Transistor = FileIncluso{t, t};
    p.File.Misura = FileIncluso{t, t};
    return p;
}

struct Testo {
    const char* nome;
    std::string testo;
};

class AndataRitorno : public testing::TestWithParam<Testo> {};

TEST_P(AndataRitorno, GivesBackEveryFieldByteForByte)
{
    const Progetto p = Ovunque(GetParam().testo);
    const std::string scritto = Scrivi(p);
    const auto letto = Leggi(scritto);
    ASSERT_TRUE(letto.Letto) << letto.Errore;
    EXPECT_TRUE(*letto.Letto == p);
    // Writing the project just read must yield the same bytes, so saving an unchanged project
    // again makes no difference.
    EXPECT_EQ(Scrivi(*letto.Letto), scritto);
}

std::string Lungo()
{
    std::string t;
    for (int i = 0; i < 20000; ++i) {
        // Ten bytes a turn, so 200,000 in all; over the 20 places Ovunque fills that is about 4 MB
        // before escaping, well below the 64 MB Leggi accepts.
        t += "4.58\xCE\xA9\"\\\n\t";
    }
    return t;
}

// The NUL case gives the length 3 explicitly, since construction from a bare literal would stop at
// the NUL, and splits the literal because \05 would be one octal escape. The last argument turns
// nome into the test's name, so names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Testi, AndataRitorno,
    testing::Values(Testo{"empty", ""}, Testo{"number", "2.71"}, Testo{"decimal_comma", "2,71"},
                    Testo{"faulty", "4.5.8E"}, Testo{"letters", "abc"}, Testo{"spaces", "  470 "},
                    Testo{"minus_and_exponent", "-1E-300"}, Testo{"json_special", "\"{}[]:,\\/"},
                    Testo{"control_characters", "a\nb\r\tc\x01\x1F\x7F"},
                    Testo{"nul_inside", std::string("4\0" "5", 3)},
                    Testo{"non_ascii", "\xC3\xA8 \xCE\xA9 \xC2\xB5H \xE4\xB8\xAD \xF0\x9F\x98\x80"},
                    Testo{"line_separator", "\xE2\x80\xA8"}, Testo{"replacement_character", "\xEF\xBF\xBD"},
                    Testo{"long", Lungo()}),
    [](const testing::TestParamInfo<Testo>& info) { return std::string(info.param.nome); });

struct Parziale {
    const char* nome;
    Progetto progetto;
};

class AssentiRestanoAssenti : public testing::TestWithParam<Parziale> {};

TEST_P(AssentiRestanoAssenti, AfterARoundTrip)
{
    const Progetto& p = GetParam().progetto;
    const auto letto = Leggi(Scrivi(p));
    ASSERT_TRUE(letto.Letto) << letto.Errore;
    EXPECT_TRUE(*letto.Letto == p);
}

// Applies modifica to a fresh copy of the full example. The parameter is a plain function pointer,
// so the lambdas passed in must capture nothing.
Progetto Con(void (*modifica)(Progetto&))
{
    Progetto p = esempio::Completo();
    modifica(p);
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Progetti, AssentiRestanoAssenti,
    testing::Values(Parziale{"full", esempio::Completo()},
                    Parziale{"no_analysis_fields", Con([](Progetto& p) { p.Analisi = {}; })},
                    Parziale{"band_follows_f", Con([](Progetto& p) {
                                 // Both limits go while the other seven fields stay, so a reader
                                 // that filled in absent ones would be caught.
                                 p.Analisi.FMin.reset();
                                 p.Analisi.FMax.reset();
                             })},
                    Parziale{"only_power", Con([](Progetto& p) { p.Analisi = {}; p.Analisi.Potenza = "1"; })},
                    Parziale{"no_files", Con([](Progetto& p) { p.File = {}; })},
                    Parziale{"only_measurement", Con([](Progetto& p) { p.File.Transistor.reset(); })},
                    Parziale{"only_transistor", Con([](Progetto& p) { p.File.Misura.reset(); })},
                    Parziale{"transistor_output_closed", Con([](Progetto& p) {
                                 // Completo leaves this choice unset, so this case and the next
                                 // are the ones that carry it through the file.
                                 p.File.ZiTransistor = file_progetto::ZiScelta::UscitaChiusa;
                             })},
                    Parziale{"transistor_simultaneous_match", Con([](Progetto& p) {
                                 p.File.ZiTransistor = file_progetto::ZiScelta::AdattamentoSimultaneo;
                             })},
                    Parziale{"nothing_but_form1", Progetto{}}),
    [](const testing::TestParamInfo<Parziale>& info) { return std::string(info.param.nome); });

// Written by another tool: one line, escapes, keys this version does not
// know at every level, a byte order mark.
TEST(LeggiProgetto, TakesATextWrittenElsewhereExactly)
{
    const std::string testo =
        "\xEF\xBB\xBF"
        R"({"nuovo": {"a": [1, {"b": null}], "c": "d"}, "campi": {"Rs": "5\u00e90", "Ri": "", "Xi": "-5.9 ",)"
        R"( "f": "4\"7\\0", "Lpar": "6\/", "L1": "\ud83d\ude00", "C": "0\n", "unita": "MHz"}, "versione": 1,)"
        R"( "formato": "brelvano", "analisi": {"fmax": "", "grafico": true, "qc": "\u0000"},)"
        R"( "file": {"misura": {"nome": "r.s1p", "testo": "# MHz S RI R 50\r\n", "data": 2024}, "altro": {}}})";
    const auto letto = Leggi(testo);
    ASSERT_TRUE(letto.Letto) << letto.Errore;
    Progetto atteso;
    // The literal is split so that the hex escape ends at A9; joined, the 0 would be taken as a
    // third hex digit.
    atteso.Campi = {.Rs = "5\xC3\xA9" "0",
                    .Ri = "",
                    .Xi = "-5.9 ",
                    .f = "4\"7\\0",
                    .Lpar = "6/",
                    .L1 = "\xF0\x9F\x98\x80",
                    .C = "0\n"};
    // An empty text is a present value, distinct from an absent field.
    atteso.Analisi.FMax = "";
    // Built by count, because a "\0" literal would give an empty string.
    atteso.Analisi.QC = std::string(1, '\0');
    atteso.File.Misura = FileIncluso{"r.s1p", "# MHz S RI R 50\r\n"};
    EXPECT_TRUE(*letto.Letto == atteso);

    const auto riletto = Leggi(Scrivi(*letto.Letto));
    ASSERT_TRUE(riletto.Letto) << riletto.Errore;
    EXPECT_TRUE(*riletto.Letto == atteso);
}

// A dot in a key must not pass it off as a key one level down.
TEST(LeggiProgetto, ADottedKeyIsNotANestedOne)
{
    // Were paths joined with dots, the first key would clash with the real campi.Rs or replace its
    // 7, and analisi.fmin would fill FMin.
    const auto letto = Leggi(R"({"formato": "brelvano", "versione": 1, "campi.Rs": "50", "analisi.fmin": "1",
        "campi": {"Ri": "2.71", "Xi": "5.9", "f": "470", "Lpar": "6", "L1": "4.58", "C": "0", "Rs": "7"}})");
    ASSERT_TRUE(letto.Letto) << letto.Errore;
    EXPECT_EQ(letto.Letto->Campi.Rs, "7");
    EXPECT_TRUE(letto.Letto->Analisi == file_progetto::CampiAnalisi{});
    EXPECT_TRUE(letto.Letto->File == file_progetto::FileInclusi{});
}

// Skipped as it is read: the nesting costs no memory and no stack.
TEST(LeggiProgetto, TakesAnUnknownKeyNestedAMillionDeep)
{
    std::string testo = Scrivi(esempio::Completo());
    const std::size_t profondita = 1000000;
    const std::string annidato = std::string(profondita, '[') + "{\"a\": 1}" + std::string(profondita, ']');
    // Position 1 is just after the opening brace, so the unknown key comes before the others. It
    // adds about 2 MB, far below the size limit.
    testo.insert(1, "\"annidato\": " + annidato + ",");
    const auto letto = Leggi(testo);
    ASSERT_TRUE(letto.Letto) << letto.Errore;
    EXPECT_TRUE(*letto.Letto == esempio::Completo());
}

}  // namespace
