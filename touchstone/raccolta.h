#pragma once

#include <array>
#include <complex>
#include <cstddef>

#include "touchstone/opzioni.h"
#include "touchstone/righe.h"
#include "touchstone/touchstone.h"
#include "touchstone/valori.h"

// The data sets of a file gathered line by line: a frequency and its
// parameters, on one line or wrapped over several, each set beginning on a
// line of its own. Noise data are checked for shape and left out.
namespace touchstone {

// More data sets than a file may hold, so that no file can take all memory.
inline constexpr std::size_t MassimoFrequenze = 1'000'000;
[[noreturn]] void TroppeFrequenze(int riga);

// How the file lists a two-port's four parameters.
enum class Ordine { N11N21N12N22, N11N12N21N22 };

class Raccolta {
public:
    // rumoreDopoCalo: a version-1 two-port, whose noise section begins at
    // the first frequency not above the one before.
    Raccolta(int porte, const Opzioni& opzioni, Ordine ordine, bool rumoreDopoCalo);

    void Rete(const Riga& riga);    // a line of network data
    void Rumore(const Riga& riga);  // a line of noise data, five numbers
    bool TraInsiemi() const { return letti_ == 0; }
    void Chiudi() const;  // refuses a data set left short
    std::size_t Frequenze() const { return dati_.Frequenze.size(); }
    std::size_t Rumori() const { return rumori_; }
    Dati Risultato(double riferimento) &&;

private:
    bool IniziaInsieme(const Riga& riga);  // false: the line went to the noise section
    void Completa();
    std::size_t Attesi() const { return 1 + 2 * static_cast<std::size_t>(porte_ * porte_); }

    int porte_;
    Opzioni opzioni_;
    Ordine ordine_;
    bool rumoreDopoCalo_;
    bool nelRumore_ = false;
    std::size_t letti_ = 0;  // numbers of the set so far, its frequency included
    int rigaInsieme_ = 0;
    double frequenza_ = 0;       // MHz
    double primoDellaCoppia_ = 0;
    std::array<std::complex<double>, 4> coppie_{};  // in the file's order
    std::size_t rumori_ = 0;
    Dati dati_{};
};

}  // namespace touchstone
