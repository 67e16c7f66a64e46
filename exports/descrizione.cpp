#include "exports/descrizione.h"

#include "exports/numero.h"

namespace esportazione {

std::vector<std::string> Descrizione(const analisi::Rete& r)
{
    return {"Brelvano, rete d'adattamento d'ingresso",
            "Rs = " + Numero(r.Rs) + " ohm, Ri = " + Numero(r.Ri) + " ohm, Xi = " + Numero(r.Xi) +
                " ohm a f = " + Numero(r.f) + " MHz",
            "L1 = " + Numero(r.L1) + " nH, C = " + Numero(r.C) + " pF, C1 = " + Numero(r.C1) + " pF, C2 = " +
                Numero(r.C2) + " pF, Lpar = " + Numero(r.Lpar) + " nH"};
}

}  // namespace esportazione
