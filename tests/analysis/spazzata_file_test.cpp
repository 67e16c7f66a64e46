// A transistor loaded from its maker's file: the sweep and the band follow
// the file's Zi, stop where its data stop, and say which band side ran out.
#include <gtest/gtest.h>

#include <cmath>
#include <charconv>
#include <complex>
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "analysis/analisi_perdite.h"
#include "analysis/analisi_progetto.h"
#include "analysis/banda.h"
#include "oracolo.h"
#include "progetto.h"
#include "touchstone/touchstone.h"

namespace {

using oracolo::Z;

// Three frequencies inside the defaults' sweep, 352.5 to 587.5 MHz.
const char* const Testo = "# MHz S RI R 50\n"
                          "420 -0.90 0.20 0 0 0 0 0 0\n"
                          "470 -0.88 0.23 0 0 0 0 0 0\n"
                          "540 -0.85 0.27 0 0 0 0 0 0\n";

std::shared_ptr<const touchstone::Dati> Leggi(const std::string& testo)
{
    return std::make_shared<const touchstone::Dati>(std::get<touchstone::Dati>(touchstone::Leggi(testo, 2)));
}

// S11 read straight off the text above and interpolated by hand.
Z ZiAttesa(double fx)
{
    const double f[] = {420, 470, 540};
    const Z s[] = {{-0.90, 0.20}, {-0.88, 0.23}, {-0.85, 0.27}};
    const int i = fx <= 470 ? 0 : 1;
    const double t = (fx - f[i]) / (f[i + 1] - f[i]);
    const Z s11 = s[i] + t * (s[i + 1] - s[i]);
    return 50.0 * (1.0 + s11) / (1.0 - s11);
}

// The ladder of oracolo::Stadi with the transistor given.
Z IngressoAtteso(const analisi::Rete& r, Z zt, double fx)
{
    const double C = r.C == 0 ? 1E-5 : r.C;
    const Z z1 = oracolo::Parallelo(zt, oracolo::Condensatore(C, fx));
    const Z z3 = oracolo::Parallelo(z1 + oracolo::Induttanza(r.L1, fx),
                                    oracolo::Condensatore(r.C2, fx) + oracolo::Induttanza(r.Lpar, fx));
    return z3 + oracolo::Condensatore(r.C1, fx) + oracolo::Induttanza(r.Lpar, fx);
}

const analisi::Impostazioni Scelte{
    .FMin = 352.5, .FMax = 587.5, .VswrLimite = 2, .DispersioneTransistor = 20, .TolleranzaLC = 5};

TEST(SpazzataDalFile, FollowsTheFilesZiAndStopsOutsideItsData)
{
    const analisi::Rete rete = progetto::Predefinita();
    const analisi::TransistorDaFile file{Leggi(Testo), analisi::SceltaZi::UscitaChiusaSuR};
    const analisi::AnalisiProgetto a = analisi::AnalizzaProgetto(rete, Scelte, file);
    int dentro = 0;
    for (const analisi::PuntoFrequenza& p : a.Spazzata) {
        if (p.F < 420 || p.F > 540) {
            EXPECT_TRUE(std::isnan(p.Zin.real()) && std::isnan(p.PerditaRitorno) && std::isnan(p.Vswr)) << p.F;
            continue;
        }
        ++dentro;
        const Z atteso = IngressoAtteso(rete, ZiAttesa(p.F), p.F);
        EXPECT_LE(std::abs(p.Zin - atteso), 1E-9 * std::abs(atteso)) << p.F;
        EXPECT_NEAR(p.PerditaRitorno, oracolo::PerditaRitorno(atteso, rete.Rs), 1E-9) << p.F;
    }
    // Steps of 0.235 MHz from 352.5: the 288th (420.18) to the 797th (539.795).
    EXPECT_EQ(dentro, 510);
    // The design's own figures at f keep to the fields.
    EXPECT_EQ(a.StadiF.Ingresso, analisi::AnalizzaProgetto(rete, Scelte).StadiF.Ingresso);
}

std::string Numero(double x)
{
    char testo[32];
    const auto fine = std::to_chars(testo, testo + sizeof testo, x).ptr;
    return {testo, fine};
}

// With every Q at 1E12 the lossy ladder on the file's Zi is the ideal one on
// it, and stops where it stops.
TEST(SpazzataDalFile, TheLossyLadderTakesTheSameZi)
{
    const analisi::Rete rete = progetto::Predefinita();
    const analisi::TransistorDaFile file{Leggi(Testo), analisi::SceltaZi::UscitaChiusaSuR};
    const analisi::AnalisiProgetto a = analisi::AnalizzaProgetto(rete, Scelte, file);
    const auto perdite = analisi::SpazzataConPerdite(rete, {1E12, 1E12, 1E12}, a.Spazzata, file);
    ASSERT_EQ(perdite.size(), a.Spazzata.size());
    for (std::size_t i = 0; i < perdite.size(); ++i) {
        const double f = a.Spazzata[i].F;
        if (f < 420 || f > 540) {
            EXPECT_TRUE(std::isnan(perdite[i].Zin.real()) && std::isnan(perdite[i].PerditaInserzione)) << f;
            continue;
        }
        const Z atteso = IngressoAtteso(rete, ZiAttesa(f), f);
        EXPECT_LE(std::abs(perdite[i].Zin - atteso), 1E-8 * std::abs(atteso)) << f;
    }
}

// The fields' own model sampled into a one-port file every half MHz from da
// to a: through it, the band must be the model's, to the error of the
// linear interpolation between samples.
std::shared_ptr<const touchstone::Dati> ModelloInFile(const analisi::Rete& r, int da, int a)
{
    std::string testo = "# MHz S RI R 50\n";
    for (int mezzi = 2 * da; mezzi <= 2 * a; ++mezzi) {
        const double f = mezzi / 2.0;
        const Z s11 = (oracolo::Transistore(r.Ri, r.Xi, r.f, f) - 50.0) / (oracolo::Transistore(r.Ri, r.Xi, r.f, f) + 50.0);
        testo += Numero(f) + " " + Numero(s11.real()) + " " + Numero(s11.imag()) + "\n";
    }
    return std::make_shared<const touchstone::Dati>(std::get<touchstone::Dati>(touchstone::Leggi(testo, 1)));
}

TEST(BandaDalFile, AFileOfTheModelGivesTheModelsBand)
{
    const analisi::Rete rete = progetto::Predefinita();
    const analisi::Banda modello = analisi::BandaEntro(rete, 2);
    ASSERT_TRUE(modello.Inferiore && modello.Superiore);
    const analisi::Banda dalFile =
        analisi::BandaEntro(rete, 2, analisi::TransistorDaFile{ModelloInFile(rete, 300, 700), analisi::SceltaZi::UscitaChiusaSuR});
    ASSERT_TRUE(dalFile.Inferiore && dalFile.Superiore);
    EXPECT_NEAR(*dalFile.Inferiore, *modello.Inferiore, 1E-3);
    EXPECT_NEAR(*dalFile.Superiore, *modello.Superiore, 1E-3);
    EXPECT_FALSE(dalFile.InferioreOltreDati || dalFile.SuperioreOltreDati);
}

struct CasoOltre {
    const char* nome;
    int da, a;  // MHz, the file's data
    bool inferiore, superiore;  // whether each edge is found within them
};

void PrintTo(const CasoOltre& c, std::ostream* uscita) { *uscita << c.nome; }

class BandaOltreDati : public testing::TestWithParam<CasoOltre> {};

// The defaults' VSWR 2 band runs from about 454.6 to 484.7 MHz.
TEST_P(BandaOltreDati, ASideThatLeavesTheDataSaysSo)
{
    const CasoOltre& c = GetParam();
    const analisi::Rete rete = progetto::Predefinita();
    const analisi::Banda b =
        analisi::BandaEntro(rete, 2, analisi::TransistorDaFile{ModelloInFile(rete, c.da, c.a), analisi::SceltaZi::UscitaChiusaSuR});
    EXPECT_EQ(b.Inferiore.has_value(), c.inferiore);
    EXPECT_EQ(b.InferioreOltreDati, !c.inferiore);
    EXPECT_EQ(b.Superiore.has_value(), c.superiore);
    EXPECT_EQ(b.SuperioreOltreDati, !c.superiore);
}

INSTANTIATE_TEST_SUITE_P(Casi, BandaOltreDati,
                         testing::Values(CasoOltre{"Both", 400, 550, true, true},
                                         CasoOltre{"LowerBeyond", 460, 550, false, true},
                                         CasoOltre{"UpperBeyond", 400, 480, true, false},
                                         CasoOltre{"BothBeyond", 460, 480, false, false}),
                         [](const testing::TestParamInfo<CasoOltre>& info) { return std::string(info.param.nome); });

TEST(BandaOltreDati, FOutsideTheDataLeavesBothSidesBeyondThem)
{
    const analisi::Rete rete = progetto::Predefinita();
    const analisi::Banda b =
        analisi::BandaEntro(rete, 2, analisi::TransistorDaFile{ModelloInFile(rete, 500, 600), analisi::SceltaZi::UscitaChiusaSuR});
    EXPECT_FALSE(b.Inferiore || b.Superiore);
    EXPECT_TRUE(b.InferioreOltreDati && b.SuperioreOltreDati);
}

TEST(BandaOltreDati, WithoutAFileNoSideIsBeyondData)
{
    // A VSWR limit the defaults never reach: both sides empty, and not for want of data.
    const analisi::Banda b = analisi::BandaEntro(progetto::Predefinita(), 1E300);
    EXPECT_FALSE(b.Inferiore || b.Superiore);
    EXPECT_FALSE(b.InferioreOltreDati || b.SuperioreOltreDati);
}

}  // namespace
