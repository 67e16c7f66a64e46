// Every message box text of Form1, brought up by what calls for it and read
// against the words typed from the requirement.
#include <ostream>
#include <string>
#include <vector>

#include "../frasi_form1.h"
#include "../stampa.h"
#include "finestra.h"

namespace {

// One message and the way to bring it up: write testo into campo, press pulsante, expect atteso.
// atteso only refers to its characters, so the phrase it is given must outlive the tests.
struct CasoMessaggio {
    const char* nome;
    const char* campo;  // written before the press; nullptr for none
    const char* testo;
    const char* pulsante;
    std::string_view atteso;
};

void PrintTo(const CasoMessaggio& c, std::ostream* os)
{
    *os << c.nome << ": " << (c.campo != nullptr ? c.campo : "no field") << " holding " << Citato(c.testo)
        << ", then " << c.pulsante;
}

class Messaggio : public Finestra, public testing::WithParamInterface<CasoMessaggio> {};

TEST_P(Messaggio, ReadsWordForWordAsPromised)
{
    const CasoMessaggio& c = GetParam();
    if (c.campo != nullptr) {
        Scrivi(c.campo, QString::fromUtf8(c.testo));
    }
    Clic(c.pulsante);
    // The whole list is compared, so the press must bring up exactly one message; a second box, or
    // none, fails just like a wrong word.
    EXPECT_EQ(Mostrati(), std::vector<std::string>{std::string(c.atteso)});
}

using namespace frasi_form1;

// Each row changes at most one field and leaves the others at their starting values, so the
// message can be traced to that field. The foreign texts include decimal commas, units after the
// number and a letter before it. A frequency of 0 is neither empty nor foreign: it is expected to
// bring up the out-of-range message instead.
INSTANTIATE_TEST_SUITE_P(
    Tutti, Messaggio,
    testing::Values(CasoMessaggio{"RsEmpty", "Text1", "", "Command2", Rs.vuoto},
                    CasoMessaggio{"RsForeign", "Text1", "50 ohm", "Command2", Rs.estraneo},
                    CasoMessaggio{"RiEmpty", "Text2", "", "Command2", Ri.vuoto},
                    CasoMessaggio{"RiForeign", "Text2", "2,71", "Command2", Ri.estraneo},
                    CasoMessaggio{"XiEmpty", "Text5", "", "Command2", Xi.vuoto},
                    CasoMessaggio{"XiForeign", "Text5", "j5.9", "Command2", Xi.estraneo},
                    CasoMessaggio{"CEmpty", "Text3", "", "Command2", C.vuoto},
                    CasoMessaggio{"CForeign", "Text3", "0pF", "Command2", C.estraneo},
                    CasoMessaggio{"LparEmpty", "Text6", "", "Command2", Lpar.vuoto},
                    CasoMessaggio{"LparForeign", "Text6", "6n", "Command2", Lpar.estraneo},
                    CasoMessaggio{"FEmpty", "Text9", "", "Command2", F.vuoto},
                    CasoMessaggio{"FForeign", "Text9", "470 MHz", "Command2", F.estraneo},
                    CasoMessaggio{"L1Empty", "Text13", "", "Command2", L1.vuoto},
                    CasoMessaggio{"L1Foreign", "Text13", "4,58", "Command2", L1.estraneo},
                    CasoMessaggio{"SizingAdvice", nullptr, "", "Command1", Avviso},
                    CasoMessaggio{"NoMatch", "Text1", "200", "Command2", NessunAdattamento},
                    CasoMessaggio{"OutOfRange", "Text9", "0", "Command2", FuoriScala}),
    [](const testing::TestParamInfo<CasoMessaggio>& info) { return std::string(info.param.nome); });

}  // namespace
