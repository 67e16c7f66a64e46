#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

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

const analisi::Rete Base = reti_esempio::Esempi()[0].Rete;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinito = std::numeric_limits<double>::infinity();

analisi::Rete Con(double analisi::Rete::*campo, double valore)
{
    analisi::Rete r = Base;
    r.*campo = valore;
    return r;
}

const std::string NonFinita = "La rete non ha tutti i valori finiti: non c'è niente da esportare.";
const std::string Banda = "La banda da esportare deve avere 0 < f min < f max.";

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

const std::pair<const char*, Scrittore> Scrittori[] = {
    {"touchstone", esportazione::Touchstone}, {"csv", esportazione::Csv}, {"netlist", esportazione::Netlist}};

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
    const analisi::Rete enorme = Con(&analisi::Rete::L1, 1E306);
    const std::string frase =
        "A 352.5 MHz l'impedenza d'ingresso della rete non è finita: non c'è niente da esportare.";
    for (const auto& scrivi : {Scrittore(esportazione::Touchstone), Scrittore(esportazione::Csv)}) {
        const Esportazione e = scrivi(enorme, 352.5, 587.5);
        EXPECT_FALSE(e.Testo);
        EXPECT_EQ(e.Errore, frase);
    }
    // The netlist holds values, not results: it is still written.
    EXPECT_TRUE(esportazione::Netlist(enorme, 352.5, 587.5).Testo);
}

TEST(Esportazioni, WriteEveryExampleWithoutAFault)
{
    for (const auto& esempio : reti_esempio::Esempi()) {
        ASSERT_TRUE(esempio.Risolta) << esempio.Nome;
        for (const auto& [nomeScrittore, scrivi] : Scrittori) {
            const Esportazione e = scrivi(esempio.Rete, esempio.FMin, esempio.FMax);
            EXPECT_TRUE(e.Testo) << nomeScrittore << ", " << esempio.Nome;
            EXPECT_EQ(e.Errore, "") << nomeScrittore << ", " << esempio.Nome;
        }
    }
}

}  // namespace
