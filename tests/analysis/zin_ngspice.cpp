// Zin of the matching network as ngspice simulates it, against PuntiRete.
// Usage: zin_ngspice NGSPICE FOLDER. Each network becomes a netlist driven by
// a 1 A AC current source, so the input node's voltage is Zin; ngspice writes
// its real and imaginary parts, which are read back with from_chars.
#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "analysis/rete.h"
#include "matching/calcola_c1c2.h"
#include "uscita_ngspice.h"

namespace {

using uscita_ngspice::Numero;

constexpr double Pi = 3.14159265358979;
constexpr double Tolleranza = 1E-9;

struct Campi {
    const char* nome;
    double Rs, Ri, Xi, Lpar, f, L1, C;
};

// Values in SI; Xi becomes the series part that has it at f.
std::string Netlist(const analisi::Rete& r, const std::filesystem::path& uscita)
{
    const double w = 2 * Pi * (r.f * 1E6);
    const double C = r.C == 0 ? 1E-5 : r.C;
    std::string transistore;
    if (r.Xi > 0) {
        transistore = "LT t 0 " + Numero(r.Xi / w) + "\n";
    } else if (r.Xi < 0) {
        transistore = "CT t 0 " + Numero(-1 / (w * r.Xi)) + "\n";
    } else {
        transistore = "VT t 0 DC 0\n";
    }
    return "* matching network, driven at its input\n"
           "I1 0 in DC 0 AC 1\n"
           "C1 in a1 " + Numero(r.C1 * 1E-12) + "\n"
           "LP1 a1 a " + Numero(r.Lpar * 1E-9) + "\n"
           "C2 a a2 " + Numero(r.C2 * 1E-12) + "\n"
           "LP2 a2 0 " + Numero(r.Lpar * 1E-9) + "\n"
           "L1 a b " + Numero(r.L1 * 1E-9) + "\n"
           "C b 0 " + Numero(C * 1E-12) + "\n"
           "RI b t " + Numero(r.Ri) + "\n" + transistore +
           ".control\n"
           "set numdgt=15\n"
           "set wr_singlescale\n"
           "ac lin 6 450e6 500e6\n"
           "wrdata " + uscita.string() + " vr(in) vi(in)\n"
           "quit 0\n"
           ".endc\n"
           ".end\n";
}

bool Confronta(const std::string& ngspice, const std::filesystem::path& cartella, const Campi& c)
{
    const auto esito = matching::CalcolaC1C2(c.Rs, c.Ri, c.Xi, c.Lpar, c.f, c.L1, c.C);
    if (!esito.Riuscito) {
        std::cerr << c.nome << ": the network does not match\n";
        return false;
    }
    const analisi::Rete rete{.Rs = c.Rs, .Ri = c.Ri, .Xi = c.Xi, .Lpar = c.Lpar, .f = c.f, .L1 = c.L1, .C = c.C,
                             .C1 = esito.C1, .C2 = esito.C2};
    const auto base = cartella / (std::string("zin_") + c.nome);
    const auto netlist = base.string() + ".cir";
    const auto uscita = base.string() + ".txt";
    const auto registro = base.string() + ".log";
    std::filesystem::remove(uscita);
    std::ofstream(netlist) << Netlist(rete, uscita);
    const std::string comando = "'" + ngspice + "' -b '" + netlist + "' > '" + registro + "' 2>&1";
    if (std::system(comando.c_str()) != 0) {
        std::cerr << c.nome << ": ngspice failed, see " << registro << "\n";
        return false;
    }
    // Each row: frequency (Hz), real and imaginary part of V(in).
    const auto righe = uscita_ngspice::LeggiRighe(uscita, 3);
    if (!righe || righe->size() != 6) {
        std::cerr << c.nome << ": cannot read six rows of three numbers from " << uscita << "\n";
        return false;
    }
    bool bene = true;
    for (const auto& riga : *righe) {
        const double hertz = riga[0], parteReale = riga[1], parteImmaginaria = riga[2];
        const double fx = hertz / 1E6;
        const std::complex<double> simulata(parteReale, parteImmaginaria);
        const std::complex<double> calcolata = analisi::PuntiRete(rete, fx).Ingresso;
        const double scarto = std::abs(calcolata - simulata) / std::abs(simulata);
        const bool vicino = scarto <= Tolleranza;
        std::cout << c.nome << " " << Numero(fx) << " MHz: PuntiRete " << Numero(calcolata.real()) << " "
                  << Numero(calcolata.imag()) << ", ngspice " << Numero(simulata.real()) << " "
                  << Numero(simulata.imag()) << ", relative difference " << Numero(scarto)
                  << (vicino ? "" : "  <-- too far") << "\n";
        bene = bene && vicino;
    }
    return bene;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zin_ngspice NGSPICE FOLDER\n";
        return 2;
    }
    const std::filesystem::path cartella = argv[2];
    std::filesystem::create_directories(cartella);
    // The defaults (an inductive transistor, no C), the sizing's L1 and C, a
    // capacitive transistor, and a purely resistive one with ideal trimmers.
    const std::array<Campi, 4> reti{Campi{"defaults", 50, 2.71, 5.9, 6, 470, 4.58, 0},
                                    Campi{"sized", 50, 2.71, 5.9, 6, 470, 4.425862, 23.69761},
                                    Campi{"capacitive", 50, 2.71, -30, 6, 470, 20, 0},
                                    Campi{"resistive", 12.5, 10, 0, 0, 470, 2, 0}};
    bool bene = true;
    for (const Campi& c : reti) {
        bene = Confronta(argv[1], cartella, c) && bene;
    }
    return bene ? 0 : 1;
}
