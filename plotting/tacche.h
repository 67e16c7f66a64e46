#pragma once

#include <optional>

// The geometry of the analysis window's plots, free of any toolkit.
namespace grafica {

// Ticks at round values: every multiple of Passo from Prima up to the end of
// the range, ready for a dynamic axis (anchor Prima, interval Passo).
struct Tacche {
    double Passo;            // 1, 2 or 5 × 10^Esponente, as the nearest double
    int Esponente;
    double Prima;            // the first multiple of Passo not below the range's start; never −0
    int Decimali;            // digits after the point that tell consecutive ticks apart
    int CifreSignificative;  // the same for labels in E notation, enough for the largest tick
};

// About quante ticks over minimo … massimo: the round step closest, on a log
// scale, to the range over quante − 1. The step is never finer than four
// units in the last place of the range's larger end, so that every tick is a
// double of its own even on the narrowest range; there may then be fewer
// ticks, or none. Nothing for a range that is not finite, empty, reversed,
// too wide for a double, or for quante < 2.
std::optional<Tacche> TaccheTonde(double minimo, double massimo, int quante);

}  // namespace grafica
