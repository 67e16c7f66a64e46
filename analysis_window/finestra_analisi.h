#pragma once

#include <QWidget>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/analisi_perdite.h"
#include "analysis/analisi_progetto.h"
#include "analysis_window/esportazione_finestra.h"
#include "analysis_window/messaggi_analisi.h"
#include "progetto/progetto.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace finestra_analisi {

class CartaSmith;
class GraficoPerdita;
class RiquadroPerdite;
class RiquadroTransistor;
class RigaTesto;
class TabellaMarcatori;

// The analysis of a solved match, in a window of its own beside Form1: the
// Smith chart, the return loss over a sweep, the band, the trimmers, the
// spread and the standard values. Its fields update it as the user types;
// while one is at fault, the figures of the last valid values stay, greyed,
// and the status line says so. The pointer over either plot is read out
// below them, and a click there fixes a marker, listed in a table.
//
// Object names, for tests and tools: the fields CampoFMin, CampoFMax,
// CampoVswr, CampoDispersione, CampoTolleranza; the check box GrigliaY; the
// plots CartaSmith, GraficoPerdita with the pointer's reading
// LetturaPuntatore and the table TabellaMarcatori; Intestazione; the box
// Risultati with RisultatoBanda, RisultatoTrimmerC1, AvvisoTrimmerC1,
// RisultatoTrimmerC2, AvvisoTrimmerC2, RisultatoRitaratura,
// RisultatoSenzaAdattamento, RisultatoPeggiore, RisultatoNormalizzati; the
// buttons UsaValori, Copia, Apri, Salva and Esporta, whose menu MenuEsporta
// holds EsportaTouchstone, EsportaNetlist and EsportaCsv; the tabs Schede
// (tab bar BarraSchede) with the results and the transistor's files; the
// status line RigaStato; Modello. Every text of a RigaTesto is also its
// accessible description.
class FinestraAnalisi : public QWidget {
    Q_OBJECT

public:
    explicit FinestraAnalisi(QWidget* genitore = nullptr);

    // A new design, shown at once; f min and f max start again from it when f has changed.
    void Mostra(const analisi::Rete& rete);
    // No design to show: the last press found no match.
    void Svuota();
    // No design to show: Form1 was cleared.
    void Azzera();

    RiquadroTransistor& Transistor() { return *transistor_; }
    const RiquadroTransistor& Transistor() const { return *transistor_; }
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
    // The lossy parts' fields, for a project file.
    RiquadroPerdite& ConPerdite() { return *perdite_; }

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

    // What the fields hold: each one's value where it is valid, and what is wrong.
    struct Esame {
        std::array<std::optional<double>, NumeroCampi> valori;
        std::array<bool, NumeroCampi> errati{};
        QString frase;  // the first fault's, empty without one
    };

    void CreaControlli();
    void CreaPulsantiFile();
    void ScriviIntestazione();
    void DisponiControlli();
    Esame EsaminaCampi() const;
    void Aggiorna();
    void SvuotaCon(std::string_view frase);
    void ScriviRisultati(const analisi::AnalisiProgetto& a);
    void ImpostaAttenuato(bool attenuato);
    void ScriviStato(const QString& frase);
    // The lossy network's and the measurement's curves for the sweep shown,
    // worked out again only when what they come from has changed.
    void AggiornaCurve();

    std::vector<std::size_t> IndiciMarcatori() const;
    void MostraMarcatori();
    void AggiungiMarcatore(std::size_t indice);
    void RimuoviMarcatore(std::size_t numero);
    void MostraPuntato(std::optional<std::size_t> indice);
    void MostraImpedenzaPuntata(analisi::Impedenza z);
    // The readout, greyed while it only says how to use the plots.
    void ScriviLettura(const QString& testo, bool guida);
    void Copia();

    std::optional<analisi::Rete> rete_;
    // The last valid value of each field; f min and f max change only as a pair.
    std::array<std::optional<double>, NumeroCampi> validi_{};
    // What is on show, computed once; the plots hold the same one.
    std::shared_ptr<const analisi::AnalisiProgetto> ultima_;
    // What the curves beside the ideal ones were last worked out from.
    struct OrigineCurve {
        analisi::SpazzataCondivisa Spazzata;
        std::optional<analisi::TransistorDaFile> File;
        std::optional<analisi::AnalisiConPerdite> Perdite;
        std::shared_ptr<const touchstone::Dati> Misura;
    };
    std::optional<OrigineCurve> curve_;
    bool curveRinviate_ = false;  // while a new design comes in, for once at its end
    bool attenuato_ = false;
    bool guidaLettura_ = true;
    QString statoCampi_;                 // what the fields' state has the status line say
    std::string_view assenza_;           // why there is nothing to show
    std::vector<double> marcatori_;      // MHz, the sweep points they were set on, in their order

    std::array<Campo, NumeroCampi> campi_{};
    RigaTesto* intestazione_ = nullptr;
    QCheckBox* grigliaY_ = nullptr;
    CartaSmith* carta_ = nullptr;
    GraficoPerdita* grafico_ = nullptr;
    TabellaMarcatori* tabella_ = nullptr;
    RigaTesto* lettura_ = nullptr;
    QGroupBox* risultati_ = nullptr;
    RigaTesto* banda_ = nullptr;
    RigaTesto* trimmerC1_ = nullptr;
    RigaTesto* avvisoC1_ = nullptr;
    RigaTesto* trimmerC2_ = nullptr;
    RigaTesto* avvisoC2_ = nullptr;
    RigaTesto* ritaratura_ = nullptr;
    RigaTesto* senzaAdattamento_ = nullptr;
    RigaTesto* peggiore_ = nullptr;
    RigaTesto* normalizzati_ = nullptr;
    RiquadroPerdite* perdite_ = nullptr;
    QPushButton* usa_ = nullptr;
    QPushButton* copia_ = nullptr;
    QPushButton* apri_ = nullptr;
    QPushButton* salva_ = nullptr;
    QPushButton* esporta_ = nullptr;
    QString nomeFile_;
    RiquadroTransistor* transistor_ = nullptr;
    RigaTesto* stato_ = nullptr;
    RigaTesto* modello_ = nullptr;  // what the sweep takes the transistor for
};

}  // namespace finestra_analisi
