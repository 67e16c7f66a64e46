/*
 * Turns a project's text into a Progetto or into one Italian sentence naming the first fault.
 * Leggi checks the size, has LeggiChiavi reduce the JSON to the names collected by NomiNoti, and
 * hands the result to ProgettoDa, which draws each value through a Verifica. The key tables of
 * chiavi.h drive both steps: they decide which names are kept and, by pointers to members, which
 * field each value fills. The heading is judged before the fields, so a text of a newer version is
 * refused for its version and not for a key it lacks.
 */
#include "progetto/leggi_progetto.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <set>

#include "progetto/chiavi.h"
#include "progetto/chiavi_lette.h"
#include "progetto/posizione_testo.h"

namespace file_progetto {

namespace {

using Json = nlohmann::json;
using Nomi = std::set<std::string, std::less<>>;

template <class Intero>
std::string Cifre(Intero n)
{
    // 24 characters hold any 64-bit integer: at most 20 digits, or a sign and 19 digits. So
    // to_chars cannot run out of room, and its error code needs no look.
    std::array<char, 24> cifre{};
    return std::string(cifre.data(), std::to_chars(cifre.data(), cifre.data() + cifre.size(), n).ptr);
}

std::string Sotto(std::string_view sopra, std::string_view nome)
{
    return std::string(sopra) + "." + std::string(nome);
}

// Each name that ProgettoDa looks up must be in this set. LeggiChiavi skips the others, so a
// required key left out here would be reported as missing from a text that has it, and an optional
// one would be ignored.
Nomi NomiNoti()
{
    Nomi nomi{std::string(chiavi::Formato), std::string(chiavi::Versione), std::string(chiavi::Campi),
              std::string(chiavi::Analisi), std::string(chiavi::File)};
    for (const auto& chiave : chiavi::DiCampi) {
        nomi.insert(Sotto(chiavi::Campi, chiave.Nome));
    }
    for (const auto& chiave : chiavi::DiAnalisi) {
        nomi.insert(Sotto(chiavi::Analisi, chiave.Nome));
    }
    for (const auto& chiave : chiavi::DiFile) {
        // The object itself is asked for beside its members, so that Oggetto can tell a file that
        // is absent from a value of the wrong type.
        const std::string file = Sotto(chiavi::File, chiave.Nome);
        nomi.insert(file);
        nomi.insert(Sotto(file, chiavi::Nome));
        nomi.insert(Sotto(file, chiavi::Testo));
    }
    nomi.insert(Sotto(Sotto(chiavi::File, chiavi::Transistor), chiavi::Impedenza));
    return nomi;
}

Lettura Rifiuto(std::string frase) { return {.Letto = std::nullopt, .Errore = std::move(frase)}; }

std::string Manca(std::string_view nome) { return "Manca la chiave «" + std::string(nome) + "»."; }

std::string TipoErrato(std::string_view nome, std::string_view tipo)
{
    return "La chiave «" + std::string(nome) + "» deve essere " + std::string(tipo) + ".";
}

constexpr std::string_view UnTesto = "un testo";
constexpr std::string_view UnOggetto = "un oggetto";

// The checks below stop at the first fault; Errore then holds its sentence.
class Verifica {
public:
    explicit Verifica(const ChiaviLette& lette) : lette_(lette) {}

    // nullptr means the key did not come. A JSON null stored there still gives a pointer, and the
    // type checks below then refuse it. The pointer goes into the map of lette_, which must
    // outlive its use.
    const Json* Valore(std::string_view nome) const
    {
        const auto trovato = lette_.Valori.find(nome);
        return trovato == lette_.Valori.end() ? nullptr : &trovato->second;
    }

    // An object that must be there, or may be absent (nullptr, no fault).
    const Json* Oggetto(std::string_view nome, bool obbligatorio)
    {
        const Json* valore = Valore(nome);
        if (valore == nullptr) {
            if (obbligatorio) {
                Errore = Manca(nome);
            }
            return nullptr;
        }
        if (!valore->is_object()) {
            Errore = TipoErrato(nome, UnOggetto);
            return nullptr;
        }
        return valore;
    }

    // Nothing comes back in two cases: an optional key that is absent, which is no fault, and any
    // fault. After a call with obbligatorio false only Riuscita tells them apart.
    std::optional<std::string> Testo(std::string_view nome, bool obbligatorio)
    {
        const Json* valore = Valore(nome);
        if (valore == nullptr) {
            if (obbligatorio) {
                Errore = Manca(nome);
            }
            return std::nullopt;
        }
        if (!valore->is_string()) {
            Errore = TipoErrato(nome, UnTesto);
            return std::nullopt;
        }
        return valore->get<std::string>();
    }

    bool Riuscita() const { return Errore.empty(); }

    std::string Errore;

private:
    const ChiaviLette& lette_;
};

// The fault of "formato" and "versione", or "" when the text is a project
// this program reads.
std::string DifettoIntestazione(const Verifica& v)
{
    const Json* formato = v.Valore(chiavi::Formato);
    // The type is asked before get, which throws on a value that is not a string.
    if (formato == nullptr || !formato->is_string() || formato->get<std::string>() != chiavi::NomeFormato) {
        return "Il file non è un progetto Brelvano: manca «\"formato\": \"brelvano\"».";
    }
    const Json* versione = v.Valore(chiavi::Versione);
    if (versione == nullptr) {
        return Manca(chiavi::Versione);
    }
    if (versione->is_number_unsigned()) {
        const auto numero = versione->get<std::uint64_t>();
        if (numero > chiavi::VersioneAttuale) {
            return "Il progetto è della versione " + Cifre(numero) + " del formato, più recente della " +
                   Cifre(chiavi::VersioneAttuale) + " che questo Brelvano sa leggere.";
        }
        if (numero == 0) {
            return "La chiave «versione» vale 0, ma le versioni del formato partono da 1.";
        }
        return "";
    }
    if (versione->is_number_integer()) {  // negative: unsigned ones were taken above
        return "La chiave «versione» vale " + Cifre(versione->get<std::int64_t>()) +
               ", ma le versioni del formato partono da 1.";
    }
    // A number written with a fraction, 1.0 included, is no integer to the JSON library and ends
    // here.
    return TipoErrato(chiavi::Versione, "un numero intero");
}

// An absent file gives nullopt and no fault; one without its name or text gives nullopt and leaves
// the sentence in v, so the caller asks Riuscita after each call.
std::optional<FileIncluso> Incluso(Verifica& v, std::string_view nome)
{
    if (v.Oggetto(nome, false) == nullptr) {
        return std::nullopt;
    }
    auto nomeFile = v.Testo(Sotto(nome, chiavi::Nome), true);
    if (!nomeFile) {
        return std::nullopt;
    }
    auto testo = v.Testo(Sotto(nome, chiavi::Testo), true);
    if (!testo) {
        return std::nullopt;
    }
    return FileIncluso{std::move(*nomeFile), std::move(*testo)};
}

Lettura ProgettoDa(const ChiaviLette& lette)
{
    Verifica v(lette);
    if (std::string difetto = DifettoIntestazione(v); !difetto.empty()) {
        return Rifiuto(std::move(difetto));
    }
    if (lette.Doppia) {
        return Rifiuto("La chiave «" + *lette.Doppia + "» compare più di una volta.");
    }

    // Filled step by step but local until the end: a fault on the way returns a Rifiuto and drops
    // what was read so far.
    Progetto p;
    if (v.Oggetto(chiavi::Campi, true) == nullptr) {
        return Rifiuto(std::move(v.Errore));
    }
    for (const auto& chiave : chiavi::DiCampi) {
        auto testo = v.Testo(Sotto(chiavi::Campi, chiave.Nome), true);
        if (!testo) {
            return Rifiuto(std::move(v.Errore));
        }
        p.Campi.*chiave.Membro = std::move(*testo);
    }

    const bool conAnalisi = v.Oggetto(chiavi::Analisi, false) != nullptr;
    if (!v.Riuscita()) {
        return Rifiuto(std::move(v.Errore));
    }
    if (conAnalisi) {
        for (const auto& chiave : chiavi::DiAnalisi) {
            p.Analisi.*chiave.Membro = v.Testo(Sotto(chiavi::Analisi, chiave.Nome), false);
            if (!v.Riuscita()) {
                return Rifiuto(std::move(v.Errore));
            }
        }
    }

    const bool conFile = v.Oggetto(chiavi::File, false) != nullptr;
    if (!v.Riuscita()) {
        return Rifiuto(std::move(v.Errore));
    }
    if (conFile) {
        for (const auto& chiave : chiavi::DiFile) {
            p.File.*chiave.Membro = Incluso(v, Sotto(chiavi::File, chiave.Nome));
            if (!v.Riuscita()) {
                return Rifiuto(std::move(v.Errore));
            }
        }
    }
    if (p.File.Transistor) {
        const std::string nome = Sotto(Sotto(chiavi::File, chiavi::Transistor), chiavi::Impedenza);
        if (const auto valore = v.Testo(nome, false)) {
            for (const auto& [scelta, testo] : chiavi::ValoriImpedenza) {
                if (*valore == testo) {
                    p.File.ZiTransistor = scelta;
                }
            }
            // No entry of the table matched, so the word is not one of the known ones. An absent
            // key never gets here, and leaves ZiTransistor empty.
            if (!p.File.ZiTransistor) {
                return Rifiuto("La chiave «" + nome + "» deve valere «uscita» o «simultaneo».");
            }
        } else if (!v.Riuscita()) {
            return Rifiuto(std::move(v.Errore));
        }
    }
    return {.Letto = std::move(p), .Errore = {}};
}

}  // namespace

Lettura Leggi(std::string_view testo)
{
    // Checked before parsing, so an oversized text costs no work. The limit itself passes:
    // 67108864 bytes are read, one more is refused.
    if (testo.size() > LimiteByte) {
        return Rifiuto("Il file è troppo grande per un progetto Brelvano: supera i " +
                       Cifre(LimiteByte / (1024 * 1024)) + " MB.");
    }
    static const Nomi nomi = NomiNoti();
    const LetturaJson json = LeggiChiavi(testo, nomi);
    if (!json.Lette) {
        const Posizione dove = PosizioneDi(testo, json.ByteErrore);
        return Rifiuto("Il file non si legge come JSON: errore alla riga " + Cifre(dove.Riga) + ", colonna " +
                       Cifre(dove.Colonna) + ".");
    }
    return ProgettoDa(*json.Lette);
}

}  // namespace file_progetto
