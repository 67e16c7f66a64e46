// The benchmarks' entry: a QApplication on the offscreen platform, so that the
// window's benchmark runs without a display, then Google Benchmark as usual.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/aspetto.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
