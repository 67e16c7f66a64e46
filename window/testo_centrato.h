#pragma once

class QLineEdit;

// Keeps the digits of campo in the middle of its height, at whatever device
// pixel ratio it is painted.
void CentraTesto(QLineEdit* campo);
