// An edit of the lossy parts' fields in the analysis window, as the user sees
// it: the engine, the labels and the painting of what they changed, until the
// event loop has nothing pending. ModificaQL1 works all the lossy figures out
// again, ModificaPotenza only the stress table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include "analysis_window/finestra_analisi.h"
#include "dimensione.h"
#include "predefinita.h"

namespace {

// Two values in turn, so that every edit really changes the figures.
void ModificaCampo(benchmark::State& stato, const char* campo, const QString (&valori)[2])
{
    finestra_analisi::FinestraAnalisi finestra;
    finestra.Mostra(Predefinita());
    finestra.show();
    auto* casella = finestra.findChild<QLineEdit*>(QString::fromLatin1(campo));
    auto* schede = finestra.findChild<QTabWidget*>(QStringLiteral("Schede"));
    auto* riquadro = finestra.findChild<QWidget*>(QStringLiteral("RiquadroPerdite"));
    if (casella == nullptr || schede == nullptr || riquadro == nullptr) {
        stato.SkipWithError("the analysis window has no such field on a tab");
        return;
    }
    schede->setCurrentWidget(riquadro);  // the user edits what is in view
    finestra.resize(Dimensione);
    QApplication::processEvents();
    if (!DimensioneRaggiunta(stato, finestra)) {
        return;
    }
    int i = 0;
    for (auto _ : stato) {
        casella->setText(valori[i++ % 2]);
        QApplication::processEvents();
    }
}

void ModificaQL1(benchmark::State& stato)
{
    const QString valori[] = {QStringLiteral("90"), QStringLiteral("100")};
    ModificaCampo(stato, "CampoQL1", valori);
}
BENCHMARK(ModificaQL1)->Unit(benchmark::kMillisecond);

void ModificaPotenza(benchmark::State& stato)
{
    const QString valori[] = {QStringLiteral("10"), QStringLiteral("1")};
    ModificaCampo(stato, "CampoPotenza", valori);
}
BENCHMARK(ModificaPotenza)->Unit(benchmark::kMillisecond);

}  // namespace
