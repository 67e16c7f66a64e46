/*
 * Holds the table of export formats and the small adapters that give their different writers one
 * signature. A caller finds a row by enumeration value or by command-line name, then calls its
 * Scrivi with the shared DatiEsportazione. Text formats go to the esportazione writers with the
 * sweep limits; drawn ones yield bytes that pass through one common check. The table is constant
 * and its order is verified at compile time, since lookup by value relies on it.
 */
#include "app/formati_esportazione.h"

#include <array>

#include "analysis_window/foglio_costruzione.h"
#include "exports/csv.h"
#include "exports/netlist.h"
#include "exports/touchstone.h"

namespace programma {

namespace {

using Quale = finestra_analisi::FormatoEsportazione;

// Reduces the fields' reading to the parts alone; invalid fields become an empty optional, which
// the netlist and CSV writers accept.
std::optional<analisi::Perdite> Parti(const DatiEsportazione& d)
{
    return d.Perdite.Valori ? std::optional(d.Perdite.Valori->Parti) : std::nullopt;
}

esportazione::Esportazione Touchstone(const DatiEsportazione& d)
{
    return esportazione::Touchstone(d.Analisi.Progetto, d.Analisi.Scelte.FMin, d.Analisi.Scelte.FMax);
}
esportazione::Esportazione TouchstonePerdite(const DatiEsportazione& d)
{
    // Unlike the netlist and the CSV, this export has no form without losses, so it stops with the
    // reason the fields gave.
    if (!d.Perdite.Valori) {
        return {std::nullopt, "Le perdite non sono note. " + d.Perdite.Frase + "."};
    }
    return esportazione::TouchstonePerdite(d.Analisi.Progetto, d.Perdite.Valori->Parti, d.Analisi.Scelte.FMin,
                                           d.Analisi.Scelte.FMax);
}
esportazione::Esportazione Netlist(const DatiEsportazione& d)
{
    return esportazione::Netlist(d.Analisi.Progetto, d.Analisi.Scelte.FMin, d.Analisi.Scelte.FMax, Parti(d));
}
esportazione::Esportazione Csv(const DatiEsportazione& d)
{
    return esportazione::Csv(d.Analisi.Progetto, d.Analisi.Scelte.FMin, d.Analisi.Scelte.FMax, Parti(d));
}

// Common end of the drawn formats: turns Qt's bytes into the result type the text writers return.
esportazione::Esportazione Byte(const QByteArray& byte)
{
    // An empty array is how a failed drawing shows itself here; turning it into an error keeps a
    // file of zero bytes from being written.
    if (byte.isEmpty()) {
        return {std::nullopt, "Il disegno non è riuscito."};
    }
    // Built with its length, because PNG and PDF data can contain zero bytes.
    return {std::string(byte.constData(), static_cast<std::size_t>(byte.size())), {}};
}

esportazione::Esportazione SvgCarta(const DatiEsportazione& d)
{
    return Byte(finestra_analisi::SvgCartaSmith(d.Analisi, d.Carta));
}
esportazione::Esportazione PngCarta(const DatiEsportazione& d)
{
    return Byte(finestra_analisi::PngCartaSmith(d.Analisi, d.Carta));
}
esportazione::Esportazione SvgPerdita(const DatiEsportazione& d)
{
    return Byte(finestra_analisi::SvgGraficoPerdita(d.Analisi, d.Grafico));
}
esportazione::Esportazione PngPerdita(const DatiEsportazione& d)
{
    return Byte(finestra_analisi::PngGraficoPerdita(d.Analisi, d.Grafico));
}
esportazione::Esportazione Pdf(const DatiEsportazione& d)
{
    // The sheet takes the whole reading of the losses, not just Parti, along with the project's
    // name and the date that the other formats ignore.
    return Byte(finestra_analisi::PdfFoglio(d.Analisi, d.Perdite, d.NomeProgetto, d.Data));
}

// Rows follow the enumeration, not the file type. Nome must be unique, as FormatoDiNome returns
// the first match, while Suffisso may repeat: the two Touchstone rows share "s1p".
constexpr std::array<FormatoEsportazione, 9> Tabella{{
    {Quale::Touchstone, "s1p", "Touchstone a una porta: S11 della rete ideale da f min a f max", "Esporta Touchstone",
     "Touchstone a una porta (*.s1p)", "s1p", false, &Touchstone},
    {Quale::TouchstonePerdite, "s1p-perdite",
     "Touchstone a una porta: S11 della rete con le perdite dei componenti",
     "Esporta Touchstone con le perdite", "Touchstone a una porta (*.s1p)", "s1p", false, &TouchstonePerdite},
    {Quale::Netlist, "cir", "netlist SPICE della rete com'è costruita, con le perdite, per ngspice",
     "Esporta la netlist SPICE", "Netlist SPICE (*.cir)", "cir", false, &Netlist},
    {Quale::Csv, "csv", "la spazzata da f min a f max: Zin, perdite di ritorno, VSWR e inserzione",
     "Esporta la spazzata in CSV", "CSV (*.csv)", "csv", false, &Csv},
    {Quale::SvgCarta, "svg-smith", "la carta di Smith in SVG", "Esporta la carta di Smith in SVG",
     "Immagine SVG (*.svg)", "svg", true, &SvgCarta},
    {Quale::SvgPerdita, "svg-perdita", "il grafico della perdita di ritorno in SVG",
     "Esporta il grafico della perdita di ritorno in SVG", "Immagine SVG (*.svg)", "svg", true, &SvgPerdita},
    {Quale::PngCarta, "png-smith", "la carta di Smith in PNG, a doppia risoluzione", "Esporta la carta di Smith in PNG",
     "Immagine PNG (*.png)", "png", true, &PngCarta},
    {Quale::PngPerdita, "png-perdita", "il grafico della perdita di ritorno in PNG, a doppia risoluzione",
     "Esporta il grafico della perdita di ritorno in PNG", "Immagine PNG (*.png)", "png", true, &PngPerdita},
    {Quale::Pdf, "pdf", "il foglio di costruzione in PDF, A4", "Esporta il foglio di costruzione",
     "Documento PDF (*.pdf)", "pdf", true, &Pdf},
}};

// A row for each format, in the order of the enumeration: FormatoDi indexes it.
constexpr bool InOrdine()
{
    for (std::size_t i = 0; i < Tabella.size(); ++i) {
        // Row i must carry the enumeration value i; two swapped rows would otherwise give a menu
        // choice the other one's writer and file filter.
        if (static_cast<std::size_t>(Tabella[i].Quale) != i) {
            return false;
        }
    }
    return true;
}
// Stops the build when a row is out of place or one is left out in the middle.
static_assert(InOrdine());

}  // namespace

// The span points into static storage, so it stays valid for as long as the program runs.
std::span<const FormatoEsportazione> Formati() { return Tabella; }

const FormatoEsportazione& FormatoDi(finestra_analisi::FormatoEsportazione quale)
{
    // A value with no row makes at() throw std::out_of_range instead of reading past the table.
    return Tabella.at(static_cast<std::size_t>(quale));
}

const FormatoEsportazione* FormatoDiNome(std::string_view nome)
{
    for (const FormatoEsportazione& f : Tabella) {
        // The whole name must match, case included: "svg-smith" finds its row, while "svg", which
        // is only a suffix, finds none.
        if (f.Nome == nome) {
            return &f;
        }
    }
    return nullptr;
}

}  // namespace programma
