/*
 * Turns the analysis fields' texts into checked numbers, in two parallel chains: one for the sweep
 * and its tolerances, one for the losses. In each, a completing function fills the fields a
 * project leaves out with default texts, and a reading function parses the texts and yields either
 * the values or the phrase for the first field refused. Defaults stay texts, so they pass through
 * the same parsing and range checks as typed input. No state is kept between calls.
 */
#include "analysis_window/impostazioni_campi.h"

#include <array>

#include "analysis_window/campi_predefiniti.h"
#include "analysis_window/messaggi_analisi.h"
#include "analysis_window/messaggi_perdite.h"
#include "fieldtext/numero_con_virgola.h"

namespace finestra_analisi {

// Only an absent field takes its default: one that is present but empty stays empty, and is left
// for the reading step to judge.
TestiAnalisi TestiCompleti(const file_progetto::CampiAnalisi& campi, std::optional<double> f)
{
    // Without a design frequency there is nothing to scale, so a missing sweep edge becomes an
    // empty text rather than an invented number.
    const auto estremo = [f](double relativa) { return f ? predefiniti::EstremoDaF(*f, relativa) : std::string(); };
    return {.FMin = campi.FMin.value_or(estremo(predefiniti::FMinRelativa)),
            .FMax = campi.FMax.value_or(estremo(predefiniti::FMaxRelativa)),
            .Vswr = campi.Vswr.value_or(std::string(predefiniti::Vswr)),
            .Dispersione = campi.Dispersione.value_or(std::string(predefiniti::Dispersione)),
            .Tolleranza = campi.Tolleranza.value_or(std::string(predefiniti::Tolleranza))};
}

// Parses all five fields before checking any range, so an unreadable last field is reported ahead
// of an out-of-range first one.
LetturaImpostazioni ImpostazioniDaTesti(const TestiAnalisi& testi)
{
    struct Campo {
        const std::string* testo;
        const messaggi::FrasiCampo* frasi;
    };
    // The order here fixes both which unreadable field is reported first and the positions in v
    // that are unpacked by index below; change them together.
    const std::array<Campo, 5> campi{{{&testi.FMin, &messaggi::CampoFMin},
                                      {&testi.FMax, &messaggi::CampoFMax},
                                      {&testi.Vswr, &messaggi::CampoVswr},
                                      {&testi.Dispersione, &messaggi::CampoDispersione},
                                      {&testi.Tolleranza, &messaggi::CampoTolleranza}}};
    const auto rifiuto = [](std::string_view frase) { return LetturaImpostazioni{std::nullopt, std::string(frase)}; };
    std::array<double, 5> v{};
    for (std::size_t i = 0; i < campi.size(); ++i) {
        // The window's own grammar: the point or the comma as the decimal separator.
        const auto letto = fieldtext::LeggiNumeroConVirgola(*campi[i].testo);
        switch (letto.Esito) {
        case fieldtext::EsitoNumero::Vuoto:
            return rifiuto(campi[i].frasi->Vuoto);
        case fieldtext::EsitoNumero::NonNumero:
            return rifiuto(campi[i].frasi->Carattere);
        case fieldtext::EsitoNumero::TroppoGrande:
            // The joined text is a temporary, but rifiuto copies it into its result before it is
            // destroyed.
            return rifiuto(std::string(campi[i].frasi->Didascalia) + std::string(messaggi::TroppoGrande));
        case fieldtext::EsitoNumero::Letto:
            v[i] = letto.Valore;
            break;
        }
    }
    // Zero passes and 100 does not: 0 and 99.9 are accepted, 100 is refused.
    const auto percentuale = [](double p) { return p >= 0 && p < 100; };
    const double fMin = v[0], fMax = v[1], vswr = v[2], dispersione = v[3], tolleranza = v[4];
    // Written as a negated comparison, as are the checks below, so that a NaN would be refused
    // too.
    if (!(fMin > 0)) {
        return rifiuto(messaggi::CampoFMin.FuoriIntervallo);
    }
    if (!(vswr > 1)) {
        return rifiuto(messaggi::CampoVswr.FuoriIntervallo);
    }
    if (!percentuale(dispersione)) {
        return rifiuto(messaggi::CampoDispersione.FuoriIntervallo);
    }
    if (!percentuale(tolleranza)) {
        return rifiuto(messaggi::CampoTolleranza.FuoriIntervallo);
    }
    // Equal edges are refused as well: 7 and 7 give the FMax phrase. With fMin already above zero,
    // this also guarantees a positive fMax.
    if (!(fMin < fMax)) {
        return rifiuto(messaggi::CampoFMax.FuoriIntervallo);
    }
    return {analisi::Impostazioni{.FMin = fMin,
                                  .FMax = fMax,
                                  .VswrLimite = vswr,
                                  .DispersioneTransistor = dispersione,
                                  .TolleranzaLC = tolleranza},
            {}};
}

TestiPerdite TestiPerditeCompleti(const file_progetto::CampiAnalisi& campi)
{
    return {.QL1 = campi.QL1.value_or(std::string(predefiniti::QL1)),
            .QC = campi.QC.value_or(std::string(predefiniti::QC)),
            .QTrimmer = campi.QTrimmer.value_or(std::string(predefiniti::QTrimmer)),
            .Potenza = campi.Potenza.value_or(std::string(predefiniti::Potenza))};
}

// An empty phrase in the result means the field is accepted. The number comes back even with a
// refusal, so check the phrase before using it.
CampoPerditeLetto LeggiCampoPerdite(const std::string& testo, const messaggi::FrasiCampoPerdite& frasi, bool potenza)
{
    constexpr double QMinimo = 1, QMassimo = 1E6, PotenzaMassima = 1E6;
    const auto letto = fieldtext::LeggiNumeroConVirgola(testo);
    const double x = letto.Valore;
    switch (letto.Esito) {
    case fieldtext::EsitoNumero::Vuoto:
        return {x, frasi.Vuoto};
    case fieldtext::EsitoNumero::NonNumero:
        return {x, frasi.NonNumero};
    case fieldtext::EsitoNumero::TroppoGrande:
        return {x, frasi.TroppoGrande};
    case fieldtext::EsitoNumero::Letto:
        break;
    }
    // Power excludes zero but a Q includes both its bounds: 0 is refused for either, while 0.5
    // passes as a power and fails as a Q.
    const bool entro = potenza ? x > 0 && x <= PotenzaMassima : x >= QMinimo && x <= QMassimo;
    return {x, entro ? std::string_view() : frasi.FuoriIntervallo};
}

LetturaPerdite PerditeDaTesti(const TestiPerdite& testi)
{
    struct Campo {
        const std::string* testo;
        const messaggi::FrasiCampoPerdite* frasi;
        bool potenza;
    };
    // The flag selects the power range instead of the Q range; the order must match the indices of
    // v used in the result.
    const std::array<Campo, 4> campi{{{&testi.QL1, &messaggi::CampoQL1, false},
                                      {&testi.QC, &messaggi::CampoQC, false},
                                      {&testi.QTrimmer, &messaggi::CampoQTrimmer, false},
                                      {&testi.Potenza, &messaggi::CampoPotenza, true}}};
    std::array<double, 4> v{};
    for (std::size_t i = 0; i < campi.size(); ++i) {
        const CampoPerditeLetto letto = LeggiCampoPerdite(*campi[i].testo, *campi[i].frasi, campi[i].potenza);
        // Stops at the first refused field, whether unreadable or out of range, since each is
        // fully judged before the next is read.
        if (!letto.Frase.empty()) {
            return {std::nullopt, std::string(letto.Frase)};
        }
        v[i] = letto.Valore;
    }
    return {ValoriPerdite{.Parti = {.QL1 = v[0], .QC = v[1], .QTrimmer = v[2]}, .Potenza = v[3]}, {}};
}

}  // namespace finestra_analisi
