// The Touchstone reader against scikit-rf, a tool of the field that shares
// nothing with it. Usage: skrf_confronto PYTHON3 SCRIPT FOLDER. Version-1
// files of every format, unit and port count are written into FOLDER, with
// comments, tabs, wrapped sets, CRLF line ends and a noise section; the
// script has scikit-rf read each, and every S-parameter and frequency must
// agree to 1E-12 relative. Exits 77 (skipped) when python3 or scikit-rf is
// not there.
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "touchstone/touchstone.h"

namespace {

// Relative to the size of scikit-rf's figure, so small parameters are held as tightly as large
// ones.
constexpr double Tolleranza = 1E-12;
constexpr int Saltato = 77;

// A fixed sequence, so every run writes the same files.
class Casuale {
public:
    // Gives a number from da up to a and moves the sequence on by one. Each call shifts all later
    // ones, so adding or reordering calls changes the contents of the files written after it.
    double Tra(double da, double a)
    {
        // The unsigned product wraps modulo 2^64, which is well defined and part of the generator.
        stato_ = stato_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // Dropping 11 bits leaves 53, as many as a double holds exactly; dividing by 2^53 brings
        // them into [0, 1). The upper bits are kept because the low ones of such a generator
        // repeat after short periods.
        return da + (a - da) * static_cast<double>(stato_ >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t stato_ = 20240611;
};

// Half the numbers as the shortest digits, half in scientific notation.
std::string Numero(double x, bool scientifico)
{
    std::array<char, 40> cifre{};
    // Either form fits well within 40 characters. The scientific one keeps 12 significant digits
    // and so may round x, which does no harm: both readers start from the same text, and x itself
    // is never compared.
    const auto fine = scientifico
                          ? std::to_chars(cifre.data(), cifre.data() + cifre.size(), x, std::chars_format::scientific, 11)
                          : std::to_chars(cifre.data(), cifre.data() + cifre.size(), x);
    return std::string(cifre.data(), fine.ptr);
}

struct Forma {
    int porte;
    const char* formato;  // RI, MA, DB
    const char* unita;
    // 0 is CRLF line ends, 1 comments (and noise with two ports), 2 tabs (and wrapped sets with
    // two ports), 3 a lower-case option line.
    int variante;  // which of the writing habits the file shows
};

std::string Contenuto(const Forma& forma, Casuale& caso)
{
    const bool crlf = forma.variante == 0, commenti = forma.variante == 1, tabulazioni = forma.variante == 2;
    const std::string capo = crlf ? "\r\n" : "\n";
    const std::string spazio = tabulazioni ? "\t" : " ";
    std::string testo;
    if (commenti) {
        testo += "! written for the comparison with scikit-rf" + capo + "!" + capo;
    }
    // scikit-rf takes the option line's words in their usual order only; any case.
    std::string opzioni = std::string("# ") + forma.unita + " S " + forma.formato + " R " + (forma.porte == 1 ? "50" : "75");
    if (forma.variante == 3) {
        for (char& c : opzioni) {
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    testo += opzioni + (commenti ? " ! options" : "") + capo;
    double f = caso.Tra(1, 100);
    const int coppie = forma.porte * forma.porte;
    for (int i = 0; i < 25; ++i) {
        // Each step is at least 0.5, so the frequencies rise. A fall would be taken for the start
        // of the noise section.
        f += caso.Tra(0.5, 50);
        testo += Numero(f, i % 3 == 0);
        for (int k = 0; k < coppie; ++k) {
            double primo, secondo;
            if (std::string_view(forma.formato) == "RI") {
                // The floor gives −3 to 1, so the scale runs from 0.001 to 10 in whole decades.
                const double scala = std::pow(10.0, std::floor(caso.Tra(-3, 2)));
                primo = caso.Tra(-2, 2) * scala;
                secondo = caso.Tra(-2, 2) * scala;
            } else if (std::string_view(forma.formato) == "MA") {
                // Kept away from zero, where a relative comparison would lose its meaning. The −60
                // to 20 dB below covers the same span, 0.001 to 10.
                primo = caso.Tra(1E-3, 10);
                secondo = caso.Tra(-180, 180);
            } else {
                primo = caso.Tra(-60, 20);
                secondo = caso.Tra(-180, 180);
            }
            testo += spazio + Numero(primo, (i + k) % 2 == 0) + spazio + Numero(secondo, (i + k) % 4 == 1);
            // With one port k stays 0, so only two-port sets wrap, after their second pair.
            if (tabulazioni && k == 1) {
                testo += capo + spazio;  // the set wraps onto the next line
            }
        }
        testo += (commenti && i % 5 == 0 ? " ! a set" : "") + capo;
        if (commenti && i == 7) {
            testo += "! between the sets" + capo + capo;
        }
    }
    // The last set lies at 13.5 or more, 1 plus 25 steps of at least 0.5, so a line at 1 is sure
    // to fall below it.
    if (forma.porte == 2 && forma.variante == 1) {
        testo += "! noise, from a frequency lower than the last" + capo;
        testo += "1 1.5 0.5 120 0.3" + capo + "2 1.6 0.45 125 0.32" + capo;
    }
    return testo;
}

// Reads the bytes as they are; binary mode keeps the CRLF ends. A file that cannot be opened gives
// an empty string. Not to be confused with touchstone::Leggi, which parses the text.
std::string Leggi(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Splits at single spaces. A field that is empty or not a number from end to end becomes NaN,
// which keeps the count right and then fails in Vicini, as no comparison with NaN holds.
std::vector<double> Numeri(std::string_view riga)
{
    std::vector<double> numeri;
    std::size_t i = 0;
    while (i < riga.size()) {
        const std::size_t fine = std::min(riga.find(' ', i), riga.size());
        double x = 0;
        const auto esito = std::from_chars(riga.data() + i, riga.data() + fine, x);
        numeri.push_back(esito.ec == std::errc() && esito.ptr == riga.data() + fine ? x : NAN);
        i = fine + 1;
    }
    return numeri;
}

// Measures the distance between the two complex numbers, not part by part, so a tiny imaginary
// part beside a large real one is not held to its own size. When b is 0, a must be exactly 0.
bool Vicini(std::complex<double> a, std::complex<double> b) { return std::abs(a - b) <= Tolleranza * std::abs(b); }

// What scikit-rf read against what Leggi reads; counts the figures checked.
bool Confronta(const std::filesystem::path& file, const touchstone::Dati& dati, std::size_t& confrontati)
{
    const std::string uscita = Leggi(file.string() + ".skrf");
    std::size_t inizio = 0, i = 0;
    bool uguali = true;
    while (inizio < uscita.size()) {
        const std::size_t capo = uscita.find('\n', inizio);
        // Without a final newline capo is npos; the length is then too large and substr cuts it at
        // the end of the text.
        const auto numeri = Numeri(std::string_view(uscita).substr(inizio, capo - inizio));
        inizio = capo == std::string::npos ? uscita.size() : capo + 1;
        // Each line holds the frequency in Hz, then real and imaginary parts: 3 numbers for one
        // port, 9 for two.
        const std::size_t attesi = 1 + 2 * static_cast<std::size_t>(dati.Porte * dati.Porte);
        // Checked before anything is indexed; both the set i and the numbers of the line are used
        // below.
        if (i >= dati.Frequenze.size() || numeri.size() != attesi) {
            std::cerr << file << ": scikit-rf gives a set more, or one of another size, at " << i << "\n";
            return false;
        }
        if (!Vicini(dati.Frequenze[i] * 1E6, numeri[0])) {
            std::cerr << file << " set " << i << ": " << dati.Frequenze[i] << " MHz against " << numeri[0] << " Hz\n";
            uguali = false;
        }
        for (std::size_t k = 0; k < (attesi - 1) / 2; ++k) {
            // The pairs must come in the order of dati.S: for k = 2, S21, they are numbers 5 and
            // 6.
            const std::complex<double> atteso(numeri[1 + 2 * k], numeri[2 + 2 * k]);
            if (!Vicini(dati.S[i][k], atteso)) {
                std::cerr.precision(17);
                std::cerr << file << " set " << i << " S[" << k << "]: " << dati.S[i][k] << " against " << atteso << "\n";
                uguali = false;
            }
            ++confrontati;
        }
        ++i;
    }
    // Catches output that ends early, and a missing or empty .skrf file, which leaves i at 0.
    if (i != dati.Frequenze.size()) {
        std::cerr << file << ": scikit-rf reads " << i << " sets, Leggi " << dati.Frequenze.size() << "\n";
        return false;
    }
    return uguali;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: skrf_confronto PYTHON3 SCRIPT FOLDER\n";
        return 2;
    }
    const std::filesystem::path cartella = argv[3];
    std::filesystem::create_directories(cartella);

    Casuale caso;
    std::vector<std::filesystem::path> file;
    std::string comando = std::string("'") + argv[1] + "' '" + argv[2] + "'";
    int n = 0;
    for (int porte : {1, 2}) {
        for (const char* formato : {"RI", "MA", "DB"}) {
            for (const char* unita : {"Hz", "kHz", "MHz", "GHz"}) {
                // The term n / 4 shifts the habit by one after each round of four units. MHz, for
                // instance, gets habit 2 with RI, 3 with MA and 0 with DB.
                const Forma forma{porte, formato, unita, (n + n / 4) % 4};  // each unit in turn with each habit
                ++n;
                const auto nome = cartella / (std::string(formato) + "_" + unita + (porte == 1 ? ".s1p" : ".s2p"));
                // The temporary stream closes at the end of this statement, so the file is
                // complete before the script runs.
                std::ofstream(nome, std::ios::binary) << Contenuto(forma, caso);
                // Without this, output left by an earlier run could pass for what scikit-rf reads
                // now.
                std::filesystem::remove(nome.string() + ".skrf");
                file.push_back(nome);
                comando += " '" + nome.string() + "'";
            }
        }
    }

    const int stato = std::system(comando.c_str());
    // WEXITSTATUS has a meaning only after a normal exit, hence the order. 127 is the shell's
    // status for a command it cannot find, 77 the script's own word for a skip; any other non-zero
    // status is a failure.
    if (!WIFEXITED(stato) || (WEXITSTATUS(stato) != 0 && WEXITSTATUS(stato) != Saltato && WEXITSTATUS(stato) != 127)) {
        std::cerr << "scikit-rf could not read the files: " << comando << "\n";
        return 1;
    }
    if (WEXITSTATUS(stato) != 0) {
        std::cerr << "python3 with scikit-rf (Debian's python3-scikit-rf) is not there: skipped\n";
        return Saltato;
    }

    bool tutti = true;
    std::size_t confrontati = 0;
    for (const auto& nome : file) {
        // The inner Leggi loads the file, the outer one parses it with the port count from .s1p or
        // .s2p.
        const auto esito = touchstone::Leggi(Leggi(nome), touchstone::PorteDalNome(nome.filename().string()));
        if (const auto* errore = std::get_if<touchstone::Errore>(&esito)) {
            std::cerr << nome << " refused: " << errore->Frase << "\n";
            tutti = false;
        } else if (!Confronta(nome, std::get<touchstone::Dati>(esito), confrontati)) {
            tutti = false;
        }
    }
    // With every set read this is 24 files and 1500 parameters: 12 files of 25 sets with one each,
    // and 12 with four.
    std::cout << file.size() << " files, " << confrontati << " S-parameters compared with scikit-rf\n";
    return tutti ? 0 : 1;
}
