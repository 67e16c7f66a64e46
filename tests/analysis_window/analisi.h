#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <complex>
#include <cstddef>
#include <numbers>
#include <ostream>

#include "../analysis/progetto.h"
#include "../controlli.h"
#include "analysis_window/finestra_analisi.h"
#include "analysis_window/grafico_perdita.h"
#include "analysis_window/riga_testo.h"

// Failures show the text, not its UTF-16 units.
inline void PrintTo(const QString& testo, std::ostream* uscita) { *uscita << '"' << testo.toStdString() << '"'; }

// The analysis window on its own, showing the design of Form1's defaults, at
// the size it opens with on a desktop: the offscreen screen is smaller.
class Analisi : public testing::Test, protected Controlli {
protected:
    finestra_analisi::FinestraAnalisi finestra;

    QWidget& Radice() override { return finestra; }

    void SetUp() override
    {
        finestra.Mostra(progetto::Predefinita());
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        finestra.resize(1000, 760);
        QApplication::processEvents();
    }

    // What a label or a field holds.
    QString Testo(const char* nome)
    {
        if (auto* riga = Radice().findChild<finestra_analisi::RigaTesto*>(QString::fromLatin1(nome))) {
            return riga->Testo();
        }
        return Controlli::Testo(nome);
    }

    finestra_analisi::RigaTesto* Riga(const char* nome) { return Trova<finestra_analisi::RigaTesto>(nome); }

    finestra_analisi::GraficoPerdita* Grafico() { return Trova<finestra_analisi::GraficoPerdita>("GraficoPerdita"); }

    // The return-loss curve as the plot draws it.
    const QList<QPointF>& CurvaPerdita() { return Grafico()->PuntiCurva(); }

    // The pointer onto sweep point i of the return-loss plot, through the
    // window, as the platform delivers a real one.
    void MuoviSu(std::size_t i)
    {
        const auto punto = Grafico()->PosizionePunto(i);
        ASSERT_TRUE(punto.has_value());
        QWindow* superficie = finestra.windowHandle();
        QTest::mouseMove(superficie, superficie->mapFromGlobal(Grafico()->mapToGlobal(punto->toPoint())));
    }

    void CliccaSu(std::size_t i, Qt::MouseButton tasto = Qt::LeftButton)
    {
        const auto punto = Grafico()->PosizionePunto(i);
        ASSERT_TRUE(punto.has_value());
        QTest::mouseClick(Grafico(), tasto, {}, punto->toPoint());
    }
};

// The defaults' sweep: 1001 points from 352.5 to 587.5 MHz, 0.235 MHz apart.
inline double FDefault(std::size_t i) { return 352.5 + 0.235 * static_cast<double>(i); }

// Zin of the defaults' network at fx, worked out afresh: Ri with Xi as a fixed
// inductance, C = 0 taken as 0.00001 pF, L1, then the C2 and C1 branches with Lpar.
inline std::complex<double> ZinDefault(double fx)
{
    using Z = std::complex<double>;
    const double w = fx * (std::numbers::pi * 2);
    const auto reattanzaC = [w](double pF) { return -1E6 / (w * pF); };
    const auto parallelo = [](Z a, Z b) { return a * b / (a + b); };
    const Z transistor(2.71, 5.9 * fx / 470);
    const Z conC = parallelo(transistor, Z(0, reattanzaC(0.00001)));
    const Z conL1 = conC + Z(0, w * 4.58 * 1E-3);
    const Z conC2 = parallelo(conL1, Z(0, reattanzaC(8.035288) + w * 6 * 1E-3));
    return conC2 + Z(0, reattanzaC(3.959487) + w * 6 * 1E-3);
}
