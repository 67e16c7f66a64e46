// The exported .s1p files read by scikit-rf, against the engine's Zin.
// Usage: touchstone_skrf PYTHON SCRIPT FOLDER; exits 77 (skipped) without
// python3 or scikit-rf. The script writes what scikit-rf makes of each file:
// its reference impedance z0, then frequency, Re S11 and Im S11 per point;
// Zin = z0 (1 + S11) / (1 - S11).
#include <algorithm>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include <sys/wait.h>

#include "analysis/perdite.h"
#include "analysis/rete.h"
#include "exports/numero.h"
#include "exports/touchstone.h"
#include "lettura_testo.h"
#include "reti_esempio.h"

namespace {

using esportazione::Numero;

constexpr double Tolleranza = 1E-9;
constexpr int Saltato = 77;

// A file that cannot be opened gives an empty string, which for the script's output then fails the
// count of numbers in Confronta.
std::string Leggi(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 0 when it agrees, 1 when not, Saltato when the tools are missing.
// Without the losses the ideal .s1p against the ideal ladder, with them the
// lossy one against the lossy ladder.
int Confronta(const std::string& python, const std::string& script, const std::filesystem::path& cartella,
              const reti_esempio::Esempio& e, const std::optional<analisi::Perdite>& perdite)
{
    if (!e.Risolta) {
        std::cerr << e.Nome << ": the network does not match\n";
        return 1;
    }
    // The lossy run gets its own files, such as "defaults_perdite_ql1_60" beside "defaults", so
    // neither run overwrites the other's.
    const std::string nome = std::string(e.Nome) + (perdite ? "_perdite_ql1_" + Numero(perdite->QL1) : "");
    const auto esportato = perdite ? esportazione::TouchstonePerdite(e.Rete, *perdite, e.FMin, e.FMax)
                                   : esportazione::Touchstone(e.Rete, e.FMin, e.FMax);
    if (!esportato.Testo) {
        std::cerr << e.Nome << ": not exported: " << esportato.Errore << "\n";
        return 1;
    }
    const auto base = cartella / ("touchstone_" + nome);
    const auto file = base.string() + ".s1p";
    const auto uscita = base.string() + ".txt";
    const auto registro = base.string() + ".log";
    // Output left by an earlier run must go, or a script that wrote nothing would be judged on old
    // numbers.
    std::filesystem::remove(uscita);
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the script starts.
    std::ofstream(file) << *esportato.Testo;
    const std::string comando =
        "'" + python + "' '" + script + "' '" + file + "' '" + uscita + "' > '" + registro + "' 2>&1";
    const int esito = std::system(comando.c_str());
    // The exit status means something only after a normal exit, hence WIFEXITED first. The script
    // skips with the same code, and its output went to the log, so the log is printed to pass the
    // reason on.
    if (WIFEXITED(esito) && WEXITSTATUS(esito) == Saltato) {
        std::cout << Leggi(registro);
        return Saltato;
    }
    if (esito != 0) {
        std::cerr << nome << ": scikit-rf failed, see " << registro << "\n";
        return 1;
    }
    const auto numeri = LeggiNumeri(Leggi(uscita));
    // Two numbers for z0, real and imaginary, then 1001 rows of three: 3005 in all.
    if (!numeri || numeri->size() != 2 + 3 * 1001) {
        std::cerr << nome << ": cannot read the reference and 1001 rows of three numbers from " << uscita << "\n";
        return 1;
    }
    // The reference scikit-rf found must be Rs itself, as the option line says.
    bool bene = (*numeri)[0] == e.Rete.Rs && (*numeri)[1] == 0;
    // A wrong reference fails the run but does not end it, so the points are still compared and
    // printed.
    if (!bene) {
        std::cout << nome << ": reference " << Numero((*numeri)[0]) << " " << Numero((*numeri)[1]) << ", not Rs\n";
    }
    double peggiore = 0;
    // 1001 points make 1000 steps: 352.5 to 587.5 MHz goes by 0.235 MHz.
    const double passo = (e.FMax - e.FMin) / 1000;
    for (std::size_t i = 0; i < 1001; ++i) {
        const double* riga = numeri->data() + 2 + 3 * i;
        // scikit-rf gives hertz, the engine takes megahertz.
        const double fx = riga[0] / 1E6;
        const std::complex<double> s11(riga[1], riga[2]);
        const std::complex<double> letta = e.Rete.Rs * (1.0 + s11) / (1.0 - s11);
        // The last point is FMax itself, since the sum of steps may round to a neighbouring
        // double.
        const double fAttesa = i == 1000 ? e.FMax : e.FMin + static_cast<double>(i) * passo;
        const std::complex<double> calcolata = perdite ? analisi::IngressoConPerdite(e.Rete, *perdite, fAttesa)
                                                       : analisi::PuntiRete(e.Rete, fAttesa).Ingresso;
        const double scarto = std::abs(calcolata - letta) / std::abs(calcolata);
        // Written as "within the limit", so a NaN difference counts as too far. The frequency gets
        // a small margin for the conversion to hertz and back: up to 587.5 MHz it is 5.875E-10
        // MHz.
        const bool vicino = scarto <= Tolleranza && std::abs(fx - fAttesa) <= 1E-12 * e.FMax;
        peggiore = std::max(peggiore, scarto);
        if (!vicino) {
            std::cout << nome << " " << Numero(fx) << " MHz: engine " << Numero(calcolata.real()) << " "
                      << Numero(calcolata.imag()) << ", scikit-rf " << Numero(letta.real()) << " "
                      << Numero(letta.imag()) << ", relative difference " << Numero(scarto) << "  <-- too far\n";
        }
        bene = bene && vicino;
    }
    std::cout << nome << ": 1001 points, largest relative difference " << Numero(peggiore) << "\n";
    return bene ? 0 : 1;
}

}  // namespace

// Exits with 0 when all the runs agree, 1 when one does not, 2 on wrong usage and 77 when skipped.
int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: touchstone_skrf PYTHON SCRIPT FOLDER\n";
        return 2;
    }
    // PYTHON must be a path to the interpreter: exists does not search PATH for a bare command
    // name.
    if (!std::filesystem::exists(argv[1])) {
        std::cout << "python3 not found: skipped\n";
        return Saltato;
    }
    const std::filesystem::path cartella = argv[3];
    std::filesystem::create_directories(cartella);
    int peggiore = 0;
    for (const auto& e : reti_esempio::Esempi()) {
        for (const auto& perdite :
             {std::optional<analisi::Perdite>(), std::optional(analisi::Perdite{.QL1 = 60, .QC = 300, .QTrimmer = 150})}) {
            const int esito = Confronta(argv[1], argv[2], cartella, e, perdite);
            // Returned at once, before the max below, where 77 would outrank both 0 and 1.
            if (esito == Saltato) {
                return Saltato;
            }
            // A failed run does not stop the others, so one launch reports on every example, ideal
            // and lossy.
            peggiore = std::max(peggiore, esito);
        }
    }
    return peggiore;
}
