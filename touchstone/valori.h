#pragma once

#include <array>
#include <complex>

#include "touchstone/opzioni.h"

// The numbers of one data set as complex parameters, and Y or Z as S.
namespace touchstone {

using Matrice = std::array<std::complex<double>, 4>;  // N11, N12, N21, N22

// A pair of the file's numbers in its format, angles in degrees; riga for
// the refusal of a dB figure whose magnitude overflows.
std::complex<double> Complesso(double primo, double secondo, Formato formato, int riga);

// Parameters normalised to the reference as S; a 1-port uses N11 alone.
// Refuses a matrix that has no S (Z + 1 or Y + 1 singular) or overflows.
Matrice InS(const Matrice& normalizzata, Parametro tipo, int porte, int riga);

}  // namespace touchstone
