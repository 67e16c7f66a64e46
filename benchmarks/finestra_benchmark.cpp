// The analysis window as its user gets it. One iteration is one action, then
// the event loop run until it has nothing pending: the layouts, the paints
// and the plots' posted work the action caused, and no more (only
// AggiornamentoFinestraAnalisi repaints the whole window on top). The figure
// to read is the CPU column: Google Benchmark runs a one-thread case on the
// calling thread, here the main one, and times it with that thread's own
// clock (CLOCK_THREAD_CPUTIME_ID), which also sets the number of iterations.
// Nothing another process does on the machine counts.
//
// Each case also runs as …/GrigliaYMarcatori, with the admittance grid on and
// six markers set by clicks on the return-loss plot, and as …/FileEMisura,
// with a maker's transistor file and a measurement of the network loaded; a
// window without those controls skips it and says why.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/analisi_progetto.h"
#include "analysis_window/finestra_analisi.h"
#include "analysis_window/grafico_perdita.h"
#include "analysis_window/riquadro_transistor.h"
#include "app/programma.h"
#include "ascolto.h"
#include "dimensione.h"
#include "predefinita.h"

namespace {

// Each case as it is, with the admittance grid on and six markers, or with a
// transistor's file and a measurement loaded.
enum class Variante { Semplice, GrigliaYMarcatori, FileEMisura };

constexpr int Marcatori = 6;

void Quiete()
{
    QCoreApplication::sendPostedEvents();
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
}

// The iterations, each one action and the event loop until it is quiet; the
// action is told which iteration it is, to alternate.
void Itera(benchmark::State& stato, const std::function<void(int)>& azione)
{
    int i = 0;
    for (auto _ : stato) {
        azione(i++);
        Quiete();
    }
}

// The window on its own, showing the defaults' design at its desktop size.
struct Finestra {
    finestra_analisi::FinestraAnalisi finestra;

    Finestra()
    {
        finestra.Mostra(Predefinita());
        finestra.resize(Dimensione);
        finestra.show();
        Quiete();
    }
};

// The return-loss curve as the plot draws it.
const QList<QPointF>* Curva(const finestra_analisi::GraficoPerdita& grafico) { return &grafico.PuntiCurva(); }

// The pointer moved to the window's corner, away from the plots, so that the
// first move onto a plot is a move, wherever the last case left it.
void PuntatoreAltrove(QWidget& finestra)
{
    QTest::mouseMove(&finestra, QPoint(1, 1));
    Quiete();
}

// Where point i of the curve sits in the plot; above the top of the axis,
// at the top of the plot area.
QPoint PuntoCurva(const finestra_analisi::GraficoPerdita& grafico, int i)
{
    QPointF punto = grafico.Posizione(Curva(grafico)->at(i).x(), Curva(grafico)->at(i).y());
    const QRectF area = grafico.Disposizione().Area;
    punto.setY(std::clamp(punto.y(), area.top() + 1, area.bottom() - 1));
    return punto.toPoint();
}

// The admittance grid ticked, and six markers clicked on the return-loss
// plot, spread along the sweep. False, with the case skipped and why, where
// the window has not those controls.
bool GrigliaEMarcatori(benchmark::State& stato, QWidget& finestra)
{
    auto* griglia = finestra.findChild<QAbstractButton*>(QStringLiteral("GrigliaY"));
    auto* grafico = finestra.findChild<finestra_analisi::GraficoPerdita*>(QStringLiteral("GraficoPerdita"));
    Ascolto clic;
    if (griglia == nullptr) {
        stato.SkipWithError("the analysis window has no GrigliaY check box");
        return false;
    }
    if (grafico == nullptr || Curva(*grafico) == nullptr || !clic.Ascolta(grafico, "Cliccato")) {
        stato.SkipWithError("the return-loss plot takes no markers: it has no Cliccato signal");
        return false;
    }
    if (!griglia->isChecked()) {
        griglia->click();
    }
    Quiete();
    const int punti = Curva(*grafico)->size();
    for (int k = 1; k <= Marcatori; ++k) {
        QTest::mouseClick(grafico, Qt::LeftButton, {}, PuntoCurva(*grafico, punti * k / (Marcatori + 1)));
    }
    Quiete();
    if (clic.ricevuti != Marcatori) {
        stato.SkipWithError("six clicks on the return-loss plot did not set six markers");
        return false;
    }
    return true;
}

// The maker's file of a UHF transistor and a VNA's measurement of the built
// network, both loaded: the sweep follows the file.
bool CaricaFile(finestra_analisi::FinestraAnalisi& finestra)
{
    const auto testo = [](const char* nome) {
        QFile file(QStringLiteral(DATI_FILE "/") + QString::fromLatin1(nome));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    };
    finestra_analisi::RiquadroTransistor& riquadro = finestra.Transistor();
    return !riquadro.CaricaTransistor(QStringLiteral("transistor.s2p"), testo("transistor.s2p")) &&
           !riquadro.CaricaMisura(QStringLiteral("misura.s1p"), testo("misura.s1p"));
}

// The window made ready for a case's variant. False, with the case skipped
// and why, where the window has not what the variant needs.
bool Prepara(benchmark::State& stato, Variante variante, finestra_analisi::FinestraAnalisi& finestra)
{
    if (!DimensioneRaggiunta(stato, finestra)) {
        return false;
    }
    switch (variante) {
    case Variante::Semplice:
        return true;
    case Variante::GrigliaYMarcatori:
        return GrigliaEMarcatori(stato, finestra);
    case Variante::FileEMisura:
        if (!CaricaFile(finestra)) {
            stato.SkipWithError("the transistor's file or the measurement did not load");
            return false;
        }
        Quiete();
        return true;
    }
    return false;
}

// A field of the analysis window set to each of two texts in turn.
void ModificaCampo(benchmark::State& stato, Variante variante, const char* campo, const std::array<QString, 2>& testi)
{
    Finestra f;
    auto* casella = f.finestra.findChild<QLineEdit*>(QString::fromLatin1(campo));
    if (casella == nullptr) {
        stato.SkipWithError((std::string("the analysis window has no ") + campo).c_str());
        return;
    }
    if (!Prepara(stato, variante, f.finestra)) {
        return;
    }
    Itera(stato, [&](int i) { casella->setText(testi[i % 2]); });
}

// Every edit really changes the band.
void ModificaLimiteVswr(benchmark::State& stato, Variante variante)
{
    ModificaCampo(stato, variante, "CampoVswr", {QStringLiteral("2.1"), QStringLiteral("2")});
}

void ModificaDispersione(benchmark::State& stato, Variante variante)
{
    ModificaCampo(stato, variante, "CampoDispersione", {QStringLiteral("25"), QStringLiteral("20")});
}

// Form1's f in turn 480 and 470 MHz, then "Calcola C1 e C2": a new design
// for both windows, with the sweep the new f brings.
void NuovoProgetto(benchmark::State& stato, Variante variante)
{
    int messaggi = 0;
    programma::Programma programma([&messaggi](std::string_view) { ++messaggi; });
    QWidget& form1 = programma.Principale();
    form1.show();
    auto* f = form1.findChild<QLineEdit*>(QStringLiteral("Text9"));
    auto* calcola = form1.findChild<QAbstractButton*>(QStringLiteral("Command2"));
    auto* analisi = form1.findChild<QAbstractButton*>(QStringLiteral("Command5"));
    if (f == nullptr || calcola == nullptr || analisi == nullptr) {
        stato.SkipWithError("Form1 has no Text9, Command2 or Command5");
        return;
    }
    analisi->click();
    auto* finestra = form1.findChild<finestra_analisi::FinestraAnalisi*>(QStringLiteral("FinestraAnalisi"));
    if (finestra == nullptr || messaggi != 0) {
        stato.SkipWithError("\"Analisi...\" opened no analysis window for the defaults");
        return;
    }
    finestra->resize(Dimensione);
    Quiete();
    if (!Prepara(stato, variante, *finestra)) {
        return;
    }
    const QString frequenze[] = {QStringLiteral("480"), QStringLiteral("470")};
    Itera(stato, [&](int i) {
        f->setText(frequenze[i % 2]);
        calcola->click();
    });
    if (messaggi != 0) {
        stato.SkipWithError("a design did not match: Form1 showed a message");
    }
}

// A mouse move over the return-loss plot, onto the curve at two fifths and
// three fifths of the sweep in turn.
void PuntatoreGrafico(benchmark::State& stato, Variante variante)
{
    Finestra f;
    auto* grafico = f.finestra.findChild<finestra_analisi::GraficoPerdita*>(QStringLiteral("GraficoPerdita"));
    auto* lettura = f.finestra.findChild<QWidget*>(QStringLiteral("LetturaPuntatore"));
    if (grafico == nullptr || Curva(*grafico) == nullptr || lettura == nullptr) {
        stato.SkipWithError("the analysis window has no GraficoPerdita with a curve, or no LetturaPuntatore");
        return;
    }
    if (!Prepara(stato, variante, f.finestra)) {
        return;
    }
    const int punti = Curva(*grafico)->size();
    const std::array<QPoint, 2> posti{PuntoCurva(*grafico, punti * 2 / 5), PuntoCurva(*grafico, punti * 3 / 5)};
    PuntatoreAltrove(f.finestra);
    QTest::mouseMove(grafico, posti[0]);
    Quiete();
    if (lettura->property("text").toString().isEmpty()) {
        stato.SkipWithError("a move over the return-loss plot brought no reading: the pointer did not reach it");
        return;
    }
    Itera(stato, [&](int i) { QTest::mouseMove(grafico, posti[(i + 1) % 2]); });
}

// Two places on the Smith chart's locus, a third and two thirds along the
// sweep: the chart is swept by moves, each heard for the sweep point it
// reports, which marks a band either side of the locus. The middle of the
// part of the band that reports the points nearest a target lies on the
// locus there. Empty where the chart reports no sweep point at all.
std::optional<std::array<QPoint, 2>> PostiSulLuogo(QWidget& carta)
{
    Ascolto puntato;
    if (!puntato.Ascolta(&carta, "PuntatoSpazzata")) {
        return std::nullopt;
    }
    struct Campione {
        QPoint posto;
        std::size_t indice;
    };
    std::vector<Campione> campioni;
    constexpr int Passo = 2;  // px, well inside the reach of the locus
    for (int y = 0; y < carta.height(); y += Passo) {
        for (int x = 0; x < carta.width(); x += Passo) {
            // Out and in again, so that a chart that reports only changes reports this place too.
            QEvent uscita(QEvent::Leave);
            QCoreApplication::sendEvent(&carta, &uscita);
            puntato.ultimo.reset();
            const QPointF posto(x, y);
            QMouseEvent moto(QEvent::MouseMove, posto, carta.mapToGlobal(posto), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(&carta, &moto);
            if (puntato.ultimo) {
                campioni.push_back({QPoint(x, y), *puntato.ultimo});
            }
        }
    }
    QEvent uscita(QEvent::Leave);
    QCoreApplication::sendEvent(&carta, &uscita);
    Quiete();
    constexpr std::size_t Vicini = 60;  // a patch of the band a few pixels along the locus
    if (campioni.size() < Vicini) {
        return std::nullopt;
    }
    std::array<QPoint, 2> posti;
    for (int k = 0; k < 2; ++k) {
        const auto obiettivo = static_cast<std::size_t>(analisi::PuntiSpazzata * (k + 1) / 3);
        const auto distanza = [obiettivo](const Campione& c) {
            return c.indice > obiettivo ? c.indice - obiettivo : obiettivo - c.indice;
        };
        std::nth_element(campioni.begin(), campioni.begin() + Vicini, campioni.end(),
                         [&distanza](const Campione& a, const Campione& b) { return distanza(a) < distanza(b); });
        QPointF somma;
        for (std::size_t i = 0; i < Vicini; ++i) {
            somma += campioni[i].posto;
        }
        posti[k] = (somma / Vicini).toPoint();
    }
    return posti;
}

// A mouse move over the Smith chart, onto the locus at a third and two
// thirds of the sweep in turn.
void PuntatoreCarta(benchmark::State& stato, Variante variante)
{
    Finestra f;
    QWidget* carta = f.finestra.findChild<QWidget*>(QStringLiteral("CartaSmith"));
    if (carta == nullptr) {
        stato.SkipWithError("the analysis window has no CartaSmith");
        return;
    }
    if (!Prepara(stato, variante, f.finestra)) {
        return;
    }
    static std::optional<std::array<QPoint, 2>> posti;  // the same window each run: found once
    if (!posti) {
        posti = PostiSulLuogo(*carta);
    }
    Ascolto puntato;
    if (!posti || !puntato.Ascolta(carta, "PuntatoSpazzata")) {
        stato.SkipWithError("the Smith chart reports no sweep point under the pointer (no PuntatoSpazzata)");
        return;
    }
    PuntatoreAltrove(f.finestra);
    QTest::mouseMove(carta, (*posti)[0]);
    Quiete();
    if (!puntato.ultimo) {
        stato.SkipWithError("a move onto the Smith chart's locus reported no sweep point");
        return;
    }
    Itera(stato, [&](int i) { QTest::mouseMove(carta, (*posti)[(i + 1) % 2]); });
}

// A new window for the defaults' design, built, shown until painted, and
// destroyed. With the grid and markers, the grid is ticked before it shows
// and the six markers clicked on as soon as it is up: a new window has none.
void AperturaFinestraAnalisi(benchmark::State& stato, Variante variante)
{
    {
        Finestra prova;
        if (!Prepara(stato, variante, prova.finestra)) {
            return;
        }
    }
    const bool griglia = variante == Variante::GrigliaYMarcatori;
    Itera(stato, [&](int) {
        auto finestra = std::make_unique<finestra_analisi::FinestraAnalisi>();
        if (griglia) {
            finestra->findChild<QAbstractButton*>(QStringLiteral("GrigliaY"))->click();
        }
        if (variante == Variante::FileEMisura) {
            // As a project carrying both files opens.
            CaricaFile(*finestra);
        }
        finestra->Mostra(Predefinita());
        finestra->resize(Dimensione);
        finestra->show();
        Quiete();
        if (griglia) {
            auto* grafico = finestra->findChild<finestra_analisi::GraficoPerdita*>(QStringLiteral("GraficoPerdita"));
            const int punti = Curva(*grafico)->size();
            for (int k = 1; k <= Marcatori; ++k) {
                QTest::mouseClick(grafico, Qt::LeftButton, {},
                                  PuntoCurva(*grafico, punti * k / (Marcatori + 1)));
            }
            Quiete();
        }
    });
}

// As this benchmark has always measured it: an edit of the VSWR field, then
// the whole window painted again on top of what the event loop painted.
void AggiornamentoFinestraAnalisi(benchmark::State& stato, Variante variante)
{
    Finestra f;
    auto* vswr = f.finestra.findChild<QLineEdit*>(QStringLiteral("CampoVswr"));
    if (vswr == nullptr) {
        stato.SkipWithError("the analysis window has no CampoVswr");
        return;
    }
    if (!Prepara(stato, variante, f.finestra)) {
        return;
    }
    const QString limiti[] = {QStringLiteral("2.1"), QStringLiteral("2")};
    // All the window shows is the scroll area's widget. Marked for painting,
    // it is painted whole, each widget in it once; the window itself, marked
    // or repainted, leaves the widgets in the scroll area unpainted.
    auto* area = f.finestra.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    if (area == nullptr || area->widget() == nullptr) {
        stato.SkipWithError("the analysis window has no scroll area to repaint");
        return;
    }
    Itera(stato, [&](int i) {
        vswr->setText(limiti[i % 2]);
        Quiete();
        area->widget()->update();
    });
}

struct Caso {
    const char* nome;
    void (*misura)(benchmark::State&, Variante variante);
};

// Fixed names, so that the figures can be followed over time.
constexpr Caso Casi[] = {{"ModificaLimiteVswr", ModificaLimiteVswr},
                         {"ModificaDispersione", ModificaDispersione},
                         {"NuovoProgetto", NuovoProgetto},
                         {"PuntatoreGrafico", PuntatoreGrafico},
                         {"PuntatoreCarta", PuntatoreCarta},
                         {"AperturaFinestraAnalisi", AperturaFinestraAnalisi},
                         {"AggiornamentoFinestraAnalisi", AggiornamentoFinestraAnalisi}};

[[maybe_unused]] const bool Registrati = [] {
    for (const Caso& caso : Casi) {
        for (const auto& [variante, suffisso] : {std::pair{Variante::Semplice, ""},
                                                 std::pair{Variante::GrigliaYMarcatori, "/GrigliaYMarcatori"},
                                                 std::pair{Variante::FileEMisura, "/FileEMisura"}}) {
            // Appended, not concatenated: GCC 12 warns of a false overlap in the latter at -O2.
            std::string nome = caso.nome;
            nome += suffisso;
            benchmark::RegisterBenchmark(nome.c_str(), caso.misura, variante)->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
