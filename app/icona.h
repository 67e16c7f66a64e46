#pragma once

#include <QIcon>

namespace programma {

// The window icon, a yellow diamond road sign with an arrow, at 16 and 32 pixels.
QIcon IconaFinestra();

}  // namespace programma
