#pragma once

#include <array>
#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Touchstone files of one or two ports: versions 1.0 and 1.1 (no keywords)
// and 2.0. Units: MHz and ohm.
namespace touchstone {

struct Dati {
    int Porte;                                           // 1 or 2
    double Riferimento;                                  // ohm
    std::vector<double> Frequenze;                       // MHz, strictly increasing
    std::vector<std::array<std::complex<double>, 4>> S;  // S11, S12, S21, S22 at each; a 1-port has S11 only, the rest 0
};

struct Errore {
    int Riga;           // 1-based line (0: the whole file)
    std::string Frase;  // an Italian sentence, beginning "riga N: " when it names a line
};

// The S-parameters of a file's text, every value finite; Y and Z of a
// version-1 file come back as S. porteDalNome is what the file's name tells
// (PorteDalNome), 0 when it tells nothing: a version-1 file then shows its
// ports by the values on its first data line. A version-2 file says them itself.
std::variant<Dati, Errore> Leggi(std::string_view testo, int porteDalNome);

// Linear interpolation of each S-parameter's real and imaginary parts in
// frequency (MHz) over data as Leggi gives them; empty outside
// Frequenze.front() … Frequenze.back() (no extrapolation), and where data at
// the edge of the double range would overflow.
std::optional<std::array<std::complex<double>, 4>> SA(const Dati& dati, double f);

// The ports a file's name tells: ".s1p" 1, ".s2p" 2, ".sNp" N (any case);
// 0 for any other name, such as the version-2 ".ts".
int PorteDalNome(std::string_view nomeFile);

}  // namespace touchstone
