#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <string_view>

#include "../analysis/oracolo.h"
#include "../stampa.h"
#include "exports/touchstone.h"
#include "lettura_testo.h"
#include "reti_esempio.h"

namespace {

class TouchstoneEsportato : public testing::TestWithParam<reti_esempio::Esempio> {};

TEST_P(TouchstoneEsportato, HasTheDesignInCommentsThenTheOptionLineThenTheSweep)
{
    const auto& e = GetParam();
    ASSERT_TRUE(e.Risolta);
    const analisi::Rete& r = e.Rete;
    const auto esportato = esportazione::Touchstone(r, e.FMin, e.FMax);
    ASSERT_TRUE(esportato.Testo) << esportato.Errore;
    ASSERT_TRUE(esportato.Testo->ends_with("\n"));
    const auto righe = Dividi(*esportato.Testo, '\n');

    std::size_t i = 0;
    std::string commenti;
    while (i < righe.size() && righe[i].starts_with("!")) {
        commenti += std::string(righe[i]) + "\n";
        ++i;
    }
    for (const std::string& valore :
         {"Rs = " + Numero(r.Rs) + " ohm", "Ri = " + Numero(r.Ri) + " ohm", "Xi = " + Numero(r.Xi) + " ohm",
          "f = " + Numero(r.f) + " MHz", "Lpar = " + Numero(r.Lpar) + " nH", "L1 = " + Numero(r.L1) + " nH",
          "C = " + Numero(r.C) + " pF", "C1 = " + Numero(r.C1) + " pF", "C2 = " + Numero(r.C2) + " pF"}) {
        EXPECT_NE(commenti.find(valore), std::string::npos) << valore << " not in\n" << commenti;
    }
    ASSERT_LT(i, righe.size());
    EXPECT_EQ(righe[i], "# MHz S RI R " + Numero(r.Rs));

    ASSERT_EQ(righe.size() - i - 1, 1001u);
    for (std::size_t k = i + 1; k < righe.size(); ++k) {
        const auto numeri = LeggiNumeri(righe[k]);
        ASSERT_TRUE(numeri && numeri->size() == 3) << righe[k];
        const double f = (*numeri)[0];
        const std::complex<double> s11((*numeri)[1], (*numeri)[2]);
        const auto zin = oracolo::Stadi(r, f).Ingresso;
        EXPECT_LE(std::abs(s11 - (zin - r.Rs) / (zin + r.Rs)), 1E-9) << righe[k];
    }
    EXPECT_EQ(LeggiNumeri(righe[i + 1])->front(), e.FMin);
    EXPECT_EQ(LeggiNumeri(righe.back())->front(), e.FMax);
}

INSTANTIATE_TEST_SUITE_P(Reti, TouchstoneEsportato, testing::ValuesIn(reti_esempio::Esempi()),
                         [](const testing::TestParamInfo<reti_esempio::Esempio>& info) {
                             return std::string(info.param.Nome);
                         });

}  // namespace
