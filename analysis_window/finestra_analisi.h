#pragma once

#include <QWidget>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>

#include "analysis/analisi_progetto.h"
#include "analysis_window/esportazione_finestra.h"
#include "analysis_window/messaggi_analisi.h"
#include "progetto/progetto.h"

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace finestra_analisi {

class CartaSmith;
class GraficoPerdita;
class RiquadroTransistor;

// The analysis of a solved match, in a window of its own beside Form1: the
// Smith chart, the return loss over a sweep, the band, the trimmers, the
// spread and the standard values. Its fields update it as the user types.
//
// Object names, for tests and tools: the fields CampoFMin, CampoFMax,
// CampoVswr, CampoDispersione, CampoTolleranza; the plots CartaSmith,
// GraficoPerdita with the pointer's reading LetturaPuntatore; Intestazione;
// the results RisultatoBanda, RisultatoTrimmerC1, AvvisoTrimmerC1,
// RisultatoTrimmerC2, AvvisoTrimmerC2, RisultatoRitaratura,
// RisultatoSenzaAdattamento, RisultatoPeggiore, RisultatoNormalizzati; the
// buttons UsaValori, Copia, Apri, Salva and Esporta, whose menu MenuEsporta
// holds EsportaTouchstone, EsportaNetlist and EsportaCsv; the status line
// RigaStato; Modello.
class FinestraAnalisi : public QWidget {
    Q_OBJECT

public:
    explicit FinestraAnalisi(QWidget* genitore = nullptr);

    // A new design; f min and f max start again from it when f has changed.
    void Mostra(const analisi::Rete& rete);
    // No design to show: the last one did not match.
    void Svuota();

    RiquadroTransistor& Transistor() { return *transistor_; }
    // The fields as typed, for a project; those this window lacks are absent.
    file_progetto::CampiAnalisi TestiCampi() const;
    // A project's fields, then one update: an absent one takes its default,
    // absent f min and f max follow the design's f. Keys it lacks are ignored.
    void ImpostaTestiCampi(const file_progetto::CampiAnalisi& campi);
    // The project file the heading names; empty for none.
    void MostraNomeFile(const QString& nome);
    // What an export writes now, or nothing while there is no design or a
    // field is at fault (the status line then says which).
    std::optional<ReteEBanda> ReteDaEsportare();

signals:
    // "Usa questi valori": the standard L1 and C as a field takes them.
    void UsaValori(const QString& L1, const QString& C);
    void AperturaChiesta();     // "Apri…"
    void SalvataggioChiesto();  // "Salva…"
    void EsportazioneChiesta(finestra_analisi::FormatoEsportazione formato);  // an entry of "Esporta…"

private:
    struct Campo {
        QLineEdit* casella;
        const messaggi::FrasiCampo* frasi;
    };
    enum Indice { IndiceFMin, IndiceFMax, IndiceVswr, IndiceDispersione, IndiceTolleranza, NumeroCampi };

    void CreaControlli();
    void CreaPulsantiFile(QBoxLayout* riga);
    void ScriviIntestazione();
    void Aggiorna();
    std::optional<analisi::Impostazioni> LeggiImpostazioni();
    void Segnala(std::initializer_list<Indice> errati, const QString& frase);
    void ScriviRisultati(const analisi::AnalisiProgetto& a);
    void Copia();

    std::optional<analisi::Rete> rete_;
    // Computed once per update; the plots hold the same one.
    std::shared_ptr<const analisi::AnalisiProgetto> ultima_;

    std::array<Campo, NumeroCampi> campi_{};
    QLabel* intestazione_ = nullptr;
    CartaSmith* carta_ = nullptr;
    GraficoPerdita* grafico_ = nullptr;
    QLabel* banda_ = nullptr;
    QLabel* trimmerC1_ = nullptr;
    QLabel* avvisoC1_ = nullptr;
    QLabel* trimmerC2_ = nullptr;
    QLabel* avvisoC2_ = nullptr;
    QLabel* ritaratura_ = nullptr;
    QLabel* senzaAdattamento_ = nullptr;
    QLabel* peggiore_ = nullptr;
    QLabel* normalizzati_ = nullptr;
    QPushButton* usa_ = nullptr;
    QPushButton* copia_ = nullptr;
    QPushButton* apri_ = nullptr;
    QPushButton* salva_ = nullptr;
    QPushButton* esporta_ = nullptr;
    QString nomeFile_;
    QLabel* stato_ = nullptr;
    RiquadroTransistor* transistor_ = nullptr;
};

}  // namespace finestra_analisi
