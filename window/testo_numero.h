#pragma once

#include <QString>

#include <optional>

#include "analysis/rete.h"

// Numbers as the analysis window writes them: always "." as separator,
// whatever the user's locale, and never "nan" or "inf".
namespace testo_numero {

// What a value that does not exist shows.
inline const QString Assente = QStringLiteral("\u2014");

// Four significant digits, trailing zeros kept ("6.390"); plain decimals from
// 1E-4 up to 1E7, "1.234E-07" beyond.
QString Cifre(double x);
QString Cifre(std::optional<double> x);

// The shortest plain decimal that reads back as x ("4.7", "24", "0"): the
// form a field accepts as it stands. With cifre, x rounded to that many
// significant digits first, so that 433.92 · 0.75 reads "325.44".
QString Decimale(double x, int cifre = 17);

// "25.17 − j20.91" (ohm left to the caller).
QString Impedenza(analisi::Impedenza z);

}  // namespace testo_numero
