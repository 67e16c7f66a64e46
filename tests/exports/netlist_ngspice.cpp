// The exported netlists run in ngspice, against the engine's Zin.
// Usage: netlist_ngspice NGSPICE FOLDER; exits 77 (skipped) without ngspice.
// The export has no .control section, by design: this test adds one before
// ".end" that runs the sweep and writes V(sorgente) and V(ingresso), and
// Zin = V(ingresso) * Rs / (V(sorgente) - V(ingresso)).
#include <algorithm>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "analysis/perdite.h"
#include "analysis/rete.h"
#include "exports/netlist.h"
#include "exports/numero.h"
#include "lettura_testo.h"
#include "reti_esempio.h"

namespace {

using esportazione::Numero;

constexpr double Tolleranza = 1E-9;
constexpr int Saltato = 77;

// A file that cannot be opened gives an empty text, which the caller then rejects because it holds
// no numbers.
std::string Leggi(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts the control block just before the closing .end. A netlist that does not end in .end and a
// newline gives an empty text, which Confronta reports as a failure.
std::string ConControllo(std::string netlist, const std::filesystem::path& uscita)
{
    const std::string fine = ".end\n";
    if (!netlist.ends_with(fine)) {
        return "";
    }
    netlist.resize(netlist.size() - fine.size());
    // With wr_singlescale the frequency is written once per row and not before each vector, so a
    // row is the frequency and four voltages. Fifteen digits keep the rounding of the text far
    // below the tolerance.
    return netlist +
           ".control\n"
           "set numdgt=15\n"
           "set wr_singlescale\n"
           "run\n"
           "wrdata " + uscita.string() + " vr(sorgente) vi(sorgente) vr(ingresso) vi(ingresso)\n"
           "quit 0\n"
           ".endc\n" + fine;
}

// Without the losses against the ideal ladder, with them against the lossy one.
bool Confronta(const std::string& ngspice, const std::filesystem::path& cartella, const reti_esempio::Esempio& e,
               const std::optional<analisi::Perdite>& perdite)
{
    if (!e.Risolta) {
        std::cerr << e.Nome << ": the network does not match\n";
        return false;
    }
    // QL1 in the name keeps the files of the loss sets apart, such as those for 60 and 100; two
    // sets with the same QL1 would overwrite each other.
    const std::string nome = std::string(e.Nome) + (perdite ? "_perdite_ql1_" + Numero(perdite->QL1) : "");
    const auto esportata = esportazione::Netlist(e.Rete, e.FMin, e.FMax, perdite);
    if (!esportata.Testo) {
        std::cerr << e.Nome << ": not exported: " << esportata.Errore << "\n";
        return false;
    }
    const auto base = cartella / ("netlist_" + nome);
    const auto esportazione = base.string() + ".cir";
    const auto simulazione = base.string() + "_simulata.cir";
    const auto uscita = base.string() + ".txt";
    const auto registro = base.string() + ".log";
    // Results left by an earlier run must go, or a simulation that wrote nothing would be judged
    // on them.
    std::filesystem::remove(uscita);
    std::ofstream(esportazione) << *esportata.Testo;
    const std::string conControllo = ConControllo(*esportata.Testo, uscita);
    if (conControllo.empty()) {
        std::cerr << nome << ": the netlist does not end in .end\n";
        return false;
    }
    // The temporary stream closes at the end of the statement, so the file is complete before
    // ngspice opens it.
    std::ofstream(simulazione) << conControllo;
    const std::string comando = "'" + ngspice + "' -b '" + simulazione + "' > '" + registro + "' 2>&1";
    if (std::system(comando.c_str()) != 0) {
        std::cerr << nome << ": ngspice failed, see " << registro << "\n";
        return false;
    }
    const auto numeri = LeggiNumeri(Leggi(uscita));
    // Exactly 5005 numbers: the loop below indexes the rows without checking again.
    if (!numeri || numeri->size() != 5 * 1001) {
        std::cerr << nome << ": cannot read 1001 rows of five numbers from " << uscita << "\n";
        return false;
    }
    bool bene = true;
    double peggiore = 0;
    const double passo = (e.FMax - e.FMin) / 1000;
    for (std::size_t i = 0; i < 1001; ++i) {
        const double* riga = numeri->data() + 5 * i;
        // ngspice writes hertz while the engine takes megahertz: 14200000 becomes 14.2.
        const double fx = riga[0] / 1E6;
        const std::complex<double> sorgente(riga[1], riga[2]);
        const std::complex<double> ingresso(riga[3], riga[4]);
        // The current through Rs is also the one entering the network, so Zin is V(ingresso) over
        // that current. With 1 V at the source and 0.5 V at the input, Zin equals Rs.
        const std::complex<double> simulata = ingresso * e.Rete.Rs / (sorgente - ingresso);
        // The engine is evaluated at the frequency ngspice reports, so a rounded frequency does
        // not count as an impedance error; the frequency is checked on its own below.
        const std::complex<double> calcolata =
            perdite ? analisi::IngressoConPerdite(e.Rete, *perdite, fx) : analisi::PuntiRete(e.Rete, fx).Ingresso;
        const double scarto = std::abs(calcolata - simulata) / std::abs(calcolata);
        // The last point is FMax itself, free of the rounding in 1000 steps. From 14 to 15 MHz,
        // point 500 is expected at 14.5.
        const double fAttesa = i == 1000 ? e.FMax : e.FMin + static_cast<double>(i) * passo;
        // Written as "within the limit" so that a NaN, which fails every comparison, counts as too
        // far.
        const bool vicino = scarto <= Tolleranza && std::abs(fx - fAttesa) <= 1E-9 * e.FMax;
        peggiore = std::max(peggiore, scarto);
        if (!vicino) {
            std::cout << nome << " " << Numero(fx) << " MHz: engine " << Numero(calcolata.real()) << " "
                      << Numero(calcolata.imag()) << ", ngspice " << Numero(simulata.real()) << " "
                      << Numero(simulata.imag()) << ", relative difference " << Numero(scarto) << "  <-- too far\n";
        }
        // The loop goes on after a bad point, so the output lists each one and the largest
        // difference covers the whole sweep.
        bene = bene && vicino;
    }
    std::cout << nome << ": 1001 points, largest relative difference " << Numero(peggiore) << "\n";
    return bene;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: netlist_ngspice NGSPICE FOLDER\n";
        return 2;
    }
    if (!std::filesystem::exists(argv[1])) {
        std::cout << "ngspice not found: skipped\n";
        return Saltato;
    }
    const std::filesystem::path cartella = argv[2];
    std::filesystem::create_directories(cartella);
    bool bene = true;
    for (const auto& e : reti_esempio::Esempi()) {
        // The call stands to the left of &&, so the remaining cases still run after one has
        // failed.
        bene = Confronta(argv[1], cartella, e, std::nullopt) && bene;
        // Parts of modest Q, and the window's first ones.
        for (const analisi::Perdite& perdite :
             {analisi::Perdite{.QL1 = 60, .QC = 300, .QTrimmer = 150}, analisi::Perdite{.QL1 = 100, .QC = 500, .QTrimmer = 300}}) {
            bene = Confronta(argv[1], cartella, e, perdite) && bene;
        }
    }
    // A mismatch or a failed run gives 1, apart from 2 for wrong arguments and 77 for a skip.
    return bene ? 0 : 1;
}
