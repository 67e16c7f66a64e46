// A new text that leaves every size as it was lays nothing out again: no
// scroll bar and no tab set is repainted for it; one that changes a size
// still moves what it must.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegion>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>


#include "../conteggio_eventi.h"
#include "analysis_window/area_scorrimento.h"
#include "analysis_window/riga_testo.h"
#include "analysis_window/schede.h"

namespace {

using finestra_analisi::AreaScorrimento;
using finestra_analisi::RigaTesto;
using finestra_analisi::Schede;

void Quiete()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

TEST(Scorrimento, ANewTextOfTheSameSizeRepaintsNoBarAndALargerContentMovesThem)
{
    QWidget finestra;
    auto* esterno = new QVBoxLayout(&finestra);
    esterno->setContentsMargins(0, 0, 0, 0);
    auto* area = new AreaScorrimento(&finestra);
    area->setWidgetResizable(true);
    auto* contenuto = new QWidget;
    auto* colonna = new QVBoxLayout(contenuto);
    auto* etichetta = new QLabel(QStringLiteral("prima"));
    etichetta->setMinimumWidth(120);  // wider than either text, which asks for a layout all the same
    colonna->addWidget(etichetta);
    auto* grande = new QWidget;
    grande->setMinimumSize(600, 600);
    colonna->addWidget(grande);
    area->setWidget(contenuto);
    esterno->addWidget(area);
    finestra.resize(300, 300);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    Quiete();
    ASSERT_TRUE(area->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(area->verticalScrollBar()->isVisible());

    // The first request is laid out, as nothing was asked before it.
    etichetta->setText(QStringLiteral("prima?"));
    Quiete();
    Conteggio dipinti(QEvent::Paint);
    dipinti.Osserva(area->horizontalScrollBar());
    dipinti.Osserva(area->verticalScrollBar());
    dipinti.Osserva(etichetta);
    etichetta->setText(QStringLiteral("dopo"));
    Quiete();
    EXPECT_GE(dipinti.Di(etichetta), 1);  // the text was painted
    EXPECT_EQ(dipinti.Di(area->horizontalScrollBar()), 0);
    EXPECT_EQ(dipinti.Di(area->verticalScrollBar()), 0);

    // 100 px more of content: the bars reach 100 px further.
    const int orizzontale = area->horizontalScrollBar()->maximum();
    const int verticale = area->verticalScrollBar()->maximum();
    grande->setMinimumSize(700, 700);
    Quiete();
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), orizzontale + 100);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), verticale + 100);
    EXPECT_GE(dipinti.Di(area->horizontalScrollBar()), 1);
}

TEST(Schede, ANewTextOfTheSameSizeRepaintsNotTheTabsAndATallerPageMakesThemTaller)
{
    QWidget finestra;
    auto* colonna = new QVBoxLayout(&finestra);
    auto* schede = new Schede(&finestra);
    auto* pagina = new QWidget;
    auto* righe = new QVBoxLayout(pagina);
    auto* etichetta = new QLabel(QStringLiteral("prima"));
    etichetta->setMinimumWidth(120);  // wider than either text, which asks for a layout all the same
    righe->addWidget(etichetta);
    auto* sotto = new QWidget;
    sotto->setMinimumSize(200, 50);
    righe->addWidget(sotto);
    schede->addTab(pagina, QStringLiteral("Una"));
    schede->addTab(new QWidget, QStringLiteral("Due"));
    colonna->addWidget(schede);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    Quiete();

    Conteggio dipinti(QEvent::Paint);
    dipinti.Osserva(schede);
    dipinti.Osserva(etichetta);
    etichetta->setText(QStringLiteral("dopo"));
    Quiete();
    EXPECT_GE(dipinti.Di(etichetta), 1);
    // Of the tabs, only what lies under the label, which lets them show through.
    const QRect sotto_etichetta(etichetta->mapTo(schede, QPoint()), etichetta->size());
    EXPECT_TRUE((dipinti.Dipinto(schede) - sotto_etichetta).isEmpty()) << dipinti.Dipinto(schede).boundingRect().width();

    // The window's layout gives the tabs the room their taller page asks.
    const int altezza = schede->height();
    sotto->setMinimumSize(200, 150);
    Quiete();
    EXPECT_EQ(schede->height(), altezza + 100);
    EXPECT_GE(pagina->height(), righe->minimumSize().height());
}

// A line that sizes itself by its text, in a row beside another widget.
struct RigaAccanto {
    QWidget finestra;
    RigaTesto* riga = new RigaTesto(1, QAccessible::StaticText);
    QWidget* accanto = new QWidget;

    explicit RigaAccanto(int minima)
    {
        auto* fila = new QHBoxLayout(&finestra);
        fila->setSpacing(0);
        riga->ImpostaLarghezzaDalTesto(true);
        riga->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        riga->setMinimumWidth(minima);
        fila->addWidget(riga);
        fila->addWidget(accanto, 1);
        finestra.resize(800, 40);
        finestra.show();
        Quiete();
    }
};

TEST(RigaDalTesto, AsksItsLayoutForRoomOnlyWhereItsTextOutgrowsItsMinimum)
{
    RigaAccanto fila(300);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fila.finestra));
    const int bordo = fila.accanto->x();
    Conteggio richieste(QEvent::LayoutRequest);
    richieste.Osserva(&fila.finestra);

    // Shorter than 300 px either way: nothing moves, nothing is asked.
    for (const QString& testo : {QStringLiteral("breve"), QStringLiteral("un poco meno breve")}) {
        fila.riga->Scrivi(testo);
        Quiete();
        EXPECT_EQ(richieste.Di(&fila.finestra), 0) << testo.toStdString();
        EXPECT_EQ(fila.accanto->x(), bordo) << testo.toStdString();
    }

    // Longer: the neighbour moves to leave the whole text room, and back.
    const QString lunga = QStringLiteral("una riga che di certo supera i trecento pixel della sua larghezza minima");
    fila.riga->Scrivi(lunga);
    Quiete();
    const int larghezza = fila.riga->fontMetrics().horizontalAdvance(lunga) + RigaTesto::Agio;
    ASSERT_GT(larghezza, 300);
    EXPECT_EQ(fila.accanto->x(), bordo + larghezza - 300);
    EXPECT_FALSE(fila.riga->Troncato());
    fila.riga->Scrivi(QStringLiteral("breve"));
    Quiete();
    EXPECT_EQ(fila.accanto->x(), bordo);
}

}  // namespace
