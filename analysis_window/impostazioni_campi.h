#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/analisi_progetto.h"
#include "analysis/perdite.h"
#include "analysis_window/messaggi_perdite.h"
#include "progetto/progetto.h"

// The analysis window's fields without the window, for what works on a saved
// project alone (the command line's exports).
namespace finestra_analisi {

// Its five fields' texts.
struct TestiAnalisi {
    std::string FMin, FMax, Vswr, Dispersione, Tolleranza;
};

// A project's texts with each absent one as the window fills it: its default,
// or for f min and f max the share of f (with no f, empty, as before any design).
TestiAnalisi TestiCompleti(const file_progetto::CampiAnalisi& campi, std::optional<double> f);

struct LetturaImpostazioni {
    std::optional<analisi::Impostazioni> Impostazioni;
    std::string Frase;  // else what the status line would say of the first field at fault
};

// The settings, checked and read by the window's own rules: each field as
// Form1 checks its fields, a finite number, f min above 0 and below f max,
// VSWR above 1, spread and tolerance from 0 up to below 100 %.
LetturaImpostazioni ImpostazioniDaTesti(const TestiAnalisi& testi);

// The lossy parts' four fields' texts.
struct TestiPerdite {
    std::string QL1, QC, QTrimmer, Potenza;
};

// A project's texts with each absent one at the window's default.
TestiPerdite TestiPerditeCompleti(const file_progetto::CampiAnalisi& campi);

// The parts' Q and the drive, as the lossy tab takes them.
struct ValoriPerdite {
    analisi::Perdite Parti;
    double Potenza;  // W
};

struct LetturaPerdite {
    std::optional<ValoriPerdite> Valori;
    std::string Frase;  // else what the status line would say of the first field at fault
};

// One of the lossy tab's fields by its rules: the point or the comma, a Q
// from 1 to 1E6, the power above 0 W up to 1E6 W. The sentence of its
// fault, or none with the value.
struct CampoPerditeLetto {
    double Valore;
    std::string_view Frase;
};
CampoPerditeLetto LeggiCampoPerdite(const std::string& testo, const messaggi::FrasiCampoPerdite& frasi, bool potenza);

// All four by those rules, stopping at the first fault.
LetturaPerdite PerditeDaTesti(const TestiPerdite& testi);

}  // namespace finestra_analisi
