#pragma once

#include <QDate>
#include <QSize>
#include <QString>

#include <span>
#include <string_view>

#include "analysis/analisi_progetto.h"
#include "analysis_window/esportazione_finestra.h"
#include "analysis_window/esporta_immagini.h"
#include "analysis_window/impostazioni_campi.h"
#include "exports/esportazione.h"

namespace programma {

// What any export is made from: the analysis shown, the lossy parts' fields
// as read (the lossy exports' columns, resistances and sheet section where
// they are valid), and for the pictures and the build sheet the plots'
// logical sizes, the project's name and the day.
struct DatiEsportazione {
    const analisi::AnalisiProgetto& Analisi;
    finestra_analisi::LetturaPerdite Perdite;
    QString NomeProgetto;  // the project file's name; empty for a design never saved
    QDate Data;
    QSize Carta = finestra_analisi::DimensioneCartaPredefinita;
    QSize Grafico = finestra_analisi::DimensioneGraficoPredefinita;
};

// One export: its name on the command line, its file dialog's words, and the
// bytes it writes.
struct FormatoEsportazione {
    finestra_analisi::FormatoEsportazione Quale;
    std::string_view Nome;         // after --esporta
    std::string_view Descrizione;  // in the help
    std::string_view Titolo;       // of the file dialog
    std::string_view Filtro;       // of the file dialog
    std::string_view Suffisso;     // of the file, without the dot
    bool DisegnatoDaQt;            // drawn by Qt's painters, so only once an application object exists
    esportazione::Esportazione (*Scrivi)(const DatiEsportazione& dati);
};

// Every file export, in the order the help lists them; printing is none.
std::span<const FormatoEsportazione> Formati();

const FormatoEsportazione& FormatoDi(finestra_analisi::FormatoEsportazione quale);
// nullptr for a name no format has.
const FormatoEsportazione* FormatoDiNome(std::string_view nome);

}  // namespace programma
