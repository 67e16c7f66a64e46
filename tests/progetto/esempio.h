/*
 * Builds the filled project that the round-trip and writing tests start from; it is returned by
 * value, so each test changes its own copy.
 */
#pragma once

#include "progetto/progetto.h"

namespace esempio {

// A full project: the window's defaults and two small files.
inline file_progetto::Progetto Completo()
{
    file_progetto::Progetto p;
    p.Campi = {.Rs = "50", .Ri = "2.71", .Xi = "5.9", .f = "470", .Lpar = "6", .L1 = "4.58", .C = "0"};
    p.Analisi = {.FMin = "352.5",
                 .FMax = "587.5",
                 .Vswr = "2",
                 .Dispersione = "20",
                 .Tolleranza = "5",
                 .QL1 = "100",
                 .QC = "500",
                 .QTrimmer = "300",
                 .Potenza = "1"};
    // ZiTransistor stays unset. The writing test compares the output byte for byte, so changing a
    // text here means changing it there.
    p.File.Transistor = file_progetto::FileIncluso{"q1.s2p", "# MHz S MA R 50\n470 0.5 -120\n"};
    p.File.Misura = file_progetto::FileIncluso{"rete.s1p", "! misura\n"};
    return p;
}

}  // namespace esempio
