#include "app/programma.h"

#include <string_view>
#include <utility>

#include "analysis_window/finestra_analisi.h"
#include "analysis_window/riquadro_transistor.h"
#include "app/finestra_messaggio.h"

namespace programma {

Programma::Programma(fieldtext::MostraMessaggio mostra)
    : mostra_(std::move(mostra)),
      form1_(mostra_ ? mostra_ : [this](std::string_view messaggio) { MostraFinestraMessaggio(&form1_, messaggio); })
{
    using finestra_principale::Form1;
    // Until the analysis window exists, a design matched or lost is nobody's news.
    QObject::connect(&form1_, &Form1::ProgettoRisolto, &form1_, [this](const analisi::Rete& rete) {
        if (analisi_ != nullptr) {
            analisi_->Mostra(rete);
        }
    });
    QObject::connect(&form1_, &Form1::ProgettoAssente, &form1_, [this] {
        if (analisi_ != nullptr) {
            analisi_->Svuota();
        }
    });
    QObject::connect(&form1_, &Form1::AnalisiRichiesta, &form1_,
                     [this](const analisi::Rete& rete) { MostraAnalisi(rete); });
}

void Programma::MostraAnalisi(const analisi::Rete& rete)
{
    if (analisi_ == nullptr) {
        // Built only now: a start-up without it is a quicker one.
        analisi_ = new finestra_analisi::FinestraAnalisi(&form1_);
        QObject::connect(analisi_, &finestra_analisi::FinestraAnalisi::UsaValori, &form1_,
                         &finestra_principale::Form1::UsaValori);
        finestra_analisi::RiquadroTransistor& transistor = analisi_->Transistor();
        transistor.ImpostaMessaggio(
            mostra_ ? mostra_ : [this](std::string_view messaggio) { MostraFinestraMessaggio(analisi_, messaggio); });
        QObject::connect(&transistor, &finestra_analisi::RiquadroTransistor::UsaZi, &form1_,
                         &finestra_principale::Form1::UsaZi);
        analisi_->Mostra(rete);
    }
    analisi_->show();
    analisi_->raise();
    analisi_->activateWindow();
}

}  // namespace programma
