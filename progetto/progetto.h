#pragma once

#include <optional>
#include <string>

// A design as the windows hold it: every field as typed, so that reopening
// gives back the very same windows, an empty or faulty field included.
namespace file_progetto {

// The seven fields of Form1.
struct CampiForm1 {
    std::string Rs, Ri, Xi, f, Lpar, L1, C;
    bool operator==(const CampiForm1&) const = default;
};

// The analysis window's fields. An absent one takes the window's default;
// absent f min and f max follow f.
struct CampiAnalisi {
    std::optional<std::string> FMin, FMax, Vswr, Dispersione, Tolleranza, QL1, QC, QTrimmer, Potenza;
    bool operator==(const CampiAnalisi&) const = default;
};

// A loaded Touchstone file, carried whole so that a project travels alone.
struct FileIncluso {
    std::string Nome;   // the file's own name, as it was loaded
    std::string Testo;  // all of it
    bool operator==(const FileIncluso&) const = default;
};

// Which of a transistor file's impedances stands for the transistor.
enum class ZiScelta { UscitaChiusa, AdattamentoSimultaneo };

struct FileInclusi {
    std::optional<FileIncluso> Transistor, Misura;
    // Written with the transistor's file; absent, the window's default.
    std::optional<ZiScelta> ZiTransistor;
    bool operator==(const FileInclusi&) const = default;
};

struct Progetto {
    CampiForm1 Campi;
    CampiAnalisi Analisi;
    FileInclusi File;
    bool operator==(const Progetto&) const = default;
};

}  // namespace file_progetto
