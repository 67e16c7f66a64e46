#pragma once

#include <string>
#include <string_view>

#include "fieldtext/testo_numero.h"

// The analysis window's fields as it first fills them, and as a project that
// leaves one out gets it.
namespace finestra_analisi::predefiniti {

inline constexpr std::string_view Vswr = "2";
inline constexpr std::string_view Dispersione = "20";
inline constexpr std::string_view Tolleranza = "5";
// The lossy parts' unloaded Q and the drive in W.
inline constexpr std::string_view QL1 = "100";
inline constexpr std::string_view QC = "500";
inline constexpr std::string_view QTrimmer = "300";
inline constexpr std::string_view Potenza = "1";

// f min and f max follow f, at these shares of it.
inline constexpr double FMinRelativa = 0.75;
inline constexpr double FMaxRelativa = 1.25;
inline constexpr int CifreEstremi = 9;  // enough for any f typed, few enough to read

// The text of f min or f max for f: f · relativa to CifreEstremi digits.
inline std::string EstremoDaF(double f, double relativa)
{
    return fieldtext::TestoDecimale(f * relativa, CifreEstremi);
}

}  // namespace finestra_analisi::predefiniti
