#pragma once

namespace matching {

struct EsitoDimensionamento {
    double L1;        // nH
    double C;         // pF
    bool Avviso;      // advise trying C = 0
    bool FuoriScala;  // a zero divisor or an overflow: L1 and C carry nothing
};

// Proposes L1 and C for a loaded Q of 7 from the series input impedance
// Ri + jXi (ohm) at f (MHz).
EsitoDimensionamento DimensionaLC(double Ri, double Xi, double f);

}  // namespace matching
