#pragma once

#include <QString>

#include <optional>
#include <string_view>

#include "analysis/rete.h"
#include "analysis_window/esportazione_finestra.h"
#include "app/formati_esportazione.h"
#include "app/scelta_file.h"
#include "app/scelta_stampante.h"
#include "fieldtext/controllo_casella_testo.h"
#include "progetto/progetto.h"
#include "window/form1.h"

namespace finestra_analisi {
class FinestraAnalisi;
}

namespace programma {

// The program's windows and what passes between them: Form1 from the start;
// the analysis window from the first "Analisi…" that matches a design (or,
// hidden, from the first project opened), then following every design Form1
// matches or loses; its "Usa questi valori" goes back into Form1. And the
// project files: Ctrl+O, Ctrl+S and Ctrl+Shift+S on either window, the
// analysis window's "Apri…", "Salva…" and "Esporta…", whose menu also prints
// the build sheet.
class Programma {
public:
    // Every message goes through mostra, every file is asked for through
    // chiedi, the printer through stampante; by default the real message box,
    // file dialog and print dialog.
    explicit Programma(fieldtext::MostraMessaggio mostra = {}, ChiediFile chiedi = {},
                       ChiediStampante stampante = {});

    finestra_principale::Form1& Principale() { return form1_; }

    // Opens the project at percorso into both windows, then "Calcola C1 e C2".
    // A file refused shows one message, changes nothing and gives false.
    bool Apri(const QString& percorso);

private:
    // Made on the first request; a design it already shows is not worked out again.
    void MostraAnalisi(const analisi::Rete& rete);
    // Made hidden when first needed, wired to Form1 and to the files.
    finestra_analisi::FinestraAnalisi& Analisi();
    void Scorciatoie(QWidget* finestra);

    bool ApriDa(QWidget* sopra, const QString& percorso);  // its message over sopra
    void ChiediEApri(QWidget* sopra);
    void Salva(QWidget* sopra);      // to the open project, or as a new one
    void SalvaCome(QWidget* sopra);  // always asks for the name
    bool SalvaIn(QWidget* sopra, const QString& percorso);
    void Esporta(QWidget* sopra, finestra_analisi::FormatoEsportazione quale);
    void Stampa(QWidget* sopra, const DatiEsportazione& dati);
    file_progetto::Progetto ProgettoAttuale() const;
    void Avvisa(QWidget* sopra, std::string_view messaggio) const;

    fieldtext::MostraMessaggio mostra_;  // empty: the real box
    ChiediFile chiedi_;
    ChiediStampante stampante_;
    finestra_principale::Form1 form1_;
    finestra_analisi::FinestraAnalisi* analisi_ = nullptr;  // Form1's: it goes when Form1 ends the program

    std::optional<QString> percorso_;  // the project open, once opened or saved
    // Kept from the project opened and written back unchanged: the analysis
    // keys no window field holds yet.
    file_progetto::CampiAnalisi analisiConservata_;
};

}  // namespace programma
