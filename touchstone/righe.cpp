/*
 * Cuts a text into numbered lines and words without copying them: lines and words are views into
 * the text given to Righe, which must outlive them. Prossima returns no empty line, and the
 * keyword and option tests rely on that when they look at Testo.front().
 */
#include "touchstone/righe.h"

#include <cstddef>

#include "touchstone/frasi.h"

namespace touchstone {

namespace {

bool Spazio(char c) { return c == ' ' || c == '\t' || c == '\r'; }

char Minuscola(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view SenzaSpazi(std::string_view testo)
{
    while (!testo.empty() && Spazio(testo.front())) {
        testo.remove_prefix(1);
    }
    while (!testo.empty() && Spazio(testo.back())) {
        testo.remove_suffix(1);
    }
    return testo;
}

// The first MassimoVoci words into voci; how many there are in all.
std::size_t Parole(std::string_view testo, std::vector<std::string_view>& voci)
{
    voci.clear();
    std::size_t quante = 0;
    std::size_t i = 0;
    while (i < testo.size()) {
        while (i < testo.size() && Spazio(testo[i])) {
            ++i;
        }
        const std::size_t inizio = i;
        while (i < testo.size() && !Spazio(testo[i])) {
            ++i;
        }
        // Nothing lies between i and inizio when blanks run to the end of the text; that is not a
        // word.
        if (i > inizio) {
            if (voci.size() < MassimoVoci) {
                voci.push_back(testo.substr(inizio, i - inizio));
            }
            ++quante;
        }
    }
    return quante;
}

}  // namespace

bool Righe::Prossima(Riga& riga)
{
    while (!finito_) {
        // Without a further '\n' the rest of the text is the last line, and finito_ stops the next
        // call from returning it again.
        const std::size_t capo = resto_.find('\n');
        std::string_view linea = resto_.substr(0, capo);
        if (capo == std::string_view::npos) {
            finito_ = true;
        } else {
            resto_.remove_prefix(capo + 1);
        }
        // Counted before blank and comment lines are skipped, so messages give the line's place in
        // the file.
        ++numero_;
        linea = SenzaSpazi(linea.substr(0, linea.find('!')));
        if (!linea.empty()) {
            riga.Numero = numero_;
            riga.Testo = linea;
            riga.Quante = Parole(linea, riga.Voci);
            return true;
        }
    }
    return false;
}

bool EParolaChiave(const Riga& riga) { return riga.Testo.front() == '['; }

ParolaChiave LeggiParolaChiave(const Riga& riga)
{
    const std::size_t chiusa = riga.Testo.find(']');
    if (chiusa == std::string_view::npos) {
        Rifiuta(riga.Numero, "parola chiave senza «]»: " + Citazione(riga.Testo));
    }
    ParolaChiave parola;
    parola.Scritta = riga.Testo.substr(0, chiusa + 1);
    std::vector<std::string_view> nome;
    // The first ']' ends the name: "[Number   of Ports] 2" gives Nome "number of ports", Scritta
    // as written and the single argument "2".
    Parole(riga.Testo.substr(1, chiusa - 1), nome);
    for (const std::string_view parte : nome) {
        if (!parola.Nome.empty()) {
            parola.Nome += ' ';
        }
        for (const char c : parte) {
            parola.Nome += Minuscola(c);
        }
    }
    Parole(riga.Testo.substr(chiusa + 1), parola.Argomenti);
    return parola;
}

bool ERigaOpzioni(const Riga& riga) { return riga.Testo.front() == '#'; }

std::vector<std::string_view> VociOpzioni(const Riga& riga)
{
    std::vector<std::string_view> voci;
    Parole(riga.Testo.substr(1), voci);
    return voci;
}

bool Uguali(std::string_view a, std::string_view b)
{
    // Equal lengths also keep b[i] within range below.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Minuscola(a[i]) != Minuscola(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace touchstone
