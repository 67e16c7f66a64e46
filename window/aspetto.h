#pragma once

// Fusion and the stand-in faces: the same look on every desktop. Call once,
// after the application object exists and before any window is made.
void PreparaAspetto();
