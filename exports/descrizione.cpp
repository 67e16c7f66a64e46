/*
 * Puts the design, and its losses when known, into words as plain text lines without any comment
 * mark, so that each export adds its own.
 */
#include "exports/descrizione.h"

#include "exports/numero.h"

namespace esportazione {

// Does no checking of its own: Numero needs finite values, so the exports run Difetto, directly or
// through Spazza, before they call this.
std::vector<std::string> Descrizione(const analisi::Rete& r)
{
    return {"Brelvano, rete d'adattamento d'ingresso",
            "Rs = " + Numero(r.Rs) + " ohm, Ri = " + Numero(r.Ri) + " ohm, Xi = " + Numero(r.Xi) +
                " ohm a f = " + Numero(r.f) + " MHz",
            "L1 = " + Numero(r.L1) + " nH, C = " + Numero(r.C) + " pF, C1 = " + Numero(r.C1) + " pF, C2 = " +
                Numero(r.C2) + " pF, Lpar = " + Numero(r.Lpar) + " nH"};
}

std::vector<std::string> DescrizionePerdite(const analisi::Perdite& p, const analisi::ResistenzePerdita& r)
{
    return {"Con le perdite: Q L1 = " + Numero(p.QL1) + ", Q C = " + Numero(p.QC) + ", Q trimmer = " +
                Numero(p.QTrimmer) + ", a f",
            "Resistenze di perdita in serie, fisse in frequenza: L1 " + Numero(r.L1) + " ohm, C " + Numero(r.C) +
                " ohm, C1 " + Numero(r.C1) + " ohm, C2 " + Numero(r.C2) + " ohm"};
}

}  // namespace esportazione
