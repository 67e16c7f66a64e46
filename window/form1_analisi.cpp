// Form1's side of the analysis window: "Analisi…", and what keeps the window
// showing the design of the last press.
#include <QLineEdit>

#include "analysis/rete.h"
#include "finestra_analisi.h"
#include "form1.h"

void Form1::Command5_Click()
{
    analisi::Rete rete{};
    const Esito esito = CalcolaAdattamento(rete);
    if (esito == Esito::Riuscito && analisi_ == nullptr) {
        // A window of its own, yet Form1's: it closes when the program ends.
        analisi_ = new FinestraAnalisi(this);
        connect(analisi_, &FinestraAnalisi::UsaValori, this, &Form1::UsaValoriNormalizzati);
    }
    AggiornaAnalisi(esito, rete);
    if (esito == Esito::Riuscito) {
        analisi_->show();
        analisi_->raise();
        analisi_->activateWindow();
    }
}

void Form1::AggiornaAnalisi(Esito esito, const analisi::Rete& rete)
{
    if (analisi_ == nullptr || esito == Esito::CampoErrato) {
        return;  // a field at fault changes nothing, here as in Form1
    }
    if (esito == Esito::Riuscito) {
        analisi_->Mostra(rete);
    } else {
        analisi_->Svuota();
    }
}

void Form1::UsaValoriNormalizzati(const QString& L1, const QString& C)
{
    Text13->setText(L1);
    Text3->setText(C);
    Command2_Click();
}
