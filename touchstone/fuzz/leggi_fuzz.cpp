// Any bytes as a file's text, read as if its name told each port count in
// turn. Besides the sanitizers' own checks, what Leggi promises is checked
// here: a refusal names a line of the text, and data are whole and finite.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "touchstone/touchstone.h"

namespace {

// abort stops the run at the input that broke the promise, and unlike assert it stays in a build
// with NDEBUG.
void Richiedi(bool condizione, const char* cosa)
{
    if (!condizione) {
        std::fputs(cosa, stderr);
        std::fputc('\n', stderr);
        std::abort();
    }
}

bool Finito(std::complex<double> z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

void ControllaErrore(const touchstone::Errore& errore, std::string_view testo)
{
    // The last line needs no newline: a text with one newline has 2 lines, an empty text 1.
    const auto righe = std::count(testo.begin(), testo.end(), '\n') + 1;
    Richiedi(errore.Riga >= 0 && errore.Riga <= righe, "a refusal names a line past the end");
    char cifre[16];
    const std::string prefisso = "riga " + std::string(cifre, std::to_chars(cifre, cifre + sizeof cifre, errore.Riga).ptr) + ": ";
    Richiedi(errore.Riga == 0 ? errore.Frase.rfind("riga ", 0) != 0 : errore.Frase.rfind(prefisso, 0) == 0,
             "a refusal's sentence does not begin with its line");
    Richiedi(errore.Frase.size() > prefisso.size() && errore.Frase.size() < 400, "a refusal's sentence is empty or huge");
}

void ControllaDati(const touchstone::Dati& dati)
{
    Richiedi(dati.Porte == 1 || dati.Porte == 2, "ports neither 1 nor 2");
    Richiedi(std::isfinite(dati.Riferimento) && dati.Riferimento > 0, "reference not positive");
    // Must hold before front and back are called further down, and before S is indexed by the
    // frequencies' index.
    Richiedi(!dati.Frequenze.empty() && dati.Frequenze.size() == dati.S.size(), "data sets missing or uneven");
    for (std::size_t i = 0; i < dati.Frequenze.size(); ++i) {
        Richiedi(std::isfinite(dati.Frequenze[i]) && dati.Frequenze[i] >= 0, "frequency negative or not finite");
        // Strictly, since SA divides by the gap between neighbours.
        Richiedi(i == 0 || dati.Frequenze[i] > dati.Frequenze[i - 1], "frequencies do not increase");
        for (std::size_t k = 0; k < 4; ++k) {
            Richiedi(Finito(dati.S[i][k]), "a parameter is not finite");
            Richiedi(dati.Porte == 2 || k == 0 || dati.S[i][k] == 0.0, "a 1-port with more than S11");
        }
    }
    const double primo = dati.Frequenze.front(), ultimo = dati.Frequenze.back();
    // An empty result differs from a data set, so this also catches a refusal at the edge.
    Richiedi(touchstone::SA(dati, primo) == dati.S.front(), "interpolation misses the first point");
    Richiedi(touchstone::SA(dati, ultimo) == dati.S.back(), "interpolation misses the last point");
    Richiedi(!touchstone::SA(dati, std::nextafter(ultimo, INFINITY)), "interpolation goes past the data");
    Richiedi(!touchstone::SA(dati, std::nextafter(primo, -INFINITY)), "interpolation goes before the data");
    // Halving the difference avoids overflow in a sum of two large frequencies. An empty result is
    // accepted here, as blending finite values may overflow.
    if (const auto mezzo = touchstone::SA(dati, primo + (ultimo - primo) / 2)) {
        for (const auto& s : *mezzo) {
            Richiedi(Finito(s), "an interpolated parameter is not finite");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* byte, std::size_t quanti)
{
    const std::string_view testo(reinterpret_cast<const char*>(byte), quanti);
    // 0 is a name that tells no count, and 3 is more ports than the data can have.
    for (int porteDalNome = 0; porteDalNome <= 3; ++porteDalNome) {
        const auto esito = touchstone::Leggi(testo, porteDalNome);
        if (const auto* errore = std::get_if<touchstone::Errore>(&esito)) {
            ControllaErrore(*errore, testo);
        } else {
            ControllaDati(std::get<touchstone::Dati>(esito));
        }
    }
    return 0;
}
