/*
 * Feeds a table of texts to the check of an entry field and looks at what the user would be shown.
 * Each row names the message expected, or nullptr when the text is accepted, and the test compares
 * it with what MessaggiRegistrati recorded and with the flag the check leaves behind. The recorder
 * is created inside the test body, so messages from one row cannot leak into the next.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "fieldtext/controllo_casella_testo.h"
#include "../messaggi_registrati.h"
#include "../stampa.h"

namespace {

constexpr const char* Vuoto = "campo vuoto";
constexpr const char* Estraneo = "carattere estraneo";

struct CasoControllo {
    const char* nome;
    const char* testo;
    const char* messaggio;  // nullptr: accepted, nothing shown
};

void PrintTo(const CasoControllo& caso, std::ostream* os)
{
    *os << caso.nome << ": " << Citato(caso.testo) << " -> " << Citato(caso.messaggio);
}

class Controllo : public testing::TestWithParam<CasoControllo> {};

TEST_P(Controllo, ShowsAtMostOneMessage)
{
    const CasoControllo& caso = GetParam();
    MessaggiRegistrati messaggi;
    std::int16_t Bandierina = 7;  // must be overwritten either way
    fieldtext::ControlloCasellaTesto(caso.testo, Vuoto, Estraneo, Bandierina, messaggi.Mostra());
    if (caso.messaggio == nullptr) {
        EXPECT_EQ(Bandierina, 0);
        EXPECT_TRUE(messaggi.mostrati.empty());
    } else {
        EXPECT_EQ(Bandierina, 1);
        // Comparing the whole list also fixes the count: "abc" holds three foreign characters and
        // must still produce a single message.
        EXPECT_EQ(messaggi.mostrati, std::vector<std::string>{caso.messaggio});
    }
}

// The accepted rows show that characters are judged, not the shape of a number: "--", "1.2.3" and
// "e" pass. A blank is foreign wherever it stands, and " " alone counts as foreign, not as empty.
INSTANTIATE_TEST_SUITE_P(
    Casi, Controllo,
    testing::Values(CasoControllo{"Empty", "", Vuoto},
                    CasoControllo{"LeadingBlank", " 5", Estraneo},
                    CasoControllo{"LoneBlank", " ", Estraneo},
                    CasoControllo{"TrailingBlank", "5 ", Estraneo},
                    CasoControllo{"DecimalComma", "2,71", Estraneo},
                    CasoControllo{"Letters", "abc", Estraneo},
                    CasoControllo{"NonAscii", "50\xce\xa9", Estraneo},  // "50Ω"
                    CasoControllo{"Number", "2.71", nullptr},
                    CasoControllo{"AllAdmitted", "+-.eE0123456789", nullptr},
                    CasoControllo{"TwoPoints", "1.2.3", nullptr},
                    CasoControllo{"TwoMinusSigns", "--", nullptr},
                    CasoControllo{"LoneE", "e", nullptr},
                    CasoControllo{"EPlus", "E+", nullptr},
                    CasoControllo{"ResultText", "-24.87E-15", nullptr}),
    [](const testing::TestParamInfo<CasoControllo>& info) { return std::string(info.param.nome); });

}  // namespace
