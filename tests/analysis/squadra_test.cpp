// The team of threads kept between pieces of work: every part runs once and
// the call returns after the last, however many parts, callers and threads.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <ostream>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "analysis/squadra.h"

namespace {

using analisi::Squadra;

struct Caso {
    int aiutanti;
    int parti;
};

class Parti : public testing::TestWithParam<Caso> {};

// Many turns in a row, so that a thread that slept through one or woke late finds the next.
TEST_P(Parti, EachRunsOnceAndAllHaveRunWhenTheCallReturns)
{
    const Caso c = GetParam();
    Squadra squadra(c.aiutanti);
    EXPECT_EQ(squadra.Aiutanti(), c.aiutanti);
    for (int turno = 0; turno < 300; ++turno) {
        std::vector<int> volte(static_cast<std::size_t>(c.parti), 0);  // each slot written by its part alone
        squadra.Esegui(c.parti, [&volte](int k) { ++volte[static_cast<std::size_t>(k)]; });
        for (int k = 0; k < c.parti; ++k) {
            ASSERT_EQ(volte[static_cast<std::size_t>(k)], 1) << "turn " << turno << ", part " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Squadre, Parti,
                         testing::Values(Caso{0, 5}, Caso{3, 0}, Caso{3, 1}, Caso{3, 2}, Caso{3, 4}, Caso{3, 9},
                                         Caso{8, 9}));

struct Indici {
    int aiutanti;
    std::size_t quanti;
};

void PrintTo(const Indici& c, std::ostream* uscita) { *uscita << c.aiutanti << " threads, " << c.quanti << " indices"; }

class PerOgniIndice : public testing::TestWithParam<Indici> {};

// However the indices split among the threads, none is left out or run twice.
TEST_P(PerOgniIndice, RunsEachIndexOnce)
{
    const Indici c = GetParam();
    Squadra squadra(c.aiutanti);
    std::vector<int> volte(c.quanti, 0);  // each slot written by its index alone
    squadra.PerOgniIndice(c.quanti, [&volte](std::size_t i) { ++volte[i]; });
    for (std::size_t i = 0; i < c.quanti; ++i) {
        ASSERT_EQ(volte[i], 1) << "index " << i;
    }
}

// The runs follow one another from 0 to the end, as many as Tratti says, none empty.
TEST_P(PerOgniIndice, RunsAreConsecutiveAsManyAsTrattiSays)
{
    const Indici c = GetParam();
    Squadra squadra(c.aiutanti);
    const int tratti = squadra.Tratti(c.quanti);
    std::vector<std::pair<std::size_t, std::size_t>> corse(static_cast<std::size_t>(tratti), {1, 0});
    squadra.PerOgniTratto(c.quanti, [&corse](int k, std::size_t da, std::size_t a) {
        corse[static_cast<std::size_t>(k)] = {da, a};
    });
    std::size_t fine = 0;
    for (const auto& [da, a] : corse) {
        EXPECT_EQ(da, fine);
        EXPECT_LT(da, a);
        fine = a;
    }
    EXPECT_EQ(fine, c.quanti);
    EXPECT_LE(tratti, c.aiutanti + 1);
}

INSTANTIATE_TEST_SUITE_P(Squadre, PerOgniIndice,
                         testing::Values(Indici{3, 0}, Indici{3, 1}, Indici{3, 2}, Indici{3, 3}, Indici{3, 17},
                                         Indici{0, 5}, Indici{8, 1001}));

// A free team of three takes parts 1 to 3, each on a thread of its own, and leaves part 0 and part 4 to the caller.
TEST(Squadra, PartZeroAndThoseBeyondTheTeamRunOnTheCallersThreadTheRestOnTheTeams)
{
    Squadra squadra(3);
    std::vector<std::thread::id> fili(5);
    squadra.Esegui(5, [&fili](int k) { fili[static_cast<std::size_t>(k)] = std::this_thread::get_id(); });
    const std::thread::id questo = std::this_thread::get_id();
    EXPECT_EQ(fili[0], questo);
    EXPECT_EQ(fili[4], questo);
    EXPECT_EQ(std::set<std::thread::id>({fili[1], fili[2], fili[3], questo}).size(), 4u);
}

// Two callers at once: the one that finds the team busy does its work alone.
TEST(Squadra, TwoCallersAtOnceEachGetEveryPartOnce)
{
    Squadra squadra(4);
    std::atomic<bool> via{false};
    std::vector<std::thread> chiamanti;
    std::vector<std::vector<std::atomic<int>>> volte(2);
    for (auto& v : volte) {
        v = std::vector<std::atomic<int>>(6);
    }
    for (int c = 0; c < 2; ++c) {
        chiamanti.emplace_back([&, c] {
            while (!via) {
            }
            for (int turno = 0; turno < 200; ++turno) {
                squadra.Esegui(6, [&](int k) { volte[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)]++; });
            }
        });
    }
    via = true;
    for (std::thread& t : chiamanti) {
        t.join();
    }
    for (const auto& v : volte) {
        for (const std::atomic<int>& n : v) {
            EXPECT_EQ(n.load(), 200);
        }
    }
}

}  // namespace
