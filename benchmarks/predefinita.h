/*
 * Builds one fixed, matched network.
 */
#pragma once

#include "analysis/rete.h"
#include "matching/calcola_c1c2.h"

// The design of Form1's defaults, matched.
inline analisi::Rete Predefinita()
{
    const auto esito = matching::CalcolaC1C2(50, 2.71, 5.9, 6, 470, 4.58, 0);
    // Same inputs as solved above: change both lines together, or C1 and C2 no longer match.
    return {.Rs = 50, .Ri = 2.71, .Xi = 5.9, .Lpar = 6, .f = 470, .L1 = 4.58, .C = 0, .C1 = esito.C1, .C2 = esito.C2};
}
