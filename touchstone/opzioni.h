#pragma once

#include "touchstone/righe.h"

// The option line, "# <unit> <parameter> <format> R <n>": its words in any
// order and case, each optional.
namespace touchstone {

enum class Unita { Hz, kHz, MHz, GHz };
enum class Parametro { S, Y, Z };
enum class Formato { RI, MA, DB };

struct Opzioni {
    Unita Frequenza = Unita::GHz;
    Parametro Tipo = Parametro::S;
    Formato Valori = Formato::MA;
    double R = 50;  // ohm
};

// versione 1 or 2: only version 1 reads Y and Z.
Opzioni LeggiOpzioni(const Riga& riga, int versione);

// A frequency of the file in MHz; infinite when the unit overflows it.
double InMHz(double frequenza, Unita unita);

}  // namespace touchstone
