/*
 * Turns the form's texts into a matched network in two passes: all seven fields are checked first,
 * and only then are they read as numbers and passed to CalcolaC1C2. A missing result means a field
 * was refused; a result that is present may still hold a failed match, so callers must look at
 * Esito.Riuscito.
 */
#include "window/adattamento_campi.h"

#include <cstdint>
#include <string>

#include "fieldtext/leggi_numero.h"
#include "window/messaggi.h"

namespace finestra_principale {

namespace {

struct Controllo {
    // A pointer to member, so one loop can fetch each text from testi together with its own
    // messages.
    std::string file_progetto::CampiForm1::*campo;
    const messaggi::MessaggiCampo* frasi;
};

}  // namespace

std::optional<Adattamento> Adatta(const file_progetto::CampiForm1& testi, const fieldtext::MostraMessaggio& mostra)
{
    using file_progetto::CampiForm1;
    // The order here decides which fault is shown: with both Rs and C wrong, the loop stops at Rs.
    for (const Controllo& c : {Controllo{&CampiForm1::Rs, &messaggi::Rs}, Controllo{&CampiForm1::Ri, &messaggi::Ri},
                               Controllo{&CampiForm1::Xi, &messaggi::Xi}, Controllo{&CampiForm1::C, &messaggi::C},
                               Controllo{&CampiForm1::Lpar, &messaggi::Lpar}, Controllo{&CampiForm1::f, &messaggi::F},
                               Controllo{&CampiForm1::L1, &messaggi::L1}}) {
        std::int16_t Bandierina = 0;
        fieldtext::ControlloCasellaTesto(testi.*c.campo, c.frasi->Frase, c.frasi->Frase1, Bandierina, mostra);
        if (Bandierina != 0) {
            return std::nullopt;
        }
    }
    using fieldtext::LeggiNumero;
    Adattamento a{.Rete = {.Rs = LeggiNumero(testi.Rs),
                           .Ri = LeggiNumero(testi.Ri),
                           .Xi = LeggiNumero(testi.Xi),
                           .Lpar = LeggiNumero(testi.Lpar),
                           .f = LeggiNumero(testi.f),
                           .L1 = LeggiNumero(testi.L1),
                           .C = LeggiNumero(testi.C),
                           .C1 = 0,
                           .C2 = 0},
                  .Esito = {}};
    const analisi::Rete& r = a.Rete;
    a.Esito = matching::CalcolaC1C2(r.Rs, r.Ri, r.Xi, r.Lpar, r.f, r.L1, r.C);
    // After a failed match C1 and C2 stay at 0.
    if (a.Esito.Riuscito) {
        a.Rete.C1 = a.Esito.C1;
        a.Rete.C2 = a.Esito.C2;
    }
    return a;
}

std::string_view FraseSenzaAdattamento(const matching::EsitoCalcolo& esito)
{
    // Meaningful only when Riuscito is false; success is not tested here.
    return esito.FuoriScala ? messaggi::FuoriScala : messaggi::NessunAdattamento;
}

}  // namespace finestra_principale
