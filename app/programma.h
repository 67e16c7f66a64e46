#pragma once

#include "analysis/rete.h"
#include "fieldtext/controllo_casella_testo.h"
#include "window/form1.h"

namespace finestra_analisi {
class FinestraAnalisi;
}

namespace programma {

// The program's windows and what passes between them: Form1 from the start;
// the analysis window from the first "Analisi…" that matches a design, then
// following every design Form1 matches or loses; its "Usa questi valori"
// goes back into Form1.
class Programma {
public:
    // Every message of Form1 goes through mostra; by default the real message box.
    explicit Programma(fieldtext::MostraMessaggio mostra = {});

    finestra_principale::Form1& Principale() { return form1_; }

private:
    // Made on the first request; a design it already shows is not worked out again.
    void MostraAnalisi(const analisi::Rete& rete);

    fieldtext::MostraMessaggio mostra_;  // the messages of both windows
    finestra_principale::Form1 form1_;
    finestra_analisi::FinestraAnalisi* analisi_ = nullptr;  // Form1's: it goes when Form1 ends the program
};

}  // namespace programma
