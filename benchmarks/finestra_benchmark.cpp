// One whole update of the analysis window after an edit, as the user sees it:
// the engine, the chart's series, the Smith chart and the repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "analysis_window/finestra_analisi.h"
#include "predefinita.h"

namespace {

void AggiornamentoFinestraAnalisi(benchmark::State& stato)
{
    finestra_analisi::FinestraAnalisi finestra;
    finestra.Mostra(Predefinita());
    finestra.show();
    auto* vswr = finestra.findChild<QLineEdit*>(QStringLiteral("CampoVswr"));
    if (vswr == nullptr) {
        stato.SkipWithError("the analysis window has no CampoVswr");
        return;
    }
    finestra.resize(1000, 700);  // the size it opens at on a desktop, larger than the offscreen screen
    QApplication::processEvents();
    // Two limits in turn, so that every edit really changes the band.
    const QString limiti[] = {QStringLiteral("2.1"), QStringLiteral("2")};
    int i = 0;
    for (auto _ : stato) {
        vswr->setText(limiti[i++ % 2]);
        QApplication::processEvents();  // the chart lays its series out from posted events
        finestra.repaint();             // and the whole window painted, whatever was left pending
    }
}
BENCHMARK(AggiornamentoFinestraAnalisi)->Unit(benchmark::kMillisecond);

}  // namespace
