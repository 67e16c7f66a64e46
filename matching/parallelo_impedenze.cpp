/*
 * Reduces two impedances in parallel to one series equivalent, working on resistances and
 * reactances separately so that both results share one real divisor, the squared modulus of the
 * sum.
 */
#include "matching/parallelo_impedenze.h"

#include <cmath>

namespace matching {

void ParalleloImpedenze(double R1, double R2, double X1, double X2, double& Req, double& Xeq)
{
    double S = std::pow(R1 + R2, 2) + std::pow(X1 + X2, 2);
    if (S == 0) {
        S = 1E-12;  // both impedances zero: keep the division finite
    }
    const double modulo2Quadro = std::pow(R2, 2) + std::pow(X2, 2);
    const double modulo1Quadro = std::pow(R1, 2) + std::pow(X1, 2);
    Req = (R1 * modulo2Quadro + R2 * modulo1Quadro) / S;
    Xeq = (X1 * modulo2Quadro + X2 * modulo1Quadro) / S;
}

}  // namespace matching
