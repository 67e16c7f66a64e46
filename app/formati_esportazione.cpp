#include "app/formati_esportazione.h"

#include <array>

#include "exports/csv.h"
#include "exports/netlist.h"
#include "exports/touchstone.h"

namespace programma {

namespace {

using finestra_analisi::FormatoEsportazione::Csv;
using finestra_analisi::FormatoEsportazione::Netlist;
using finestra_analisi::FormatoEsportazione::Touchstone;

constexpr std::array<FormatoEsportazione, 3> Tabella{{
    {Touchstone, "s1p", "Touchstone a una porta: S11 della rete ideale da f min a f max", "Esporta Touchstone",
     "Touchstone a una porta (*.s1p)", "s1p", &esportazione::Touchstone},
    {Netlist, "cir", "netlist SPICE della rete com'è costruita, per ngspice", "Esporta la netlist SPICE",
     "Netlist SPICE (*.cir)", "cir", &esportazione::Netlist},
    {Csv, "csv", "la spazzata da f min a f max: Zin, perdita di ritorno e VSWR", "Esporta la spazzata in CSV",
     "CSV (*.csv)", "csv", &esportazione::Csv},
}};

// A row for each format, in the order of the enumeration: FormatoDi indexes it.
constexpr bool InOrdine()
{
    for (std::size_t i = 0; i < Tabella.size(); ++i) {
        if (static_cast<std::size_t>(Tabella[i].Quale) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InOrdine());

}  // namespace

std::span<const FormatoEsportazione> Formati() { return Tabella; }

const FormatoEsportazione& FormatoDi(finestra_analisi::FormatoEsportazione quale)
{
    return Tabella.at(static_cast<std::size_t>(quale));
}

const FormatoEsportazione* FormatoDiNome(std::string_view nome)
{
    for (const FormatoEsportazione& f : Tabella) {
        if (f.Nome == nome) {
            return &f;
        }
    }
    return nullptr;
}

}  // namespace programma
