#pragma once

namespace matching {

// Z1 = R1 + jX1 in parallel with Z2 = R2 + jX2, in series form.
// Note the order: both resistances, then both reactances, then the results.
void ParalleloImpedenze(double R1, double R2, double X1, double X2, double& Req, double& Xeq);

}  // namespace matching
