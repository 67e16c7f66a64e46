/*
 * These tests parse the exported SPICE netlist back into elements and directives and compare it
 * with the network it came from. Leggi splits each line into name, nodes, value and the comment
 * above it, and Spice turns a value with its suffix into a number. For each example network, one
 * test checks nodes, values and the sweep without losses; the other compares that netlist with the
 * lossy one, where four parts gain a series resistance. The parsed pieces are views into the
 * exported text, so that text must outlive them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "../analysis/oracolo.h"
#include "../stampa.h"
#include "exports/netlist.h"
#include "lettura_testo.h"
#include "reti_esempio.h"

namespace {

struct Elemento {
    std::vector<std::string_view> Nodi;
    std::string_view Valore;
    std::string_view Commento;  // the line above
};

// A value as SPICE reads it, for the suffixes the netlist uses.
double Spice(std::string_view testo)
{
    // The suffix is cut off and its scale applied: "47p" is read as 47 * 1E-12. Text that is not a
    // number becomes NaN, which fails whichever comparison it enters.
    const std::pair<std::string_view, double> suffissi[] = {{"Meg", 1E6}, {"n", 1E-9}, {"p", 1E-12}};
    for (const auto& [suffisso, scala] : suffissi) {
        if (testo.ends_with(suffisso)) {
            return LeggiNumero(testo.substr(0, testo.size() - suffisso.size())).value_or(NAN) * scala;
        }
    }
    return LeggiNumero(testo).value_or(NAN);
}

// SPICE ignores case, so names and directives are compared in lower case. The lambda takes
// unsigned char because tolower is undefined for negative values other than EOF.
std::string Minuscolo(std::string_view testo)
{
    std::string m(testo);
    std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return m;
}

// Each element by its name in lower case, and the directives; every element
// must have its comment on the line above.
struct Letta {
    std::map<std::string, Elemento> Elementi;
    std::vector<std::string> Direttive;
};

// Sorts the lines into elements and directives. Comment lines are passed over here but looked at
// again through the element that follows them; a malformed line fails the test without stopping
// the reading.
Letta Leggi(const std::vector<std::string_view>& righe)
{
    Letta l;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const std::string_view riga = righe[i];
        if (riga.starts_with("*")) {
            continue;
        }
        if (riga.starts_with(".")) {
            l.Direttive.push_back(Minuscolo(riga));
            continue;
        }
        auto parole = Dividi(riga, ' ');
        // An element needs at least a name, two nodes and a value, and the first line has none
        // above it to hold a comment.
        if (parole.size() < 4 || i == 0) {
            ADD_FAILURE() << "not an element: " << riga;
            continue;
        }
        EXPECT_TRUE(righe[i - 1].starts_with("* ")) << riga << " has no comment";
        const std::string nome = Minuscolo(parole[0]);
        // Checked before the assignment, which would silently replace an earlier element; names
        // differing only in case are the same to SPICE.
        EXPECT_FALSE(l.Elementi.contains(nome)) << nome;
        // The value is the last word, whatever stands before it: "VS sorgente 0 DC 0 AC 1" gives
        // 1.
        l.Elementi[nome] = {{parole[1], parole[2]}, parole.back(), righe[i - 1]};
    }
    return l;
}

class NetlistEsportata : public testing::TestWithParam<reti_esempio::Esempio> {};

TEST_P(NetlistEsportata, IsTheNetworkAsBuiltWithACommentOnEachPart)
{
    const auto& e = GetParam();
    ASSERT_TRUE(e.Risolta);
    const analisi::Rete& r = e.Rete;
    const auto esportata = esportazione::Netlist(r, e.FMin, e.FMax, std::nullopt);
    ASSERT_TRUE(esportata.Testo) << esportata.Errore;
    ASSERT_TRUE(esportata.Testo->ends_with("\n"));
    const auto righe = Dividi(*esportata.Testo, '\n');
    ASSERT_FALSE(righe.empty());
    EXPECT_TRUE(righe[0].starts_with("*")) << "the title line must read as a comment too";
    EXPECT_EQ(righe.back(), ".end");

    // Not const, because the lookups below use the map's operator[], which could insert; contains
    // is asserted before those for parts.
    auto [elementi, direttive] = Leggi(righe);
    EXPECT_EQ(direttive, (std::vector<std::string>{".ac lin 1001 " + Minuscolo(Numero(e.FMin)) + "meg " +
                                                   Minuscolo(Numero(e.FMax)) + "meg",
                                                   ".end"}));

    ASSERT_TRUE(elementi.contains("vs"));
    EXPECT_EQ(elementi["vs"].Nodi, (std::vector<std::string_view>{"sorgente", "0"}));
    // The whole line is searched for because Leggi keeps only the nodes and the last word, so a
    // changed DC value or a lost AC would escape it.
    EXPECT_NE(esportata.Testo->find("VS sorgente 0 DC 0 AC 1\n"), std::string::npos);
    ASSERT_TRUE(elementi.contains("rs"));
    EXPECT_EQ(elementi["rs"].Nodi, (std::vector<std::string_view>{"sorgente", "ingresso"}));
    EXPECT_EQ(Spice(elementi["rs"].Valore), r.Rs);

    // The parts the engine holds, to the last digit in SPICE's units.
    const std::pair<const char*, double> parti[] = {{"c1", r.C1 * 1E-12}, {"c2", r.C2 * 1E-12},
                                                    {"l1", r.L1 * 1E-9},  {"lpar1", r.Lpar * 1E-9},
                                                    {"lpar2", r.Lpar * 1E-9}, {"ri", r.Ri}};
    for (const auto& [nome, valore] : parti) {
        ASSERT_TRUE(elementi.contains(nome)) << nome;
        // Equality can be exact because both sides multiply the same figure by the same scale,
        // provided the netlist writes all its digits.
        EXPECT_EQ(Spice(elementi[nome].Valore), valore) << nome;
    }
    ASSERT_TRUE(elementi.contains("c"));
    // A C of 0 is expected in the netlist as 0.00001 pF, so the element is there in either case
    // and the count below does not change.
    EXPECT_EQ(Spice(elementi["c"].Valore), (r.C == 0 ? 0.00001 : r.C) * 1E-12);

    // Xi as a fixed part that has Xi at f.
    const double w = oracolo::Omega(r.f);
    if (r.Xi > 0) {
        ASSERT_TRUE(elementi.contains("lxi"));
        // An inductor has X = wL, so a positive Xi must come back from the written inductance at
        // f; at other frequencies the reactance differs.
        EXPECT_NEAR(w * Spice(elementi["lxi"].Valore), r.Xi, 1E-12 * r.Xi);
        EXPECT_NE(elementi["lxi"].Commento.find("induttanza"), std::string_view::npos);
    } else if (r.Xi < 0) {
        ASSERT_TRUE(elementi.contains("cxi"));
        // A capacitor has X = -1 / (wC). Xi is negative here, so the minus sign makes the
        // tolerance positive.
        EXPECT_NEAR(-1 / (w * Spice(elementi["cxi"].Valore)), r.Xi, -1E-12 * r.Xi);
        EXPECT_NE(elementi["cxi"].Commento.find("condensatore"), std::string_view::npos);
    } else {
        EXPECT_FALSE(elementi.contains("lxi") || elementi.contains("cxi"));
        // Without a reactance nothing stands between Ri and ground, so its second node is 0.
        EXPECT_EQ(elementi["ri"].Nodi[1], "0");
    }
    // Nine are VS, RS, C1, C2, L1, the two Lpar, Ri and C; a reactance adds the tenth. The count
    // catches any element not looked up above.
    EXPECT_EQ(elementi.size(), r.Xi == 0 ? 9u : 10u);
}

// With the losses: each of C1, C2, L1 and C in series with its own loss
// resistance, |X| / Q at f, and nothing else changed.
TEST_P(NetlistEsportata, WithTheLossesPutsEachPartsResistanceInSeriesWithIt)
{
    const auto& e = GetParam();
    ASSERT_TRUE(e.Risolta);
    const analisi::Rete& r = e.Rete;
    const analisi::Perdite parti{.QL1 = 60, .QC = 300, .QTrimmer = 150};
    const auto ideale = esportazione::Netlist(r, e.FMin, e.FMax, std::nullopt);
    const auto esportata = esportazione::Netlist(r, e.FMin, e.FMax, parti);
    ASSERT_TRUE(ideale.Testo && esportata.Testo) << esportata.Errore;
    const Letta senza = Leggi(Dividi(*ideale.Testo, '\n'));
    const Letta con = Leggi(Dividi(*esportata.Testo, '\n'));
    EXPECT_EQ(con.Direttive, senza.Direttive);
    // One resistance more for each of C1, C2, L1 and C.
    EXPECT_EQ(con.Elementi.size(), senza.Elementi.size() + 4);

    const double w = oracolo::Omega(r.f);
    const double c = r.C == 0 ? 0.00001 : r.C;
    struct Attesa {
        const char* parte;
        const char* q;
        double resistenza;
    };
    // The expected values are worked out here from |X| / Q: a reactance of 30 ohm with a Q of 150
    // gives 0.2 ohm. C1 and C2 share the trimmer's Q, while L1 and C have their own.
    for (const Attesa& a : {Attesa{"c1", "Q trimmer = 150", 1 / (w * r.C1 * 1E-12 * 150)},
                            Attesa{"c2", "Q trimmer = 150", 1 / (w * r.C2 * 1E-12 * 150)},
                            Attesa{"l1", "Q L1 = 60", w * r.L1 * 1E-9 / 60},
                            Attesa{"c", "Q C = 300", 1 / (w * c * 1E-12 * 300)}}) {
        // The resistance is named after its part: "c1" gives "rc1", and "c" gives "rc".
        const std::string nome = std::string("r") + a.parte;
        ASSERT_TRUE(con.Elementi.contains(nome)) << nome;
        const Elemento& resistenza = con.Elementi.at(nome);
        const Elemento& parte = con.Elementi.at(a.parte);
        const Elemento& prima = senza.Elementi.at(a.parte);
        EXPECT_NEAR(Spice(resistenza.Valore), a.resistenza, 1E-9 * a.resistenza) << nome;
        EXPECT_EQ(parte.Valore, prima.Valore) << a.parte;
        // In series: from the part's own node on to where the part went alone.
        EXPECT_EQ(parte.Nodi[0], prima.Nodi[0]) << a.parte;
        EXPECT_EQ(resistenza.Nodi[0], parte.Nodi[1]) << nome;
        EXPECT_EQ(resistenza.Nodi[1], prima.Nodi[1]) << nome;
        EXPECT_NE(resistenza.Commento.find(a.q), std::string_view::npos) << resistenza.Commento;
        EXPECT_NE(resistenza.Commento.find("perdita"), std::string_view::npos) << resistenza.Commento;
    }
    // The node between a part and its resistance joins nothing else.
    for (const char* parte : {"c1", "c2", "l1", "c"}) {
        const std::string_view nodo = con.Elementi.at(parte).Nodi[1];
        int quanti = 0;
        for (const auto& [nome, elemento] : con.Elementi) {
            quanti += static_cast<int>(std::count(elemento.Nodi.begin(), elemento.Nodi.end(), nodo));
        }
        // Two ends meet there, the part's and its resistance's. A third would put another branch
        // across one of them, and they would no longer be in series.
        EXPECT_EQ(quanti, 2) << nodo;
    }
}

INSTANTIATE_TEST_SUITE_P(Reti, NetlistEsportata, testing::ValuesIn(reti_esempio::Esempi()),
                         [](const testing::TestParamInfo<reti_esempio::Esempio>& info) {
                             return std::string(info.param.Nome);
                         });

}  // namespace
