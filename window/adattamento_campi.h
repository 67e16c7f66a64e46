#pragma once

#include <optional>
#include <string_view>

#include "analysis/rete.h"
#include "fieldtext/controllo_casella_testo.h"
#include "matching/calcola_c1c2.h"
#include "progetto/progetto.h"

namespace finestra_principale {

// What "Calcola C1 e C2" works out from Form1's seven texts.
struct Adattamento {
    analisi::Rete Rete;            // the seven values read; C1 and C2 when Esito.Riuscito
    matching::EsitoCalcolo Esito;
};

// "Calcola C1 e C2" without the window: the seven fields checked in its
// order, the first at fault showing its message through mostra (and then
// nothing, nullopt), then read and matched. Form1 and the command line's
// export share it, so that both work out the very same design.
std::optional<Adattamento> Adatta(const file_progetto::CampiForm1& testi, const fieldtext::MostraMessaggio& mostra);

// What a match that failed says: no match, or inputs out of range.
std::string_view FraseSenzaAdattamento(const matching::EsitoCalcolo& esito);

}  // namespace finestra_principale
