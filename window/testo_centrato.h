#pragma once

class QLineEdit;

namespace finestra_principale {

// Keeps the digits of campo in the middle of its height, at whatever device
// pixel ratio it is painted.
void CentraTesto(QLineEdit* campo);

}  // namespace finestra_principale
