#pragma once

#include <QIcon>

// The window icon, a yellow diamond road sign with an arrow, at 16 and 32 pixels.
QIcon IconaFinestra();
