/*
 * Computes signed reactances, inductive ones positive and capacitive ones negative, through one
 * shared angular factor.
 */
#include "matching/reattanze.h"

namespace matching {

double Pulsazione(double f) { return f * (PiGreco * 2); }

double ReattanzaInduttanza(double L, double f) { return 0.001 * (Pulsazione(f) * L); }

double ReattanzaCapacita(double C, double f) { return -1000000 / (Pulsazione(f) * C); }

}  // namespace matching
