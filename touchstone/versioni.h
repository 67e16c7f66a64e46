#pragma once

#include "touchstone/righe.h"
#include "touchstone/touchstone.h"

// Each version's reading, from the file's first line with anything on it.
// Both refuse by throwing an Errore.
namespace touchstone {

Dati LeggiVersione1(Righe& righe, Riga& riga, int porteDalNome);
Dati LeggiVersione2(Righe& righe, Riga& riga);

}  // namespace touchstone
