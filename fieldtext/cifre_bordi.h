#pragma once

namespace fieldtext {

// How many significant digits each edge of a band is written with.
struct CifreBordi {
    int Inferiore, Superiore;
};

// The width of a band is written with 4 significant digits. Its edges get
// at least 4 too, and more, both down to the same decimal place, until the
// width worked out from the two written edges agrees with the written width:
// the two differ by no more than half a unit of the coarser of their last
// places, and the edges' last place is no coarser than the width's third
// significant digit. So 2399.542 and 2402.458 MHz, 2.916 MHz wide, are
// written 2399.54 and 2402.46. At most 17 digits, which give back any
// double; edges that are not finite or not in increasing order get 4.
CifreBordi CifreBordiBanda(double inferiore, double superiore);

}  // namespace fieldtext
