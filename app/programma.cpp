/*
 * Wires the two windows together with Qt signals and decides when the analysis window comes into
 * being. A null analisi_ is the shared state that says it does not exist yet: the handlers for
 * Form1's signals test it and drop the news, while Analisi() creates the window, connects it once
 * and returns the same one afterwards. Messages from either window pass through Avvisa, which
 * takes the widget to stand over.
 */
#include "app/programma.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>

#include <utility>

#include "analysis_window/finestra_analisi.h"
#include "analysis_window/riquadro_transistor.h"
#include "app/finestra_messaggio.h"

namespace programma {

// An empty chiedi or stampante is replaced by the real dialog here, but mostra_ may stay empty:
// Avvisa tests it on each call, because the real box also needs the widget it stands over.
Programma::Programma(fieldtext::MostraMessaggio mostra, ChiediFile chiedi, ChiediStampante stampante)
    : mostra_(std::move(mostra)),
      chiedi_(chiedi ? std::move(chiedi) : ChiediFile(&ChiediConDialogo)),
      stampante_(stampante ? std::move(stampante) : ChiediStampante(&ChiediConDialogoStampa)),
      form1_([this](std::string_view messaggio) { Avvisa(&form1_, messaggio); })
{
    using finestra_principale::Form1;
    // Until the analysis window exists, a design matched or lost is nobody's news.
    QObject::connect(&form1_, &Form1::ProgettoRisolto, &form1_, [this](const analisi::Rete& rete) {
        if (analisi_ != nullptr) {
            analisi_->Mostra(rete);
        }
    });
    QObject::connect(&form1_, &Form1::ProgettoAssente, &form1_, [this](Form1::Assenza perche) {
        if (analisi_ == nullptr) {
            return;
        }
        // Only Azzerato leads to Azzera; any other reason for the missing design leads to Svuota.
        if (perche == Form1::Assenza::Azzerato) {
            analisi_->Azzera();
        } else {
            analisi_->Svuota();
        }
    });
    QObject::connect(&form1_, &Form1::AnalisiRichiesta, &form1_,
                     [this](const analisi::Rete& rete) { MostraAnalisi(rete); });
    // Keys only: Form1's layout has no place for more.
    Scorciatoie(&form1_);
}

void Programma::Avvisa(QWidget* sopra, std::string_view messaggio) const
{
    if (mostra_) {
        mostra_(messaggio);
    } else {
        MostraFinestraMessaggio(sopra, messaggio);
    }
}

void Programma::Scorciatoie(QWidget* finestra)
{
    // A QShortcut works by default only in its parent's window, so each window needs its own set.
    // The parent also owns the shortcut and deletes it.
    const auto scorciatoia = [finestra](QKeyCombination tasti, auto azione) {
        QObject::connect(new QShortcut(QKeySequence(tasti), finestra), &QShortcut::activated, finestra, azione);
    };
    scorciatoia(Qt::CTRL | Qt::Key_O, [this, finestra] { ChiediEApri(finestra); });
    scorciatoia(Qt::CTRL | Qt::Key_S, [this, finestra] { Salva(finestra); });
    scorciatoia(Qt::CTRL | Qt::SHIFT | Qt::Key_S, [this, finestra] { SalvaCome(finestra); });
}

finestra_analisi::FinestraAnalisi& Programma::Analisi()
{
    using finestra_analisi::FinestraAnalisi;
    if (analisi_ == nullptr) {
        // Built only now: a start-up without it is a quicker one.
        analisi_ = new FinestraAnalisi(&form1_);
        QObject::connect(analisi_, &FinestraAnalisi::UsaValori, &form1_, &finestra_principale::Form1::UsaValori);
        QObject::connect(analisi_, &FinestraAnalisi::AperturaChiesta, analisi_, [this] { ChiediEApri(analisi_); });
        QObject::connect(analisi_, &FinestraAnalisi::SalvataggioChiesto, analisi_, [this] { SalvaCome(analisi_); });
        QObject::connect(analisi_, &FinestraAnalisi::EsportazioneChiesta, analisi_,
                         [this](finestra_analisi::FormatoEsportazione quale) { Esporta(analisi_, quale); });
        finestra_analisi::RiquadroTransistor& transistor = analisi_->Transistor();
        transistor.ImpostaMessaggio([this](std::string_view messaggio) { Avvisa(analisi_, messaggio); });
        QObject::connect(&transistor, &finestra_analisi::RiquadroTransistor::UsaZi, &form1_,
                         &finestra_principale::Form1::UsaZi);
        Scorciatoie(analisi_);
        // A project may have been saved from Form1 before this window existed, so its name is
        // caught up here.
        if (percorso_) {
            analisi_->MostraNomeFile(QFileInfo(*percorso_).fileName());
        }
    }
    return *analisi_;
}

void Programma::MostraAnalisi(const analisi::Rete& rete)
{
    // A window just made has missed the earlier ProgettoRisolto signals and must be handed the
    // design. One that already exists has followed them, so it is only brought to the front.
    if (analisi_ == nullptr) {
        Analisi().Mostra(rete);
    }
    analisi_->show();
    analisi_->raise();
    analisi_->activateWindow();
}

}  // namespace programma
