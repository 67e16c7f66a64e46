// A header that measures its titles once answers as a plain header does,
// whatever has changed since it measured them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QPixmap>
#include <QStandardItemModel>

#include <functional>
#include <vector>

#include "analysis_window/intestazione_tabella.h"

namespace {

// Each section's width and the header's height, as a header asks for them.
std::vector<int> Misure(const QHeaderView& intestazione)
{
    // The height goes first, so the vector holds count() + 1 numbers: a mismatch reported at index
    // 2 is the width of section 1.
    std::vector<int> misure{intestazione.sizeHint().height()};
    for (int i = 0; i < intestazione.count(); ++i) {
        misure.push_back(intestazione.sectionSizeHint(i));
    }
    return misure;
}

// One step taken alike on both headers. It takes the base QHeaderView, so that the same function
// serves the header under test and the plain one.
struct Cambio {
    const char* nome;
    std::function<void(QStandardItemModel&, QHeaderView&)> fai;
};

TEST(IntestazioneTabella, AfterAnyChangeMeasuresAsAPlainHeader)
{
    QPixmap icona(12, 12);
    icona.fill(Qt::red);
    // The step that changes nothing must stay first: it has both headers measured before any title
    // or font moves, so each later change meets a header that has already answered once.
    const Cambio cambi[] = {
        {"nothing", [](auto&, auto&) {}},
        {"a longer title", [](QStandardItemModel& m, QHeaderView&) {
             m.setHeaderData(1, Qt::Horizontal, QStringLiteral("Perdita di ritorno [dB]"));
         }},
        {"a shorter title", [](QStandardItemModel& m, QHeaderView&) {
             m.setHeaderData(2, Qt::Horizontal, QStringLiteral("N."));
         }},
        {"a larger font", [](QStandardItemModel&, QHeaderView& h) {
             QFont grande = h.font();
             grande.setPointSizeF(grande.pointSizeF() * 1.8);
             h.setFont(grande);
         }},
        {"a title in a font of its own", [](QStandardItemModel& m, QHeaderView& h) {
             // This starts from the header's font as the step before left it. From 10 points, the
             // header goes to 18 and this title alone to 27.
             QFont proprio = h.font();
             proprio.setPointSizeF(proprio.pointSizeF() * 1.5);
             m.setHeaderData(0, Qt::Horizontal, proprio, Qt::FontRole);
         }},
        {"an icon", [icona](QStandardItemModel& m, QHeaderView&) {
             m.setHeaderData(2, Qt::Horizontal, icona, Qt::DecorationRole);
         }},
        {"a sort indicator", [](QStandardItemModel&, QHeaderView& h) {
             // The arrow takes room of its own, so showing it can change a section's size hint
             // with title and font untouched.
             h.setSortIndicatorShown(true);
             h.setSortIndicator(1, Qt::AscendingOrder);
         }},
    };
    // Every change after all the ones before it, measured between each two.
    QStandardItemModel datiNostri(2, 3), datiPiani(2, 3);
    // Declared after the models, so both headers are destroyed before the models they refer to.
    finestra_analisi::IntestazioneTabella nostra(Qt::Horizontal);
    QHeaderView piana(Qt::Horizontal);
    // The cast gives both pairs one type, which the braced list needs to be deduced.
    for (auto [dati, intestazione] : {std::pair{&datiNostri, static_cast<QHeaderView*>(&nostra)},
                                      std::pair{&datiPiani, &piana}}) {
        dati->setHorizontalHeaderLabels({QStringLiteral("f [MHz]"), QStringLiteral("Zin [\u03A9]"),
                                         QStringLiteral("|\u0393|\u2220\u03C6")});
        intestazione->setModel(dati);
    }
    for (const Cambio& cambio : cambi) {
        cambio.fai(datiNostri, nostra);
        cambio.fai(datiPiani, piana);
        EXPECT_EQ(Misure(nostra), Misure(piana)) << cambio.nome;
        // Nothing changes between the two comparisons, so this one also covers an answer given
        // from what was kept.
        EXPECT_EQ(Misure(nostra), Misure(piana)) << cambio.nome << ", asked again";
    }
}

}  // namespace
