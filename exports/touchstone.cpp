/*
 * Turns a sweep of the input impedance into Touchstone text with one reflection value per
 * frequency. Both exports sweep first and stop at the first refusal, then gather the description
 * lines and reduce their points to a common form, which a single writer formats. Rs serves both as
 * the declared reference and in the reflection formula, and the two must stay the same.
 */
#include "exports/touchstone.h"

#include <vector>

#include "exports/descrizione.h"
#include "exports/numero.h"
#include "exports/spazzata.h"

namespace esportazione {

namespace {

// The part that ideal and lossy points have in common, so that Testo can write either.
struct PuntoS11 {
    double F;
    analisi::Impedenza Zin;
};

std::string Testo(const std::vector<std::string>& commenti, double Rs, const std::vector<PuntoS11>& punti)
{
    std::string testo;
    for (const std::string& riga : commenti) {
        testo += "! " + riga + "\n";
    }
    testo += "# MHz S RI R " + Numero(Rs) + "\n";
    for (const PuntoS11& p : punti) {
        // With Rs = 50 and Zin = 100 ohm this is 50 / 150, written as 0.3333333333333333 and 0.
        // The sum cannot be zero for ideal points, as Spazza has refused those.
        const analisi::Impedenza s11 = (p.Zin - Rs) / (p.Zin + Rs);
        testo += Numero(p.F) + " " + Numero(s11.real()) + " " + Numero(s11.imag()) + "\n";
    }
    return testo;
}

std::string Punti(double fMin, double fMax)
{
    return Numero(PuntiSpazzata) + " punti da " + Numero(fMin) + " a " + Numero(fMax) + " MHz";
}

}  // namespace

Esportazione Touchstone(const analisi::Rete& rete, double fMin, double fMax)
{
    const Spazzata spazzata = Spazza(rete, fMin, fMax);
    if (!spazzata.Errore.empty()) {
        return {.Testo = std::nullopt, .Errore = spazzata.Errore};
    }
    std::vector<std::string> commenti = Descrizione(rete);
    commenti.push_back("Rete ideale, senza perdite: " + Punti(fMin, fMax));
    std::vector<PuntoS11> punti;
    punti.reserve(spazzata.Punti.size());
    for (const Punto& p : spazzata.Punti) {
        punti.push_back({p.F, p.Zin});
    }
    return {.Testo = Testo(commenti, rete.Rs, punti), .Errore = {}};
}

Esportazione TouchstonePerdite(const analisi::Rete& rete, const analisi::Perdite& perdite, double fMin, double fMax)
{
    const Spazzata spazzata = Spazza(rete, fMin, fMax);
    if (!spazzata.Errore.empty()) {
        return {.Testo = std::nullopt, .Errore = spazzata.Errore};
    }
    // Reuses the ideal sweep's frequencies, so both files list the same ones. A network whose
    // ideal sweep fails is therefore refused here too.
    const SpazzataPerdite conPerdite = SpazzaConPerdite(rete, perdite, spazzata.Punti);
    if (!conPerdite.Errore.empty()) {
        return {.Testo = std::nullopt, .Errore = conPerdite.Errore};
    }
    std::vector<std::string> commenti = Descrizione(rete);
    for (std::string& riga : DescrizionePerdite(perdite, conPerdite.Resistenze)) {
        commenti.push_back(std::move(riga));
    }
    commenti.push_back("Rete con le perdite, con C1 e C2 del progetto: " + Punti(fMin, fMax));
    std::vector<PuntoS11> punti;
    punti.reserve(conPerdite.Punti.size());
    for (const analisi::PuntoPerdite& p : conPerdite.Punti) {
        punti.push_back({p.F, p.Zin});
    }
    return {.Testo = Testo(commenti, rete.Rs, punti), .Errore = {}};
}

}  // namespace esportazione
