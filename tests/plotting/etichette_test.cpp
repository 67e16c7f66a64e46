#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "plotting/etichette.h"

namespace {

using grafica::Etichetta;
using grafica::PosaEtichette;
using grafica::Priorita;
using grafica::Rettangolo;

constexpr double Scostamento = 3;
const Rettangolo Area{0, 0, 400, 300};

// Shared area, computed here on its own: touching edges share none.
bool SiCoprono(const Rettangolo& a, const Rettangolo& b)
{
    const double larghezza = std::fmin(a.Sinistra + a.Larghezza, b.Sinistra + b.Larghezza) -
                             std::fmax(a.Sinistra, b.Sinistra);
    const double altezza = std::fmin(a.Alto + a.Altezza, b.Alto + b.Altezza) - std::fmax(a.Alto, b.Alto);
    return larghezza > 0 && altezza > 0;
}

bool Dentro(const Rettangolo& r, const Rettangolo& area)
{
    return r.Sinistra >= area.Sinistra && r.Alto >= area.Alto &&
           r.Sinistra + r.Larghezza <= area.Sinistra + area.Larghezza && r.Alto + r.Altezza <= area.Alto + area.Altezza;
}

// A marker's square around its point.
Rettangolo Indicatore(double x, double y) { return {x - 4, y - 4, 8, 8}; }

// The rules every placement keeps: no two labels overlap, none covers a
// marker, all lie in the area, and each keeps its own size.
void ControllaPosa(const std::vector<Etichetta>& etichette, const std::vector<Rettangolo>& ostacoli,
                   const std::vector<std::optional<Rettangolo>>& posa)
{
    ASSERT_EQ(posa.size(), etichette.size());
    for (std::size_t i = 0; i < posa.size(); ++i) {
        if (!posa[i]) {
            continue;
        }
        EXPECT_EQ(posa[i]->Larghezza, etichette[i].Larghezza);
        EXPECT_EQ(posa[i]->Altezza, etichette[i].Altezza);
        EXPECT_TRUE(Dentro(*posa[i], Area)) << i;
        for (const Rettangolo& o : ostacoli) {
            EXPECT_FALSE(SiCoprono(*posa[i], o)) << i;
        }
        for (std::size_t j = i + 1; j < posa.size(); ++j) {
            if (posa[j]) {
                EXPECT_FALSE(SiCoprono(*posa[i], *posa[j])) << i << " and " << j;
            }
        }
    }
}

void ExpectRettangolo(const std::optional<Rettangolo>& r, Rettangolo atteso)
{
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Sinistra, atteso.Sinistra);
    EXPECT_EQ(r->Alto, atteso.Alto);
    EXPECT_EQ(r->Larghezza, atteso.Larghezza);
    EXPECT_EQ(r->Altezza, atteso.Altezza);
}

TEST(PosaEtichette, ALoneLabelSitsAboveRightOfItsAnchor)
{
    const std::vector<Etichetta> etichette{{{100, 100}, 20, 10, Priorita::Principale}};
    const auto posa = PosaEtichette(etichette, {}, Area, Scostamento);
    ExpectRettangolo(posa[0], {103, 87, 20, 10});
}

TEST(PosaEtichette, AMarkerAboveRightSendsItBelowRight)
{
    const std::vector<Etichetta> etichette{{{100, 100}, 20, 10, Priorita::Principale}};
    const std::vector<Rettangolo> ostacoli{{110, 90, 6, 6}};
    const auto posa = PosaEtichette(etichette, ostacoli, Area, Scostamento);
    ExpectRettangolo(posa[0], {103, 103, 20, 10});
}

// Beside the area's right edge the right-hand places fall outside it.
TEST(PosaEtichette, AtTheEdgeOfTheAreaItGoesLeft)
{
    const std::vector<Etichetta> etichette{{{390, 100}, 20, 10, Priorita::Principale}};
    const auto posa = PosaEtichette(etichette, {}, Area, Scostamento);
    ExpectRettangolo(posa[0], {367, 87, 20, 10});
}

struct Scena {
    const char* nome;
    std::vector<Etichetta> etichette;
    std::vector<Rettangolo> ostacoli;
};

void PrintTo(const Scena& s, std::ostream* os) { *os << s.nome; }

class ScenePosa : public testing::TestWithParam<Scena> {};

TEST_P(ScenePosa, EveryLabelFindsAFreePlace)
{
    const Scena& s = GetParam();
    const auto posa = PosaEtichette(s.etichette, s.ostacoli, Area, Scostamento);
    ControllaPosa(s.etichette, s.ostacoli, posa);
    for (std::size_t i = 0; i < posa.size(); ++i) {
        EXPECT_TRUE(posa[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ScenePosa,
    testing::Values(
        // "Zi, f" and a band edge's "461.3" a few pixels apart, each with its marker.
        Scena{"InputBesideABandEdge",
              {{{200, 150}, 30, 14, Priorita::Principale}, {{204, 147}, 34, 14, Priorita::Principale}},
              {Indicatore(200, 150), Indicatore(204, 147)}},
        // The "C" arc's label on the very point of "Q1".
        Scena{"ElementOnQ1",
              {{{120, 180}, 12, 14, Priorita::Principale}, {{120, 180}, 20, 14, Priorita::Principale}},
              {Indicatore(120, 180)}},
        // A marker where the grid's "2" would go.
        Scena{"GridValueUnderAMarker", {{{300, 150}, 10, 14, Priorita::Griglia}}, {Indicatore(308, 141)}},
        // Four labels on one point, all the same size.
        Scena{"FourOnOnePoint",
              {{{200, 150}, 24, 12, Priorita::Principale}, {{200, 150}, 24, 12, Priorita::Principale},
               {{200, 150}, 24, 12, Priorita::Principale}, {{200, 150}, 24, 12, Priorita::Griglia}},
              {Indicatore(200, 150)}}),
    [](const testing::TestParamInfo<Scena>& info) { return std::string(info.param.nome); });

// Walled in on every side out to four offsets: nowhere to go.
TEST(PosaEtichette, ALabelWithNoFreePlaceIsDropped)
{
    const std::vector<Etichetta> etichette{{{200, 150}, 20, 10, Priorita::Principale},
                                           {{50, 50}, 20, 10, Priorita::Principale}};
    const std::vector<Rettangolo> ostacoli{{150, 120, 100, 60}};
    const auto posa = PosaEtichette(etichette, ostacoli, Area, Scostamento);
    EXPECT_FALSE(posa[0]);
    EXPECT_TRUE(posa[1]);
}

TEST(PosaEtichette, ALabelLargerThanTheAreaOrWithoutAnAnchorIsDropped)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Etichetta> etichette{{{200, 150}, 500, 10, Priorita::Principale},
                                           {{nan, 150}, 20, 10, Priorita::Principale},
                                           {{200, 150}, 20, 10, Priorita::Principale}};
    const auto posa = PosaEtichette(etichette, {}, Area, Scostamento);
    EXPECT_FALSE(posa[0]);
    EXPECT_FALSE(posa[1]);
    ExpectRettangolo(posa[2], {203, 137, 20, 10});
}

// An area with room for one label only: the element's, though the grid
// value comes first in the list.
TEST(PosaEtichette, TheGridValueGivesWayToAnElementLabel)
{
    const Rettangolo stretta{100, 100, 23, 13};
    const std::vector<Etichetta> etichette{{{100, 113}, 20, 10, Priorita::Griglia},
                                           {{100, 113}, 20, 10, Priorita::Principale}};
    const auto posa = PosaEtichette(etichette, {}, stretta, Scostamento);
    EXPECT_FALSE(posa[0]);
    ExpectRettangolo(posa[1], {103, 100, 20, 10});
}

TEST(PosaEtichette, WithinAPriorityTheEarlierLabelWins)
{
    const Rettangolo stretta{100, 100, 23, 13};
    const std::vector<Etichetta> etichette{{{100, 113}, 20, 10, Priorita::Principale},
                                           {{100, 113}, 20, 10, Priorita::Principale}};
    const auto posa = PosaEtichette(etichette, {}, stretta, Scostamento);
    EXPECT_TRUE(posa[0]);
    EXPECT_FALSE(posa[1]);
}

// A crowded chart: labels on a circle of points, a hundred grid values
// scattered over it, markers among them. Every rule holds, and the grid
// values change nothing of where the other labels go.
TEST(PosaEtichette, ACrowdedChartKeepsEveryRule)
{
    std::uint32_t seme = 12345;
    const auto caso = [&seme](double massimo) {
        seme = seme * 1664525u + 1013904223u;
        return massimo * static_cast<double>(seme >> 8) / static_cast<double>(1u << 24);
    };
    std::vector<Etichetta> principali;
    std::vector<Rettangolo> ostacoli;
    for (int i = 0; i < 24; ++i) {
        const double angolo = i * 0.26;
        const grafica::Punto p{200 + 110 * std::cos(angolo) + caso(8), 150 + 110 * std::sin(angolo) + caso(8)};
        principali.push_back({p, 18 + caso(30), 14, Priorita::Principale});
        if (i % 3 == 0) {
            ostacoli.push_back(Indicatore(p.X, p.Y));
        }
    }
    // Grid values interleaved with the others, and ahead of them.
    std::vector<Etichetta> tutte;
    for (std::size_t i = 0; i < 100; ++i) {
        tutte.push_back({{caso(400), caso(300)}, 16 + caso(12), 14, Priorita::Griglia});
        if (i < principali.size()) {
            tutte.push_back(principali[i]);
        }
    }

    const auto posaTutte = PosaEtichette(tutte, ostacoli, Area, Scostamento);
    ControllaPosa(tutte, ostacoli, posaTutte);
    const auto posaPrincipali = PosaEtichette(principali, ostacoli, Area, Scostamento);
    ControllaPosa(principali, ostacoli, posaPrincipali);

    std::size_t j = 0;
    int posate = 0;
    for (std::size_t i = 0; i < tutte.size(); ++i) {
        if (tutte[i].Importanza != Priorita::Principale) {
            continue;
        }
        ASSERT_EQ(posaTutte[i].has_value(), posaPrincipali[j].has_value()) << i;
        if (posaTutte[i]) {
            EXPECT_EQ(posaTutte[i]->Sinistra, posaPrincipali[j]->Sinistra) << i;
            EXPECT_EQ(posaTutte[i]->Alto, posaPrincipali[j]->Alto) << i;
            ++posate;
        }
        ++j;
    }
    // Thick enough that some grid values find no room, not so thick that the
    // other labels do not.
    int griglieScartate = 0;
    for (std::size_t i = 0; i < tutte.size(); ++i) {
        griglieScartate += tutte[i].Importanza == Priorita::Griglia && !posaTutte[i];
    }
    EXPECT_GT(griglieScartate, 0);
    EXPECT_GT(posate, 12);
}

}  // namespace
