/*
 * Writes the network as SPICE text in one pass, after the refusals. The parts are first built as a
 * list of elements in order from generator to transistor, and then each is printed as a comment
 * line and an element line. The loss resistances, when the Q are given, decide whether a part is
 * one element or two in series. Node names are what joins the elements, so a name changed in one
 * place must change wherever it is used.
 */
#include "exports/netlist.h"

#include <optional>
#include <string_view>
#include <vector>

#include "exports/descrizione.h"
#include "exports/numero.h"
#include "exports/spazzata.h"
#include "matching/reattanze.h"

namespace esportazione {

namespace {

// One two-terminal element, with the comment line above it.
struct Parte {
    std::string Descrizione;
    std::string Nome;  // its first letter is its kind to SPICE
    // Views, not copies: the node names passed in are string literals, which outlive the list. A
    // name built at run time would dangle here.
    std::string_view Da, A;
    std::string Valore;
};

std::string Nano(double nH) { return Numero(nH) + "n"; }
std::string Pico(double pF) { return Numero(pF) + "p"; }

// Xi is known at f only: the element that has it there, as in
// analisi::ReattanzaTransistor.
std::vector<Parte> Transistor(const analisi::Rete& r)
{
    const std::string ri = "Ri, la parte reale dell'ingresso del transistor";
    const std::string xi = "Xi = " + Numero(r.Xi) + " ohm a " + Numero(r.f) + " MHz";
    if (r.Xi > 0) {
        // With f in MHz, X / (2 pi f) comes out in microhenries, and the 1000 turns it into nH: 10
        // ohm at 100 MHz give about 15.9 nH.
        return {{ri, "RI", "transistor", "ri_xi", Numero(r.Ri)},
                {xi + ", come induttanza fissa", "LXI", "ri_xi", "0", Nano(1000 * r.Xi / matching::Pulsazione(r.f))}};
    }
    if (r.Xi < 0) {
        // The minus sign cancels that of Xi, so the capacitance is positive, and the million turns
        // microfarads into pF: -10 ohm at 100 MHz give about 159 pF.
        return {{ri, "RI", "transistor", "ri_xi", Numero(r.Ri)},
                {xi + ", come condensatore fisso", "CXI", "ri_xi", "0",
                 Pico(-1000000 / (matching::Pulsazione(r.f) * r.Xi))}};
    }
    // No reactance to place, so RI goes straight to ground and the node ri_xi does not exist.
    return {{ri + " (Xi = 0)", "RI", "transistor", "0", Numero(r.Ri)}};
}

// The part, and with a loss its series resistance after it, through a node of
// its own: R<name> carries the loss of <name>.
void Aggiungi(std::vector<Parte>& parti, Parte parte, std::optional<double> perdita, std::string_view nodo,
              const std::string& q)
{
    // Tests whether a loss was given, not its value: a loss of 0 ohm still adds its resistor and
    // node.
    if (!perdita) {
        parti.push_back(std::move(parte));
        return;
    }
    // The far node is saved before it is replaced, because the resistor must end where the part
    // did. With a loss, C1 runs from ingresso to c1_perdita and RC1 from c1_perdita to c1_lpar, so
    // the neighbours keep their node names.
    const std::string_view a = parte.A;
    parte.A = nodo;
    // Copied before the move below, which leaves parte.Nome unspecified.
    const std::string nome = parte.Nome;
    parti.push_back(std::move(parte));
    parti.push_back({"R" + nome + ", la resistenza di perdita di " + nome + " (" + q + " a f)", "R" + nome, nodo, a,
                     Numero(*perdita)});
}

// From the generator to the transistor. Each part has nodes of its own, so
// that a series loss resistance joins any of them through one node more.
std::vector<Parte> Parti(const analisi::Rete& r, const std::optional<analisi::Perdite>& perdite,
                         const std::optional<analisi::ResistenzePerdita>& resistenze)
{
    // Picks one part's resistance through a member pointer, or nothing for the ideal network,
    // which makes Aggiungi add the part alone.
    const auto di = [&resistenze](double analisi::ResistenzePerdita::*parte) {
        return resistenze ? std::optional<double>((*resistenze).*parte) : std::nullopt;
    };
    // Gives an empty text without the Q. Aggiungi returns before using it in that case, provided
    // perdite and resistenze are both present or both absent, as Netlist passes them.
    const auto q = [&perdite](const char* nome, double analisi::Perdite::*valore) {
        return perdite ? std::string(nome) + " = " + Numero((*perdite).*valore) : std::string();
    };
    const std::string c = r.C == 0 ? "C, in parallelo al transistor: 0 pF conta come 0.00001 pF, come nel calcolo"
                                   : "C, in parallelo al transistor";
    std::vector<Parte> parti{{"Rs, la resistenza del generatore", "RS", "sorgente", "ingresso", Numero(r.Rs)}};
    Aggiungi(parti, {"C1, il trimmer in serie", "C1", "ingresso", "c1_lpar", Pico(r.C1)},
             di(&analisi::ResistenzePerdita::C1), "c1_perdita", q("Q trimmer", &analisi::Perdite::QTrimmer));
    parti.push_back({"Lpar, l'induttanza parassita di C1", "LPAR1", "c1_lpar", "nodo_l1", Nano(r.Lpar)});
    Aggiungi(parti, {"C2, il trimmer verso massa", "C2", "nodo_l1", "c2_lpar", Pico(r.C2)},
             di(&analisi::ResistenzePerdita::C2), "c2_perdita", q("Q trimmer", &analisi::Perdite::QTrimmer));
    parti.push_back({"Lpar, l'induttanza parassita di C2", "LPAR2", "c2_lpar", "0", Nano(r.Lpar)});
    Aggiungi(parti, {"L1, in serie verso il transistor", "L1", "nodo_l1", "transistor", Nano(r.L1)},
             di(&analisi::ResistenzePerdita::L1), "l1_perdita", q("Q L1", &analisi::Perdite::QL1));
    // The value comes from CapacitaC and not from r.C, so that a C of 0 is written as the
    // calculation takes it; the description chosen above tells the reader so.
    Aggiungi(parti, {c, "C", "transistor", "0", Pico(analisi::CapacitaC(r))}, di(&analisi::ResistenzePerdita::C),
             "c_perdita", q("Q C", &analisi::Perdite::QC));
    for (Parte& p : Transistor(r)) {
        parti.push_back(std::move(p));
    }
    return parti;
}

}  // namespace

Esportazione Netlist(const analisi::Rete& rete, double fMin, double fMax,
                     const std::optional<analisi::Perdite>& perdite)
{
    // Must come before any text is built, since Numero accepts finite values only.
    if (std::string difetto = Difetto(rete, fMin, fMax); !difetto.empty()) {
        return {.Testo = std::nullopt, .Errore = std::move(difetto)};
    }
    std::vector<std::string> commenti = Descrizione(rete);
    std::optional<analisi::ResistenzePerdita> resistenze;
    if (perdite) {
        resistenze = analisi::ResistenzeDiPerdita(rete, *perdite);
        if (!resistenze) {
            return {.Testo = std::nullopt, .Errore = SenzaResistenzePerdita};
        }
        for (std::string& riga : DescrizionePerdite(*perdite, *resistenze)) {
            commenti.push_back(std::move(riga));
        }
    }
    std::string testo;
    // SPICE takes the first line of a netlist as its title, so a description line has to stand
    // there: an element put first would be lost from the circuit.
    for (const std::string& riga : commenti) {
        testo += "* " + riga + "\n";
    }
    // The current into the network is the drop across Rs divided by Rs. With Rs = 50 and
    // V(ingresso) = 0.5 of the 1 V, Zin is 0.5 * 50 / 0.5 = 50 ohm.
    testo += "* Zin = V(ingresso) * Rs / (V(sorgente) - V(ingresso))\n";
    testo += "*\n* Il generatore: 1 V in alternata tra sorgente e massa\n";
    testo += "VS sorgente 0 DC 0 AC 1\n";
    for (const Parte& p : Parti(rete, perdite, resistenze)) {
        testo += "* " + p.Descrizione + "\n";
        testo += p.Nome + " " + std::string(p.Da) + " " + std::string(p.A) + " " + p.Valore + "\n";
    }
    // The suffix must be Meg: SPICE ignores case and reads M as milli.
    testo += ".ac lin " + Numero(PuntiSpazzata) + " " + Numero(fMin) + "Meg " + Numero(fMax) + "Meg\n";
    testo += ".end\n";
    return {.Testo = std::move(testo), .Errore = {}};
}

}  // namespace esportazione
