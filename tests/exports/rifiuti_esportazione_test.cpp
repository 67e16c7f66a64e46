/*
 * Runs six writers, Touchstone, CSV and netlist, each ideal and lossy, over designs and bands they
 * must refuse and over the solved examples they must accept. Lambdas give the writers one
 * signature, so each test is a loop over the same table. A refusal is an empty Testo with an exact
 * sentence in Errore, a success a filled Testo with an empty Errore. The names in the writer table
 * matter: two tests pick the expected outcome by them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "exports/csv.h"
#include "exports/netlist.h"
#include "exports/touchstone.h"
#include "reti_esempio.h"

namespace {

using esportazione::Esportazione;
using Scrittore = std::function<Esportazione(const analisi::Rete&, double, double)>;

struct Difetto {
    const char* nome;
    analisi::Rete rete;
    double fMin, fMax;
    std::string frase;
};

// Must stay above Difetti: Con copies it while that table is initialised, and globals of one file
// are initialised in the order of their definitions.
const analisi::Rete Base = reti_esempio::Esempi()[0].Rete;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinito = std::numeric_limits<double>::infinity();

// Changes one field of a copy of Base through a pointer to member. C1 and C2 are not solved again,
// so the rest stays as in the "defaults" example.
analisi::Rete Con(double analisi::Rete::*campo, double valore)
{
    analisi::Rete r = Base;
    r.*campo = valore;
    return r;
}

const std::string NonFinita = "La rete non ha tutti i valori finiti: non c'è niente da esportare.";
const std::string Banda = "La banda da esportare deve avere 0 < f min < f max.";

// Each entry is wrong in one respect only, so the sentence expected does not depend on the order
// of a writer's checks. NaN as f min matters on its own: it compares false with everything, so a
// test such as f min >= f max would let it through.
const Difetto Difetti[] = {
    {"unsolved_C1", Con(&analisi::Rete::C1, NaN), 352.5, 587.5, NonFinita},
    {"infinite_L1", Con(&analisi::Rete::L1, Infinito), 352.5, 587.5, NonFinita},
    {"no_Rs", Con(&analisi::Rete::Rs, 0), 352.5, 587.5, "Rs deve essere maggiore di 0 per esportare la rete."},
    {"band_upside_down", Base, 587.5, 352.5, Banda},
    {"band_of_one_frequency", Base, 470, 470, Banda},
    {"from_zero", Base, 0, 587.5, Banda},
    {"to_infinity", Base, 352.5, Infinito, Banda},
    {"from_nowhere", Base, NaN, 587.5, Banda},
};

const analisi::Perdite Parti{.QL1 = 100, .QC = 500, .QTrimmer = 300};

const std::string SenzaResistenze = "Le resistenze di perdita dei componenti non vengono finite per questa rete "
                                    "(servono Ri maggiore di 0 e una reattanza finita di ogni parte a f): non c'è "
                                    "niente da esportare.";

const std::pair<const char*, Scrittore> Scrittori[] = {
    {"touchstone", esportazione::Touchstone},
    {"touchstone_lossy",
     [](const analisi::Rete& r, double da, double a) { return esportazione::TouchstonePerdite(r, Parti, da, a); }},
    {"csv", [](const analisi::Rete& r, double da, double a) { return esportazione::Csv(r, da, a, std::nullopt); }},
    {"csv_lossy", [](const analisi::Rete& r, double da, double a) { return esportazione::Csv(r, da, a, Parti); }},
    {"netlist",
     [](const analisi::Rete& r, double da, double a) { return esportazione::Netlist(r, da, a, std::nullopt); }},
    {"netlist_lossy", [](const analisi::Rete& r, double da, double a) { return esportazione::Netlist(r, da, a, Parti); }},
};

TEST(Esportazioni, RefuseADesignThatIsNotWholeWithItsSentence)
{
    for (const auto& [nomeScrittore, scrivi] : Scrittori) {
        for (const Difetto& d : Difetti) {
            const Esportazione e = scrivi(d.rete, d.fMin, d.fMax);
            EXPECT_FALSE(e.Testo) << nomeScrittore << ", " << d.nome;
            EXPECT_EQ(e.Errore, d.frase) << nomeScrittore << ", " << d.nome;
        }
    }
}

// Each value finite, but far beyond any part: the impedance overflows.
TEST(Esportazioni, SweepsRefuseAPointWhereZinIsNotFinite)
{
    // At 352.5 MHz this L1 has a reactance of about 2.2E306 ohm, still a finite double, but its
    // square is not.
    const analisi::Rete enorme = Con(&analisi::Rete::L1, 1E306);
    const std::string frase =
        "A 352.5 MHz l'impedenza d'ingresso della rete non è finita: non c'è niente da esportare.";
    for (const auto& [nome, scrivi] : Scrittori) {
        const Esportazione e = scrivi(enorme, 352.5, 587.5);
        // The netlist holds values, not results: it is still written, but
        // no loss resistance comes out finite for so large a part.
        if (std::string_view(nome) == "netlist") {
            EXPECT_TRUE(e.Testo) << nome << ": " << e.Errore;
            continue;
        }
        if (std::string_view(nome) == "netlist_lossy") {
            EXPECT_EQ(e.Errore, SenzaResistenze);
            continue;
        }
        EXPECT_FALSE(e.Testo) << nome;
        // The lossy sweeps too must give this sentence here, not the one about the loss
        // resistances. It names 352.5 MHz because that is where the band starts.
        EXPECT_EQ(e.Errore, frase) << nome;
    }
}

// A transistor of no resistance: the ideal network exports, the lossy one
// has no loss resistances to give, as the engine says.
TEST(Esportazioni, TheLossyOnesRefuseANetworkWithoutLossResistances)
{
    const analisi::Rete senzaRi = Con(&analisi::Rete::Ri, 0);
    for (const auto& [nome, scrivi] : Scrittori) {
        const Esportazione e = scrivi(senzaRi, 352.5, 587.5);
        // The suffix decides what is expected, so a lossy writer added to Scrittori needs a name
        // ending in "_lossy".
        if (std::string_view(nome).ends_with("_lossy")) {
            EXPECT_FALSE(e.Testo) << nome;
            EXPECT_EQ(e.Errore, SenzaResistenze) << nome;
        } else {
            EXPECT_TRUE(e.Testo) << nome << ": " << e.Errore;
        }
    }
}

TEST(Esportazioni, WriteEveryExampleWithoutAFault)
{
    for (const auto& esempio : reti_esempio::Esempi()) {
        // An unsolved example stops the test here, before the writers refuse it for a reason of
        // its own.
        ASSERT_TRUE(esempio.Risolta) << esempio.Nome;
        for (const auto& [nomeScrittore, scrivi] : Scrittori) {
            const Esportazione e = scrivi(esempio.Rete, esempio.FMin, esempio.FMax);
            // Three of the examples have C = 0, and the lossy writers must accept those as well.
            EXPECT_TRUE(e.Testo) << nomeScrittore << ", " << esempio.Nome;
            EXPECT_EQ(e.Errore, "") << nomeScrittore << ", " << esempio.Nome;
        }
    }
}

}  // namespace
