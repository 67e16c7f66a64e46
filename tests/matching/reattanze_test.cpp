/*
 * Checks the reactance functions and the parallel combination of two impedances. The first two
 * tests pin the sign convention, positive for an inductance and negative for a capacitance, and
 * the value of pi in use. The table then feeds ReattanzaCapacita's result to ParalleloImpedenze as
 * X2, so a fault in the former can also fail rows there.
 */
#include <gtest/gtest.h>

#include "matching/parallelo_impedenze.h"
#include "matching/reattanze.h"
#include "../stampa.h"

namespace {

using matching::ParalleloImpedenze;
using matching::ReattanzaCapacita;
using matching::ReattanzaInduttanza;

TEST(Reattanze, AtTheDefaultFrequency)
{
    EXPECT_NEAR(ReattanzaInduttanza(6, 470), 17.71858, 5e-6);
    EXPECT_NEAR(ReattanzaCapacita(10, 470), -33.86275, 5e-6);
}

// EXPECT_DOUBLE_EQ accepts at most 4 ulps, so a change to the full pi fails here.
TEST(Reattanze, UseTheFifteenDigitPi)
{
    // Exact values with pi = 3.14159265358979; the full pi lands some 16 ulp away.
    EXPECT_DOUBLE_EQ(ReattanzaInduttanza(6, 470), 17.7185825662464156);
    EXPECT_DOUBLE_EQ(ReattanzaCapacita(10, 470), -33.8627538493394680);
}

struct CasoParallelo {
    const char* nome;
    double R1, R2, X1, X2;
    double Req, Xeq, tolleranza;
};

void PrintTo(const CasoParallelo& caso, std::ostream* os)
{
    *os << caso.nome << ": R1 " << Numero(caso.R1) << ", R2 " << Numero(caso.R2) << ", X1 " << Numero(caso.X1)
        << ", X2 " << Numero(caso.X2) << " -> Req " << Numero(caso.Req) << ", Xeq " << Numero(caso.Xeq) << " within "
        << Numero(caso.tolleranza);
}

class Parallelo : public testing::TestWithParam<CasoParallelo> {};

TEST_P(Parallelo, CombinesInSeriesForm)
{
    const CasoParallelo& caso = GetParam();
    // No row expects -1, so an output left unwritten is noticed even where 0 is due.
    double Req = -1, Xeq = -1;
    ParalleloImpedenze(caso.R1, caso.R2, caso.X1, caso.X2, Req, Xeq);
    EXPECT_NEAR(Req, caso.Req, caso.tolleranza);
    EXPECT_NEAR(Xeq, caso.Xeq, caso.tolleranza);
}

// ResistorAndReactance: 100 · j100 / (100 + j100) = 50 + j50. A tolerance of 0 demands exact
// zeros, also in BothZero, where the sum to divide by is 0.
INSTANTIATE_TEST_SUITE_P(
    Casi, Parallelo,
    testing::Values(CasoParallelo{"BothZero", 0, 0, 0, 0, 0, 0, 0},
                    CasoParallelo{"ShortCircuit", 2.71, 0, 5.9, 0, 0, 0, 0},
                    CasoParallelo{"NearlyOpenBranch", 2.71, 0, 5.9, ReattanzaCapacita(0.00001, 470), 2.710001, 5.900001,
                                  5e-7},
                    CasoParallelo{"CapacitorAcross", 2.71, 0, 5.9, ReattanzaCapacita(10, 470), 3.93726, 6.76329, 5e-6},
                    // Two equal resistors halve; the argument order is R1, R2, X1, X2.
                    CasoParallelo{"TwoResistors", 100, 100, 0, 0, 50, 0, 1e-12},
                    CasoParallelo{"ResistorAndReactance", 100, 0, 0, 100, 50, 50, 1e-12}),
    [](const testing::TestParamInfo<CasoParallelo>& info) { return std::string(info.param.nome); });

}  // namespace
