/*
 * Works a transistor back out of a measured input and solves the trimmers again for it. Both
 * RitaraDaMisura overloads read the impedance through Leggi, which passes it to a callable that
 * steps back through the ladder; AdattamentoDi then solves the lossless match and Componi states
 * the outcome as changes from the design. The lossy overload adds a second solve between those
 * two, starting from the lossless trimmers. An empty result means that no transistor was found,
 * while a failed match still returns the transistor, with Riuscito false.
 */
#include "analysis/ritaratura.h"

#include <cmath>

#include "analysis/adattamento_perdite.h"
#include "analysis/transistor_file.h"

namespace analisi {

namespace {

constexpr double VariazioneTrascurabile = 1E-6;  // of the design's value

Verso VersoDi(double variazione, double delProgetto)
{
    // Negated so that a NaN change also reads as Invariato. For a design value of 50 pF the limit
    // is 0.00005 pF: a change of 0.00004 is none, one of 0.001 is Aumentare.
    if (!(std::fabs(variazione) > VariazioneTrascurabile * delProgetto)) {
        return Verso::Invariato;
    }
    return variazione > 0 ? Verso::Aumentare : Verso::Diminuire;
}

Ritaratura Componi(const Rete& progetto, Impedenza ingresso, Impedenza reale, const matching::EsitoCalcolo& adattamento)
{
    // The capacitances of a failed match are not read: a zero change stands in, which VersoDi
    // reports as Invariato.
    const double variazioneC1 = adattamento.Riuscito ? adattamento.C1 - progetto.C1 : 0;
    const double variazioneC2 = adattamento.Riuscito ? adattamento.C2 - progetto.C2 : 0;
    return Ritaratura{.Ingresso = ingresso,
                      .ZiReale = reale,
                      .Adattamento = adattamento,
                      .VariazioneC1 = variazioneC1,
                      .VariazioneC2 = variazioneC2,
                      .VersoC1 = VersoDi(variazioneC1, progetto.C1),
                      .VersoC2 = VersoDi(variazioneC2, progetto.C2)};
}

// The lossless match of a transistor impedance, with the design's other parts.
matching::EsitoCalcolo AdattamentoDi(const Rete& progetto, Impedenza reale)
{
    return matching::CalcolaC1C2(progetto.Rs, reale.real(), reale.imag(), progetto.Lpar, progetto.f, progetto.L1,
                                 progetto.C);
}

// Port 1 of the measurement at f, closed as the VNA closed it: the same
// reflection-to-impedance step as the transistor's own data. Then the
// transistor impedance that dietro finds behind it.
struct Letta {
    Impedenza Ingresso, Reale;
};
template <typename Dietro>
std::optional<Letta> Leggi(const Rete& progetto, const touchstone::Dati& misura, Dietro dietro)
{
    const auto ingresso = ImpedenzaIngresso(misura, progetto.f);
    if (!ingresso) {
        return std::nullopt;
    }
    const std::optional<Impedenza> reale = dietro(*ingresso);
    if (!reale) {
        return std::nullopt;
    }
    return Letta{.Ingresso = *ingresso, .Reale = *reale};
}

}  // namespace

std::optional<Ritaratura> RitaraDaMisura(const Rete& progetto, const touchstone::Dati& misura)
{
    const auto letta = Leggi(progetto, misura, [&progetto](Impedenza ingresso) {
        return TransistorDaIngresso(progetto, ingresso, progetto.f);
    });
    if (!letta) {
        return std::nullopt;
    }
    return Componi(progetto, letta->Ingresso, letta->Reale, AdattamentoDi(progetto, letta->Reale));
}

std::optional<Ritaratura> RitaraDaMisura(const Rete& progetto, const Perdite& perdite, const touchstone::Dati& misura)
{
    const auto letta = Leggi(progetto, misura, [&](Impedenza ingresso) {
        return TransistorDaIngressoConPerdite(progetto, perdite, ingresso, progetto.f);
    });
    if (!letta) {
        return std::nullopt;
    }
    const Impedenza reale = letta->Reale;
    matching::EsitoCalcolo adattamento = AdattamentoDi(progetto, reale);
    // The lossy solve starts from the lossless trimmers, so without them it is skipped and the
    // failure goes on to Componi.
    if (adattamento.Riuscito) {
        // The transistor found is taken as a fixed reactance at f, where the match is solved.
        Rete ritarata = progetto;
        ritarata.Ri = reale.real();
        ritarata.Xi = reale.imag();
        ritarata.C1 = adattamento.C1;
        ritarata.C2 = adattamento.C2;
        const AdattamentoPerdite conPerdite = AdattamentoConPerdite(ritarata, perdite);
        // The lossy outcome replaces the lossless one. On failure the lossless C1 and C2 stay in
        // adattamento, but Componi ignores them once Riuscito is false.
        adattamento.Riuscito = conPerdite.C1.has_value();
        if (adattamento.Riuscito) {
            // Set before the input is computed, so that zin belongs to the trimmers returned with
            // it.
            ritarata.C1 = *conPerdite.C1;
            ritarata.C2 = *conPerdite.C2;
            const Impedenza zin = IngressoConPerdite(ritarata, perdite, progetto.f);
            adattamento = {.Riuscito = true, .FuoriScala = false, .C1 = ritarata.C1, .C2 = ritarata.C2,
                           .Rin = zin.real(), .Xin = zin.imag()};
        }
    }
    return Componi(progetto, letta->Ingresso, reale, adattamento);
}

}  // namespace analisi
