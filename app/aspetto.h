#pragma once

namespace programma {

// Fusion, the stand-in faces, the icon of every window and Qt's own texts in
// Italian: the same look on every desktop, painted without a wake-up of
// every core. Call once, after the application object exists and before any
// window is made.
void PreparaAspetto();

}  // namespace programma
