// The window's fields as a project holds them, and what the exports take.
#include <QLineEdit>
#include <QSignalBlocker>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analysis_window/finestra_analisi.h"
#include "analysis_window/campi_predefiniti.h"
#include "analysis_window/impostazioni_campi.h"
#include "analysis_window/riquadro_perdite.h"

namespace finestra_analisi {

file_progetto::CampiAnalisi FinestraAnalisi::TestiCampi() const
{
    const auto testo = [this](Indice i) { return campi_[i].casella->text().toStdString(); };
    const RiquadroPerdite::Testi perdite = perdite_->TestiCampi();
    return {.FMin = testo(IndiceFMin),
            .FMax = testo(IndiceFMax),
            .Vswr = testo(IndiceVswr),
            .Dispersione = testo(IndiceDispersione),
            .Tolleranza = testo(IndiceTolleranza),
            .QL1 = perdite.QL1.toStdString(),
            .QC = perdite.QC.toStdString(),
            .QTrimmer = perdite.QTrimmer.toStdString(),
            .Potenza = perdite.Potenza.toStdString()};
}

void FinestraAnalisi::ImpostaTestiCampi(const file_progetto::CampiAnalisi& campi)
{
    const TestiAnalisi testi = TestiCompleti(campi, rete_ ? std::optional(rete_->f) : std::nullopt);
    {
        // All at once: one update below, and no half-set band ever read.
        std::array<std::optional<QSignalBlocker>, NumeroCampi> blocchi;
        for (int i = 0; i < NumeroCampi; ++i) {
            blocchi[i].emplace(campi_[i].casella);
        }
        for (const auto& [i, testo] : {std::pair{IndiceFMin, &testi.FMin}, std::pair{IndiceFMax, &testi.FMax},
                                       std::pair{IndiceVswr, &testi.Vswr},
                                       std::pair{IndiceDispersione, &testi.Dispersione},
                                       std::pair{IndiceTolleranza, &testi.Tolleranza}}) {
            campi_[i].casella->setText(QString::fromStdString(*testo));
        }
    }
    const auto oppure = [](const std::optional<std::string>& testo, std::string_view predefinito) {
        return QString::fromStdString(testo.value_or(std::string(predefinito)));
    };
    perdite_->ImpostaTestiCampi({.QL1 = oppure(campi.QL1, predefiniti::QL1),
                                 .QC = oppure(campi.QC, predefiniti::QC),
                                 .QTrimmer = oppure(campi.QTrimmer, predefiniti::QTrimmer),
                                 .Potenza = oppure(campi.Potenza, predefiniti::Potenza)});
    // With no design the status line keeps saying so, as after any failed press.
    if (rete_) {
        Aggiorna();
    }
}

std::optional<ReteEBanda> FinestraAnalisi::ReteDaEsportare()
{
    if (!rete_) {
        return std::nullopt;
    }
    // Read again rather than trust the last drawing, which a field at fault leaves behind.
    const Esame esame = EsaminaCampi();
    if (!esame.frase.isEmpty()) {
        return std::nullopt;
    }
    return ReteEBanda{.Rete = *rete_, .FMin = *esame.valori[IndiceFMin], .FMax = *esame.valori[IndiceFMax]};
}

}  // namespace finestra_analisi
