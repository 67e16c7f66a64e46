/*
 * Fixes the key names of the project file and ties them to the structures that hold its data. Each
 * row of the member tables pairs a key with a pointer to a member, so a loop over a table can
 * reach the fields without naming them.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "progetto/progetto.h"

// The file's keys, in the order they are written. Reader and writer both go
// through these tables, so a key cannot be spelt two ways.
namespace file_progetto::chiavi {

inline constexpr std::string_view Formato = "formato";
inline constexpr std::string_view NomeFormato = "brelvano";
inline constexpr std::string_view Versione = "versione";
inline constexpr int VersioneAttuale = 1;
inline constexpr std::string_view Campi = "campi";
inline constexpr std::string_view Analisi = "analisi";
inline constexpr std::string_view File = "file";
inline constexpr std::string_view Nome = "nome";
inline constexpr std::string_view Testo = "testo";
inline constexpr std::string_view Transistor = "transistor";
// Inside "transistor": which of its impedances the window uses.
inline constexpr std::string_view Impedenza = "impedenza";
inline constexpr std::array<std::pair<ZiScelta, std::string_view>, 2> ValoriImpedenza{{
    {ZiScelta::UscitaChiusa, "uscita"},
    {ZiScelta::AdattamentoSimultaneo, "simultaneo"},
}};

// Applied as object.*Membro, a row gives direct access to its field. A table has one Tipo, so
// fields of different types need separate tables.
template <class Struttura, class Tipo>
struct Chiave {
    std::string_view Nome;
    Tipo Struttura::*Membro;
};

// The size is written out: a row too many does not compile, but a row too few would leave an empty
// name and a null member pointer at the end.
inline constexpr std::array<Chiave<CampiForm1, std::string>, 7> DiCampi{{
    {"Rs", &CampiForm1::Rs},
    {"Ri", &CampiForm1::Ri},
    {"Xi", &CampiForm1::Xi},
    {"f", &CampiForm1::f},
    {"Lpar", &CampiForm1::Lpar},
    {"L1", &CampiForm1::L1},
    {"C", &CampiForm1::C},
}};

// Unlike those of DiCampi, these fields are optional, which keeps an absent value distinct from an
// empty text.
inline constexpr std::array<Chiave<CampiAnalisi, std::optional<std::string>>, 9> DiAnalisi{{
    {"fmin", &CampiAnalisi::FMin},
    {"fmax", &CampiAnalisi::FMax},
    {"vswr", &CampiAnalisi::Vswr},
    {"dispersione", &CampiAnalisi::Dispersione},
    {"tolleranza", &CampiAnalisi::Tolleranza},
    {"ql1", &CampiAnalisi::QL1},
    {"qc", &CampiAnalisi::QC},
    {"qtrimmer", &CampiAnalisi::QTrimmer},
    {"potenza", &CampiAnalisi::Potenza},
}};

inline constexpr std::array<Chiave<FileInclusi, std::optional<FileIncluso>>, 2> DiFile{{
    {Transistor, &FileInclusi::Transistor},
    {"misura", &FileInclusi::Misura},
}};

}  // namespace file_progetto::chiavi
