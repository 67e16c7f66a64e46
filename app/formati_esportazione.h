#pragma once

#include <span>
#include <string_view>

#include "analysis/rete.h"
#include "analysis_window/esportazione_finestra.h"
#include "exports/esportazione.h"

namespace programma {

// One export: its name on the command line, its file dialog's words, and the
// text it writes of a design over a band.
struct FormatoEsportazione {
    finestra_analisi::FormatoEsportazione Quale;
    std::string_view Nome;         // after --esporta
    std::string_view Descrizione;  // in the help
    std::string_view Titolo;       // of the file dialog
    std::string_view Filtro;       // of the file dialog
    std::string_view Suffisso;     // of the file, without the dot
    esportazione::Esportazione (*Testo)(const analisi::Rete& rete, double fMin, double fMax);
};

// The data exports, in the order the help lists them. The pictures of the
// plots and the build sheet, drawn by Qt rather than written as text, are
// not among them yet.
std::span<const FormatoEsportazione> Formati();

const FormatoEsportazione& FormatoDi(finestra_analisi::FormatoEsportazione quale);
// nullptr for a name no format has.
const FormatoEsportazione* FormatoDiNome(std::string_view nome);

}  // namespace programma
