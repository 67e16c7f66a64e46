/*
 * Checks that touchstone::PorteDalNome takes the port count from a file name's .sNp extension, in
 * either case, and gives 0 when the name has no such extension.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "touchstone/touchstone.h"

namespace {

struct CasoNome {
    const char* nome;
    int porte;
};

void PrintTo(const CasoNome& c, std::ostream* os) { *os << c.nome; }

class NomeFile : public testing::TestWithParam<CasoNome> {};

TEST_P(NomeFile, TellsThePortsOfItsExtension) { EXPECT_EQ(touchstone::PorteDalNome(GetParam().nome), GetParam().porte); }

// Only the end of the last path component counts, so a folder called cartella.s2p tells nothing.
// Signs are refused although a number parser might take them, and 99999999999 is too large for a
// 32-bit int.
INSTANTIATE_TEST_SUITE_P(Nomi, NomeFile,
                         testing::Values(CasoNome{"antenna.s1p", 1}, CasoNome{"BFR92.S2P", 2},
                                         CasoNome{"/home/a/misure/rete.s1P", 1}, CasoNome{"C:\\dati\\bfr.s2p", 2},
                                         CasoNome{"ibrido.s4p", 4}, CasoNome{"bus.s12p", 12},
                                         CasoNome{"transistor.ts", 0}, CasoNome{"senza_estensione", 0},
                                         CasoNome{"vecchio.s2p.bak", 0}, CasoNome{"cartella.s2p/file", 0},
                                         CasoNome{"strano.sp", 0}, CasoNome{"strano.s-1p", 0},
                                         CasoNome{"strano.s+2p", 0}, CasoNome{"strano.sxp", 0},
                                         CasoNome{"strano.s99999999999p", 0}, CasoNome{"", 0}));

}  // namespace
