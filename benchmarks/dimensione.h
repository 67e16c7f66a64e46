#pragma once

#include <benchmark/benchmark.h>

#include <QSize>
#include <QWidget>

// The size asked of the analysis window in every window case; it opens no
// smaller than its layout's minimum.
inline const QSize Dimensione(1000, 700);

// False, with the case skipped and why, where the window came out smaller than
// asked: squeezed onto a small screen, it would scroll and paint what no desktop shows.
inline bool DimensioneRaggiunta(benchmark::State& stato, const QWidget& finestra)
{
    if (finestra.width() < Dimensione.width() || finestra.height() < Dimensione.height()) {
        stato.SkipWithError("the analysis window is smaller than asked: the screen is too small for it");
        return false;
    }
    return true;
}
