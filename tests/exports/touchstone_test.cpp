/*
 * Checks the text of the Touchstone export for each solved example, once ideal and once with
 * losses. Each test exports, splits the text into lines and lets LeggiTestata part the opening
 * comments from the rest. The design values are looked up in those comments, then
 * ControllaSpazzata takes the option line and the 1001 rows and compares each S11 with one worked
 * out from the oracle's Zin. The two tests differ in the oracle they pass and in whether S11 must
 * stay below 1.
 */
#include <gtest/gtest.h>

#include <complex>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../analysis/oracolo.h"
#include "../analysis/oracolo_perdite.h"
#include "../stampa.h"
#include "exports/touchstone.h"
#include "lettura_testo.h"
#include "reti_esempio.h"

namespace {

class TouchstoneEsportato : public testing::TestWithParam<reti_esempio::Esempio> {};

// The "!" lines that open a file, and the line after them.
struct Testata {
    std::string commenti;
    // Index of the first line that does not start with "!", equal to the number of lines when all
    // of them do.
    std::size_t opzioni;
};
Testata LeggiTestata(const std::vector<std::string_view>& righe)
{
    Testata t{.commenti = {}, .opzioni = 0};
    while (t.opzioni < righe.size() && righe[t.opzioni].starts_with("!")) {
        // The line break is put back so that a value searched for cannot match across two lines.
        t.commenti += std::string(righe[t.opzioni]) + "\n";
        ++t.opzioni;
    }
    return t;
}

// The option line, then one S11 a sweep point from f min to f max, each to
// 1E-9 of Γ for the oracle's Zin there; a passive network's below 1 too.
void ControllaSpazzata(const std::vector<std::string_view>& righe, std::size_t opzioni,
                       const reti_esempio::Esempio& e,
                       const std::function<std::complex<double>(double)>& zinOracolo, bool passiva)
{
    const double rs = e.Rete.Rs;
    // Guards the index below and the subtraction after it, which would wrap round if no line
    // followed the comments. A failed ASSERT leaves only this helper, so the tests call it last.
    ASSERT_LT(opzioni, righe.size());
    EXPECT_EQ(righe[opzioni], "# MHz S RI R " + Numero(rs));
    ASSERT_EQ(righe.size() - opzioni - 1, 1001u);
    for (std::size_t k = opzioni + 1; k < righe.size(); ++k) {
        const auto numeri = LeggiNumeri(righe[k]);
        ASSERT_TRUE(numeri && numeri->size() == 3) << righe[k];
        const double f = (*numeri)[0];
        const std::complex<double> s11((*numeri)[1], (*numeri)[2]);
        const std::complex<double> zin = zinOracolo(f);
        // The oracle is asked at the frequency read from the row, and the limit is on the absolute
        // difference. With Rs = 50, a Zin of 100 ohm must give 1/3 and a Zin of 50 ohm must give
        // 0.
        EXPECT_LE(std::abs(s11 - (zin - rs) / (zin + rs)), 1E-9) << righe[k];
        if (passiva) {
            EXPECT_LT(std::abs(s11), 1) << righe[k];
        }
    }
    // The ends must be exactly the band asked for, without tolerance. Both rows were parsed in the
    // loop above, so the results can be used unchecked.
    EXPECT_EQ(LeggiNumeri(righe[opzioni + 1])->front(), e.FMin);
    EXPECT_EQ(LeggiNumeri(righe.back())->front(), e.FMax);
}

TEST_P(TouchstoneEsportato, HasTheDesignInCommentsThenTheOptionLineThenTheSweep)
{
    const auto& e = GetParam();
    ASSERT_TRUE(e.Risolta);
    const analisi::Rete& r = e.Rete;
    const auto esportato = esportazione::Touchstone(r, e.FMin, e.FMax);
    ASSERT_TRUE(esportato.Testo) << esportato.Errore;
    ASSERT_TRUE(esportato.Testo->ends_with("\n"));
    const auto righe = Dividi(*esportato.Testo, '\n');

    const auto [commenti, opzioni] = LeggiTestata(righe);
    for (const std::string& valore :
         {"Rs = " + Numero(r.Rs) + " ohm", "Ri = " + Numero(r.Ri) + " ohm", "Xi = " + Numero(r.Xi) + " ohm",
          "f = " + Numero(r.f) + " MHz", "Lpar = " + Numero(r.Lpar) + " nH", "L1 = " + Numero(r.L1) + " nH",
          "C = " + Numero(r.C) + " pF", "C1 = " + Numero(r.C1) + " pF", "C2 = " + Numero(r.C2) + " pF"}) {
        // The search text holds name, value and unit, so "Rs = 5 ohm" would not be found in "Rs =
        // 50 ohm", nor "C = 0 pF" in "C1 = 0 pF".
        EXPECT_NE(commenti.find(valore), std::string::npos) << valore << " not in\n" << commenti;
    }
    ControllaSpazzata(righe, opzioni, e, [&r](double f) { return oracolo::Stadi(r, f).Ingresso; }, false);
}

TEST_P(TouchstoneEsportato, OfTheLossyNetworkNamesTheQAndTheResistancesAndSweepsItsS11)
{
    const auto& e = GetParam();
    ASSERT_TRUE(e.Risolta);
    const analisi::Rete& r = e.Rete;
    const analisi::Perdite parti{.QL1 = 60, .QC = 300, .QTrimmer = 150};
    const auto esportato = esportazione::TouchstonePerdite(r, parti, e.FMin, e.FMax);
    ASSERT_TRUE(esportato.Testo) << esportato.Errore;
    const auto righe = Dividi(*esportato.Testo, '\n');

    const auto [commenti, opzioni] = LeggiTestata(righe);
    // The same Q values as parti, in the oracle's own type. They appear a third time in the
    // comment text expected below, and the three must change together.
    const oracolo::Q q{.L1 = 60, .C = 300, .Trimmer = 150};
    const oracolo::Resistenze R = oracolo::Resistenza(r, q);
    for (const std::string& valore :
         {"Rs = " + Numero(r.Rs) + " ohm", "C1 = " + Numero(r.C1) + " pF", "C2 = " + Numero(r.C2) + " pF",
          std::string("Q L1 = 60, Q C = 300, Q trimmer = 150"), std::string("con le perdite")}) {
        EXPECT_NE(commenti.find(valore), std::string::npos) << valore << " not in\n" << commenti;
    }
    // The resistances, each read back from the comment that names it.
    for (const auto& [nome, atteso] : {std::pair{" L1 ", R.L1}, std::pair{" C ", R.C}, std::pair{" C1 ", R.C1},
                                      std::pair{" C2 ", R.C2}}) {
        const auto riga = commenti.find("Resistenze di perdita");
        ASSERT_NE(riga, std::string::npos) << commenti;
        // The spaces in the name keep " C " from matching " C1 ", and starting at riga skips the
        // design values, where C is also named.
        const auto dove = commenti.find(nome, riga);
        ASSERT_NE(dove, std::string::npos) << nome;
        const auto fine = commenti.find(" ohm", dove);
        // Takes what lies between the name and the unit. In " L1 0.22 ohm" the name fills 4
        // characters and " ohm" starts at 8, which leaves the 4 of "0.22".
        const auto letto = LeggiNumero(std::string_view(commenti).substr(dove + std::string_view(nome).size(),
                                                                         fine - dove - std::string_view(nome).size()));
        ASSERT_TRUE(letto) << nome;
        // The tolerance is relative, so an expected resistance of 0 must be read back as exactly
        // 0.
        EXPECT_NEAR(*letto, atteso, 1E-9 * atteso) << nome;
    }
    // Passive and lossy: some power is always taken in.
    ControllaSpazzata(righe, opzioni, e, [&](double f) { return oracolo::Risolvi(r, q, f, 1).Ingresso; }, true);
}

INSTANTIATE_TEST_SUITE_P(Reti, TouchstoneEsportato, testing::ValuesIn(reti_esempio::Esempi()),
                         [](const testing::TestParamInfo<reti_esempio::Esempio>& info) {
                             return std::string(info.param.Nome);
                         });

}  // namespace
