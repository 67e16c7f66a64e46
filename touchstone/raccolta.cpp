/*
 * Builds up frequencies and S-parameters from lines of numbers. Rete reads network lines, and
 * letti_ tells it where in the current set it stands: IniziaInsieme checks the frequency at 0, and
 * Completa stores a full set and returns the count to 0. Noise lines end in Rumore, which counts
 * them. Chiudi has to follow the last line, since Risultato does not look for a set left half
 * read; Risultato moves the data out, so it comes last.
 */
#include "touchstone/raccolta.h"

#include <cmath>
#include <string>
#include <utility>

#include "touchstone/frasi.h"
#include "touchstone/numero.h"

namespace touchstone {

namespace {

constexpr std::size_t ValoriRumore = 5;  // frequency, NFmin, |Γopt|, its angle, Rn

std::string AttesiTrovati(std::size_t attesi, std::size_t trovati, const char* quali = "valori")
{
    return "attesi " + TestoIntero(static_cast<long long>(attesi)) + " " + quali + ", trovati " +
           TestoIntero(static_cast<long long>(trovati));
}

}  // namespace

void TroppeFrequenze(int riga) { Rifiuta(riga, "più di 1 000 000 di frequenze: il file è troppo lungo"); }

Raccolta::Raccolta(int porte, const Opzioni& opzioni, Ordine ordine, bool rumoreDopoCalo)
    : porte_(porte), opzioni_(opzioni), ordine_(ordine), rumoreDopoCalo_(rumoreDopoCalo)
{
}

bool Raccolta::IniziaInsieme(const Riga& riga)
{
    const double letta = NumeroDaVoce(riga.Voci.front(), riga.Numero);
    if (letta < 0) {
        Rifiuta(riga.Numero, "frequenza negativa " + Citazione(riga.Voci.front()));
    }
    const double f = InMHz(letta, opzioni_.Frequenza) + 0.0;  // + 0.0: a "-0" is the plain 0
    if (!std::isfinite(f)) {
        Rifiuta(riga.Numero, "frequenza fuori scala " + Citazione(riga.Voci.front()));
    }
    // An equal frequency fails as well: after 100 MHz, another 100 either opens the noise section,
    // if the line has five words, or is refused.
    if (!dati_.Frequenze.empty() && !(f > dati_.Frequenze.back())) {
        if (rumoreDopoCalo_ && riga.Quante == ValoriRumore) {
            nelRumore_ = true;
            Rumore(riga);
            return false;
        }
        Rifiuta(riga.Numero, "le frequenze devono crescere");
    }
    if (dati_.Frequenze.size() == MassimoFrequenze) {
        TroppeFrequenze(riga.Numero);
    }
    rigaInsieme_ = riga.Numero;
    frequenza_ = f;
    return true;
}

void Raccolta::Rete(const Riga& riga)
{
    if (nelRumore_) {
        Rumore(riga);
        return;
    }
    if (letti_ == 0 && !IniziaInsieme(riga)) {
        return;
    }
    // Quante counts even the words Voci dropped, so an overlong line is refused here. Past this
    // point a line has at most 9 words, all of them in Voci.
    if (letti_ + riga.Quante > Attesi()) {
        // A set already begun must end where this line starts: it is the one short.
        if (letti_ == 0) {
            Rifiuta(riga.Numero, AttesiTrovati(Attesi(), riga.Quante));
        }
        Rifiuta(rigaInsieme_, AttesiTrovati(Attesi(), letti_));
    }
    for (const auto voce : riga.Voci) {
        const double valore = NumeroDaVoce(voce, riga.Numero);
        // Position 0 is the frequency, already kept in frequenza_. Odd positions open a pair and
        // even ones close it: numbers 3 and 4 make coppie_[1].
        if (letti_ % 2 == 1) {
            primoDellaCoppia_ = valore;
        } else if (letti_ > 0) {
            coppie_[letti_ / 2 - 1] = Complesso(primoDellaCoppia_, valore, opzioni_.Valori, riga.Numero);
        }
        ++letti_;
    }
    if (letti_ == Attesi()) {
        Completa();
    }
}

void Raccolta::Completa()
{
    Matrice n{};
    n[0] = coppie_[0];
    if (porte_ == 2) {
        // Matrice wants N12 before N21, so a file that lists N21 first has its two middle pairs
        // swapped.
        const bool prima21 = ordine_ == Ordine::N11N21N12N22;
        n[1] = prima21 ? coppie_[2] : coppie_[1];
        n[2] = prima21 ? coppie_[1] : coppie_[2];
        n[3] = coppie_[3];
    }
    dati_.Frequenze.push_back(frequenza_);
    dati_.S.push_back(InS(n, opzioni_.Tipo, porte_, rigaInsieme_));
    letti_ = 0;
}

void Raccolta::Rumore(const Riga& riga)
{
    if (riga.Quante != ValoriRumore) {
        Rifiuta(riga.Numero, AttesiTrovati(ValoriRumore, riga.Quante, "valori di rumore"));
    }
    // The values are dropped; reading them refuses a word that is not a number.
    for (const auto voce : riga.Voci) {
        NumeroDaVoce(voce, riga.Numero);
    }
    ++rumori_;
}

void Raccolta::Chiudi() const
{
    if (letti_ > 0) {
        Rifiuta(rigaInsieme_, AttesiTrovati(Attesi(), letti_));
    }
}

Dati Raccolta::Risultato(double riferimento) &&
{
    dati_.Porte = porte_;
    dati_.Riferimento = riferimento;
    return std::move(dati_);
}

}  // namespace touchstone
