/*
 * Decides whether a network and a band can be exported, and computes the input impedance over the
 * band, ideal or lossy. The lossy sweep takes its frequencies from the points of the ideal one, so
 * that one has to run first. A refusal travels as a sentence in Errore, with no points beside it.
 */
#include "exports/spazzata.h"

#include <cmath>

#include "analysis/riflessione.h"
#include "exports/numero.h"
#include "matching/finiti.h"

namespace esportazione {

std::string Difetto(const analisi::Rete& r, double fMin, double fMax)
{
    if (!matching::TuttiFiniti({r.Rs, r.Ri, r.Xi, r.Lpar, r.f, r.L1, r.C, r.C1, r.C2})) {
        return "La rete non ha tutti i valori finiti: non c'è niente da esportare.";
    }
    if (!(r.Rs > 0)) {
        return "Rs deve essere maggiore di 0 per esportare la rete.";
    }
    // The finite check is needed besides the order, because an infinite f max would pass the
    // comparisons.
    if (!(matching::TuttiFiniti({fMin, fMax}) && 0 < fMin && fMin < fMax)) {
        return "La banda da esportare deve avere 0 < f min < f max.";
    }
    return "";
}

Spazzata Spazza(const analisi::Rete& rete, double fMin, double fMax)
{
    Spazzata s;
    s.Errore = Difetto(rete, fMin, fMax);
    if (!s.Errore.empty()) {
        return s;
    }
    s.Punti.reserve(PuntiSpazzata);
    // 1001 points leave 1000 steps: from 100 to 200 MHz the step is 0.1 MHz.
    const double passo = (fMax - fMin) / (PuntiSpazzata - 1);
    for (int i = 0; i < PuntiSpazzata; ++i) {
        // The last point is f max itself, since the rounded sum could miss it by a little.
        const double fx = i == PuntiSpazzata - 1 ? fMax : fMin + i * passo;
        const analisi::Impedenza zin = analisi::PuntiRete(rete, fx).Ingresso;
        // A finite Zin is not enough: at Zin = -Rs the reflection divides by zero. One bad point
        // refuses the whole sweep, so no export has gaps.
        if (!(std::isfinite(zin.real()) && std::isfinite(zin.imag()) &&
              std::isfinite(analisi::ModuloRiflessione(zin, rete.Rs)))) {
            return {.Punti = {},
                    .Errore = "A " + Numero(fx) + " MHz l'impedenza d'ingresso della rete non è finita: " +
                              "non c'è niente da esportare."};
        }
        s.Punti.push_back({fx, zin});
    }
    return s;
}

SpazzataPerdite SpazzaConPerdite(const analisi::Rete& rete, const analisi::Perdite& perdite,
                                 const std::vector<Punto>& ideale)
{
    const auto resistenze = analisi::ResistenzeDiPerdita(rete, perdite);
    if (!resistenze) {
        return {.Resistenze = {}, .Punti = {}, .Errore = std::string(SenzaResistenzePerdita)};
    }
    // Only the frequencies matter to the lossy sweep.
    std::vector<analisi::PuntoFrequenza> frequenze;
    frequenze.reserve(ideale.size());
    for (const Punto& p : ideale) {
        frequenze.push_back({.F = p.F, .Zin = {}, .Gamma = {}, .PerditaRitorno = 0, .Vswr = 0});
    }
    SpazzataPerdite s{.Resistenze = *resistenze, .Punti = analisi::SpazzataConPerdite(rete, perdite, frequenze),
                      .Errore = {}};
    // The two losses are tested for NaN only, so an infinite one passes, while Zin must be finite
    // because S11 is computed from it.
    for (const analisi::PuntoPerdite& p : s.Punti) {
        if (!(std::isfinite(p.Zin.real()) && std::isfinite(p.Zin.imag()) && !std::isnan(p.PerditaRitorno) &&
              !std::isnan(p.PerditaInserzione))) {
            return {.Resistenze = *resistenze,
                    .Punti = {},
                    .Errore = "A " + Numero(p.F) + " MHz la rete con le perdite non ha figure finite: " +
                              "non c'è niente da esportare."};
        }
    }
    return s;
}

}  // namespace esportazione
