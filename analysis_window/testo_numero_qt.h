/*
 * Passes numbers to fieldtext's formatters and hands their std::string results to Qt code as
 * QString, decoded as UTF-8, without changing the text.
 */
#pragma once

#include <QString>

#include <complex>
#include <optional>

#include "fieldtext/testo_numero.h"

// fieldtext's number texts, as the window's labels and fields take them.
namespace finestra_analisi {

inline QString TestoCifre(double x) { return QString::fromStdString(fieldtext::TestoCifre(x)); }
// An empty optional is passed on as it is, so fieldtext decides how a missing value reads.
inline QString TestoCifre(std::optional<double> x) { return QString::fromStdString(fieldtext::TestoCifre(x)); }
inline QString TestoCifre(double x, int cifre) { return QString::fromStdString(fieldtext::TestoCifre(x, cifre)); }

inline QString TestoDecimale(double x, int cifre = 17)
{
    return QString::fromStdString(fieldtext::TestoDecimale(x, cifre));
}

inline QString TestoImpedenza(std::complex<double> z) { return QString::fromStdString(fieldtext::TestoImpedenza(z)); }

}  // namespace finestra_analisi
