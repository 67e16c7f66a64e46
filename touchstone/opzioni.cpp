/*
 * Turns the words of an option line into Opzioni, starting from the defaults, so a word left out
 * keeps GHz, S, MA or 50. LeggiOpzioni tries each word against the known kinds in turn, marks the
 * kind as seen, and refuses a repeat or an unknown word. InMHz separately brings a frequency from
 * the chosen unit to MHz.
 */
#include "touchstone/opzioni.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "touchstone/frasi.h"
#include "touchstone/numero.h"

namespace touchstone {

namespace {

template <typename T>
struct Voce {
    std::string_view Scritta;
    T Valore;
};

constexpr Voce<Unita> UnitaDiFrequenza[] = {{"Hz", Unita::Hz}, {"kHz", Unita::kHz}, {"MHz", Unita::MHz}, {"GHz", Unita::GHz}};
constexpr Voce<Formato> Formati[] = {{"RI", Formato::RI}, {"MA", Formato::MA}, {"DB", Formato::DB}};

// Leaves valore alone when nothing matches, so a failed search keeps what opzioni already holds.
template <typename T, std::size_t N>
bool Cerca(const Voce<T> (&voci)[N], std::string_view parola, T& valore)
{
    for (const auto& voce : voci) {
        if (Uguali(parola, voce.Scritta)) {
            valore = voce.Valore;
            return true;
        }
    }
    return false;
}

bool FinisceInHz(std::string_view parola) { return parola.size() >= 2 && Uguali(parola.substr(parola.size() - 2), "Hz"); }

// The same kind of word twice leaves it unclear which one the file means.
void UnaVolta(bool& vista, const Riga& riga, std::string_view parola)
{
    if (vista) {
        Rifiuta(riga.Numero, Citazione(parola) + " ripete una voce già data nella riga delle opzioni");
    }
    vista = true;
}

}  // namespace

Opzioni LeggiOpzioni(const Riga& riga, int versione)
{
    Opzioni opzioni;
    // One flag per kind of word: S, Y and Z share tipo, so S and Y on one line count as a repeat.
    bool unita = false, tipo = false, formato = false, resistenza = false;
    const auto voci = VociOpzioni(riga);
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const std::string_view parola = voci[i];
        if (Cerca(UnitaDiFrequenza, parola, opzioni.Frequenza)) {
            UnaVolta(unita, riga, parola);
        } else if (FinisceInHz(parola)) {
            // The known units were tried before, so THz gets here and is named as a unit rather
            // than as an unknown word.
            Rifiuta(riga.Numero, "unità di frequenza sconosciuta " + Citazione(parola));
        } else if (Cerca(Formati, parola, opzioni.Valori)) {
            UnaVolta(formato, riga, parola);
        } else if (Uguali(parola, "S")) {
            UnaVolta(tipo, riga, parola);
            opzioni.Tipo = Parametro::S;
        } else if (Uguali(parola, "Y") || Uguali(parola, "Z")) {
            UnaVolta(tipo, riga, parola);
            if (versione != 1) {
                Rifiuta(riga.Numero, "parametri " + Citazione(parola) +
                                         " non supportati in un file della versione 2.0: si leggono solo i parametri S");
            }
            opzioni.Tipo = Uguali(parola, "Y") ? Parametro::Y : Parametro::Z;
        } else if (Uguali(parola, "H") || Uguali(parola, "G")) {
            Rifiuta(riga.Numero, "parametri " + Citazione(parola) + " non supportati: si leggono " +
                                     (versione == 1 ? "i parametri S, Y e Z" : "solo i parametri S"));
        } else if (Uguali(parola, "R")) {
            UnaVolta(resistenza, riga, parola);
            if (i + 1 == voci.size()) {
                Rifiuta(riga.Numero, "dopo «R» manca la resistenza di riferimento");
            }
            // Takes the number along with R, so the loop does not meet it as a word: R 75 uses up
            // both.
            opzioni.R = NumeroDaVoce(voci[++i], riga.Numero);
            // NumeroDaVoce lets through finite numbers only, so this is left to stop 0 and
            // negative ones.
            if (!(opzioni.R > 0)) {
                Rifiuta(riga.Numero, "la resistenza di riferimento deve essere positiva, non " + Citazione(voci[i]));
            }
        } else {
            Rifiuta(riga.Numero, "voce sconosciuta " + Citazione(parola) + " nella riga delle opzioni");
        }
    }
    return opzioni;
}

double InMHz(double frequenza, Unita unita)
{
    // Dividing by an exact power of ten rounds once; multiplying by 1E-6 would round twice.
    switch (unita) {
    case Unita::Hz:
        return frequenza / 1E6;
    case Unita::kHz:
        return frequenza / 1E3;
    case Unita::MHz:
        return frequenza;
    case Unita::GHz:
        // 2.4 GHz gives 2400, while 1E306 GHz passes the largest double and becomes infinite.
        return frequenza * 1E3;
    }
    // Reached just by a value that is none of the enumerators.
    return frequenza;
}

}  // namespace touchstone
