// The benchmarks' entry: a QApplication on the offscreen platform, so that the
// window's benchmark runs without a display, then Google Benchmark as usual.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

#include "app/aspetto.h"

int main(int argc, char** argv)
{
    // A screen of a desktop's size: on the platform's own, of 800 × 800, the
    // window would open smaller than on a desktop, and scroll.
    QTemporaryFile schermo;
    if (!schermo.open() ||
        schermo.write(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0 ||
        !schermo.flush()) {
        std::fputs("the offscreen screen's settings could not be written to a temporary file\n", stderr);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(schermo.fileName()));
    QApplication applicazione(argc, argv);
    programma::PreparaAspetto();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
