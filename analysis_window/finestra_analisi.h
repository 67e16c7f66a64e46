#pragma once

#include <QWidget>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>

#include "analysis/analisi_progetto.h"
#include "analysis_window/messaggi_analisi.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace finestra_analisi {

class CartaSmith;
class GraficoPerdita;
class RiquadroPerdite;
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
// buttons UsaValori and Copia; the status line RigaStato; Modello.
class FinestraAnalisi : public QWidget {
    Q_OBJECT

public:
    explicit FinestraAnalisi(QWidget* genitore = nullptr);

    // A new design; f min and f max start again from it when f has changed.
    void Mostra(const analisi::Rete& rete);
    // No design to show: the last one did not match.
    void Svuota();

    RiquadroTransistor& Transistor() { return *transistor_; }
    // The lossy parts' fields, for a project file.
    RiquadroPerdite& ConPerdite() { return *perdite_; }

signals:
    // "Usa questi valori": the standard L1 and C as a field takes them.
    void UsaValori(const QString& L1, const QString& C);

private:
    struct Campo {
        QLineEdit* casella;
        const messaggi::FrasiCampo* frasi;
    };
    enum Indice { IndiceFMin, IndiceFMax, IndiceVswr, IndiceDispersione, IndiceTolleranza, NumeroCampi };

    void CreaControlli();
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
    RiquadroPerdite* perdite_ = nullptr;
    QPushButton* usa_ = nullptr;
    QPushButton* copia_ = nullptr;
    QLabel* stato_ = nullptr;
    RiquadroTransistor* transistor_ = nullptr;
};

}  // namespace finestra_analisi
