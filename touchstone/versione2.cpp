/*
 * Reads a keyword file line by line, with sezione_ deciding what a line of values means. Leggi
 * checks the version, then sends option lines, keywords and values each to their own branch.
 * Header keywords fill the fields that InizioRete needs to create the Raccolta; once raccolta_ is
 * set, the header is closed for good. Each later keyword, and the end of the file, first goes
 * through ChiudiSezione, which compares what was read with what the file declared.
 */
#include "touchstone/versioni.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "touchstone/frasi.h"
#include "touchstone/numero.h"
#include "touchstone/opzioni.h"
#include "touchstone/raccolta.h"

namespace touchstone {

namespace {

// A count the file declares, and the line that declares it.
struct Dichiarato {
    long long Valore = -1;  // -1: not declared
    // Kept so that a wrong total is reported at the line that declares it, not where the data end.
    int Riga = 0;
    // A view into the file's text, so it stays valid after the ParolaChiave it came from is gone.
    std::string_view Scritta;
};

// Nothing resets the state, so one object reads one file; LeggiVersione2 makes a new one for each
// call.
class Versione2 {
public:
    explicit Versione2(Righe& righe) : righe_(righe) {}
    Dati Leggi(Riga& riga);

private:
    // Intestazione is also the state after a section has been closed: values are then refused
    // until another section opens.
    enum class Sezione { Intestazione, Rete, Rumore };

    void Parola(const ParolaChiave& parola, const Riga& riga);
    void Valori(const Riga& riga);
    void ChiudiSezione();
    void Porte(const ParolaChiave& parola, const Riga& riga);
    void Riferimenti(const Riga& riga, const std::vector<std::string_view>& valori);
    void InizioRete(const Riga& riga);
    void SaltaInformazioni(const Riga& inizio);
    void PrimaDeiDati(const ParolaChiave& parola, const Riga& riga) const;
    void UnaVolta(const ParolaChiave& parola, const Riga& riga);

    Righe& righe_;
    Sezione sezione_ = Sezione::Intestazione;
    // Holds normalised names, so "[Reference]" and "[REFERENCE]" count as the same keyword.
    std::vector<std::string> viste_;
    Opzioni opzioni_;
    bool opzioniLette_ = false;
    int porte_ = 0;
    // Stays empty when the file does not state it, which InizioRete accepts for one port alone.
    std::optional<Ordine> ordine_;
    Dichiarato frequenze_, rumori_;
    std::vector<double> riferimenti_;
    int rigaRiferimenti_ = 0;
    // True while [Reference] has fewer values than ports; lines of values then belong to it,
    // whatever the section.
    bool riferimentiMancanti_ = false;
    std::optional<Raccolta> raccolta_;
};

// The words after a keyword, exactly quanti of them.
const std::vector<std::string_view>& Argomenti(const ParolaChiave& parola, const Riga& riga, std::size_t quanti)
{
    const auto& argomenti = parola.Argomenti;
    // The list is cut at MassimoVoci words, but callers ask for 0 or 1, so the cut cannot hide a
    // word too many.
    if (argomenti.size() > quanti) {
        Rifiuta(riga.Numero, "dopo " + Citazione(parola.Scritta) + " non va " + Citazione(argomenti[quanti]));
    }
    if (argomenti.size() < quanti) {
        Rifiuta(riga.Numero, "dopo " + Citazione(parola.Scritta) + " manca il valore");
    }
    // The reference points into parola, which must outlive its use.
    return argomenti;
}

Dichiarato Conteggio(const ParolaChiave& parola, const Riga& riga, long long minimo, const char* cosa)
{
    const std::string_view voce = Argomenti(parola, riga, 1)[0];
    const long long valore = InteroDaVoce(voce, riga.Numero, cosa);
    // Callers pass a minimum of 0 or 1, so an accepted count cannot be mistaken for the −1 that
    // means "not declared".
    if (valore < minimo) {
        Rifiuta(riga.Numero, std::string(cosa) + " non valido " + Citazione(voce) + ": deve essere almeno " +
                                 TestoIntero(minimo));
    }
    return {valore, riga.Numero, parola.Scritta};
}

std::string Dice(const Dichiarato& d, std::size_t trovati)
{
    return Citazione(d.Scritta) + " dice " + TestoIntero(d.Valore) + ", ma i dati ne hanno " +
           TestoIntero(static_cast<long long>(trovati));
}

void Versione2::UnaVolta(const ParolaChiave& parola, const Riga& riga)
{
    // A plain search is enough: an unknown keyword ends the reading, so the list never outgrows
    // the known names.
    if (std::find(viste_.begin(), viste_.end(), parola.Nome) != viste_.end()) {
        Rifiuta(riga.Numero, Citazione(parola.Scritta) + " data due volte");
    }
    viste_.push_back(parola.Nome);
}

void Versione2::PrimaDeiDati(const ParolaChiave& parola, const Riga& riga) const
{
    // raccolta_ is never emptied while reading, so this also refuses a header keyword placed after
    // the noise data.
    if (raccolta_) {
        Rifiuta(riga.Numero, Citazione(parola.Scritta) + " deve precedere [Network Data]");
    }
}

void Versione2::Porte(const ParolaChiave& parola, const Riga& riga)
{
    const Dichiarato porte = Conteggio(parola, riga, 1, "numero di porte");
    // Tested before the cast: with a 32-bit int, 4294967297 would otherwise turn into 1 port.
    if (porte.Valore > 2) {
        Rifiuta(riga.Numero, "file a " + TestoIntero(porte.Valore) + " porte: si leggono solo file a 1 o 2 porte");
    }
    porte_ = static_cast<int>(porte.Valore);
}

// May run several times for one keyword: first with the words after [Reference], then with each
// following line of values until there is one per port. A two-port file may thus write
// "[Reference]" alone and "50 50" on the next line.
void Versione2::Riferimenti(const Riga& riga, const std::vector<std::string_view>& valori)
{
    for (const auto voce : valori) {
        // Checked before each value is added, so a third value for two ports is refused by name.
        if (riferimenti_.size() == static_cast<std::size_t>(porte_)) {
            Rifiuta(riga.Numero, "[Reference] vuole un valore per porta, " + TestoIntero(porte_) + " in tutto, non " +
                                     Citazione(voce));
        }
        const double r = NumeroDaVoce(voce, riga.Numero);
        // Written as a negation so that a NaN would be refused along with zero and negatives.
        if (!(r > 0)) {
            Rifiuta(riga.Numero, "riferimento non positivo " + Citazione(voce));
        }
        // Dati has room for one reference, so 50 and 75 together cannot be represented.
        if (!riferimenti_.empty() && r != riferimenti_.front()) {
            Rifiuta(riga.Numero, "riferimenti diversi per porta (" + TestoDecimale(riferimenti_.front()) + " e " +
                                     TestoDecimale(r) + " ohm) non supportati");
        }
        riferimenti_.push_back(r);
    }
    riferimentiMancanti_ = riferimenti_.size() < static_cast<std::size_t>(porte_);
}

void Versione2::InizioRete(const Riga& riga)
{
    // Rifiuta throws, so the first missing item ends the reading and the checks below can count on
    // the earlier ones.
    const auto manca = [&](const char* cosa, const char* perche) {
        Rifiuta(riga.Numero, std::string("manca ") + cosa + " prima di [Network Data]" + perche);
    };
    if (porte_ == 0) {
        manca("[Number of Ports]", "");
    }
    if (frequenze_.Valore < 0) {
        manca("[Number of Frequencies]", "");
    }
    // A 1-port has a single parameter and needs no order; value_or then supplies one that Completa
    // does not look at.
    if (porte_ == 2 && !ordine_) {
        manca("[Two-Port Data Order]", ": un file a 2 porte deve dirlo");
    }
    // The Raccolta keeps its own copy of the options, so they must be final by now. The last
    // argument is false because noise has its own keyword here: a frequency that fails to rise is
    // an error. UnaVolta stops a second [Network Data], so this never replaces data already
    // gathered.
    raccolta_.emplace(porte_, opzioni_, ordine_.value_or(Ordine::N11N21N12N22), false);
    sezione_ = Sezione::Rete;
}

void Versione2::SaltaInformazioni(const Riga& inizio)
{
    // A separate Riga, because inizio refers to the caller's line and its number is still needed
    // for the refusal below.
    Riga riga;
    while (righe_.Prossima(riga)) {
        // Anything may stand in the block, even a '[' that never closes.
        if (EParolaChiave(riga) && riga.Testo.find(']') != std::string_view::npos &&
            LeggiParolaChiave(riga).Nome == "end information") {
            return;
        }
    }
    Rifiuta(inizio.Numero, "manca [End Information] dopo [Begin Information]");
}

// Runs before each keyword takes effect and again at the end of the file. The references are
// checked in any section, because a short [Reference] leaves sezione_ at Intestazione.
void Versione2::ChiudiSezione()
{
    if (riferimentiMancanti_) {
        Rifiuta(rigaRiferimenti_, "[Reference] vuole un valore per porta, " + TestoIntero(porte_) + " in tutto, trovati " +
                                      TestoIntero(static_cast<long long>(riferimenti_.size())));
    }
    if (sezione_ == Sezione::Rete) {
        // Comes before the count, so a set cut off halfway is reported as short at its own line
        // and not as a missing frequency.
        raccolta_->Chiudi();
        if (raccolta_->Frequenze() != static_cast<std::size_t>(frequenze_.Valore)) {
            Rifiuta(frequenze_.Riga, Dice(frequenze_, raccolta_->Frequenze()));
        }
    } else if (sezione_ == Sezione::Rumore && raccolta_->Rumori() != static_cast<std::size_t>(rumori_.Valore)) {
        Rifiuta(rumori_.Riga, Dice(rumori_, raccolta_->Rumori()));
    }
    // Makes a repeated call harmless: after [End] the final call in Leggi finds no section to
    // check.
    sezione_ = Sezione::Intestazione;
}

void Versione2::Parola(const ParolaChiave& parola, const Riga& riga)
{
    const std::string& nome = parola.Nome;
    // Handled before UnaVolta, so a file may hold several information blocks. The section has been
    // closed by then, so a block inside the network data ends them, and values after it are
    // refused.
    if (nome == "begin information") {
        Argomenti(parola, riga, 0);
        SaltaInformazioni(riga);
        return;
    }
    if (nome == "end information") {
        Rifiuta(riga.Numero, "[End Information] senza [Begin Information]");
    }
    if (nome == "mixed-mode order") {
        Rifiuta(riga.Numero, "dati in modo misto (" + Citazione(parola.Scritta) + ") non supportati");
    }
    UnaVolta(parola, riga);
    if (nome == "number of ports") {
        PrimaDeiDati(parola, riga);
        Porte(parola, riga);
    } else if (nome == "two-port data order") {
        PrimaDeiDati(parola, riga);
        const std::string_view ordine = Argomenti(parola, riga, 1)[0];
        if (ordine == "12_21") {
            ordine_ = Ordine::N11N12N21N22;
        } else if (ordine == "21_12") {
            ordine_ = Ordine::N11N21N12N22;
        } else {
            Rifiuta(riga.Numero, "ordine a 2 porte sconosciuto " + Citazione(ordine) + ": atteso 12_21 o 21_12");
        }
    } else if (nome == "number of frequencies") {
        PrimaDeiDati(parola, riga);
        frequenze_ = Conteggio(parola, riga, 1, "numero di frequenze");
        // Conteggio guarantees at least 1 here, so the cast to unsigned keeps the value.
        if (static_cast<unsigned long long>(frequenze_.Valore) > MassimoFrequenze) {
            TroppeFrequenze(riga.Numero);
        }
    } else if (nome == "number of noise frequencies") {
        PrimaDeiDati(parola, riga);
        // Zero is allowed: [Noise Data] may then stand empty, and its first line of values is
        // refused.
        rumori_ = Conteggio(parola, riga, 0, "numero di frequenze di rumore");
    } else if (nome == "reference") {
        PrimaDeiDati(parola, riga);
        // The number of ports tells how many references to expect, so it has to be known first.
        if (porte_ == 0) {
            Rifiuta(riga.Numero, "[Reference] prima di [Number of Ports]");
        }
        // Set before the values are read: if later lines do not complete them, ChiudiSezione names
        // this line.
        rigaRiferimenti_ = riga.Numero;
        Riferimenti(riga, parola.Argomenti);
    } else if (nome == "matrix format") {
        PrimaDeiDati(parola, riga);
        const std::string_view formato = Argomenti(parola, riga, 1)[0];
        if (!Uguali(formato, "Full")) {
            Rifiuta(riga.Numero, "formato di matrice " + Citazione(formato) + " non supportato: si legge solo Full");
        }
    } else if (nome == "network data") {
        Argomenti(parola, riga, 0);
        InizioRete(riga);
    } else if (nome == "noise data") {
        Argomenti(parola, riga, 0);
        // ChiudiSezione has already run for this keyword, so network data that come before it are
        // complete and match their count.
        if (!raccolta_) {
            Rifiuta(riga.Numero, "[Noise Data] prima di [Network Data]");
        }
        if (rumori_.Valore < 0) {
            Rifiuta(riga.Numero, "manca [Number of Noise Frequencies] prima di [Noise Data]");
        }
        sezione_ = Sezione::Rumore;
    } else {
        Rifiuta(riga.Numero, "parola chiave sconosciuta " + Citazione(parola.Scritta));
    }
}

void Versione2::Valori(const Riga& riga)
{
    // Comes first because the lines that continue [Reference] arrive while sezione_ is still
    // Intestazione, where values would be refused.
    if (riferimentiMancanti_) {
        Riferimenti(riga, riga.Voci);
    } else if (sezione_ == Sezione::Rete) {
        // The count is compared only between sets, so that the lines continuing the last set still
        // pass. With 2 declared, Frequenze() is 1 while the second set is being read; the line
        // that would open a third finds 2 and is refused there.
        if (raccolta_->TraInsiemi() && raccolta_->Frequenze() == static_cast<std::size_t>(frequenze_.Valore)) {
            Rifiuta(riga.Numero, "più frequenze delle " + TestoIntero(frequenze_.Valore) + " di " +
                                     Citazione(frequenze_.Scritta));
        }
        raccolta_->Rete(riga);
    } else if (sezione_ == Sezione::Rumore) {
        if (raccolta_->Rumori() == static_cast<std::size_t>(rumori_.Valore)) {
            Rifiuta(riga.Numero, "più frequenze di rumore delle " + TestoIntero(rumori_.Valore) + " di " +
                                     Citazione(rumori_.Scritta));
        }
        raccolta_->Rumore(riga);
    } else {
        Rifiuta(riga.Numero, "valori fuori da [Network Data] e [Noise Data]");
    }
}

// riga must already hold the [Version] line; the loop then reuses it for each line that follows.
Dati Versione2::Leggi(Riga& riga)
{
    const ParolaChiave versione = LeggiParolaChiave(riga);
    // Compared as text, so "2" is refused as well as "2.1".
    if (Argomenti(versione, riga, 1)[0] != "2.0") {
        Rifiuta(riga.Numero, "versione " + Citazione(versione.Argomenti[0]) +
                                 " non supportata: con [Version] si legge solo la 2.0");
    }
    // Recorded so that a second [Version] is refused as given twice and not as an unknown keyword.
    UnaVolta(versione, riga);
    while (righe_.Prossima(riga)) {
        if (ERigaOpzioni(riga)) {
            // Only the first option line counts; it must come before the data it describes.
            if (raccolta_) {
                Rifiuta(riga.Numero, "la riga delle opzioni deve precedere [Network Data]");
            }
            if (!opzioniLette_) {
                opzioni_ = LeggiOpzioni(riga, 2);
                opzioniLette_ = true;
            }
        } else if (EParolaChiave(riga)) {
            const ParolaChiave parola = LeggiParolaChiave(riga);
            // The previous section is closed before the new keyword can change sezione_ or the
            // declared counts it is checked against.
            ChiudiSezione();
            if (parola.Nome == "end") {
                Argomenti(parola, riga, 0);
                break;  // what follows [End] is not part of the data
            }
            Parola(parola, riga);
        } else {
            Valori(riga);
        }
    }
    // Needed for a file that stops without [End], whose last section has not been checked yet.
    ChiudiSezione();
    if (!raccolta_) {
        Rifiuta(0, "manca [Network Data]: il file non contiene dati");
    }
    // [Reference] takes precedence over the option line's R. Its values are all equal, so the
    // first stands for both ports.
    const double riferimento = riferimenti_.empty() ? opzioni_.R : riferimenti_.front();
    return std::move(*raccolta_).Risultato(riferimento);
}

}  // namespace

Dati LeggiVersione2(Righe& righe, Riga& riga) { return Versione2(righe).Leggi(riga); }

}  // namespace touchstone
