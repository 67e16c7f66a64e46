// The lossy network driven at a given power, as ngspice simulates it, against
// IngressoConPerdite and BilancioPotenza. Usage: perdite_ngspice NGSPICE
// FOLDER. Each network becomes a netlist with its loss resistances, an AC
// source of EMF 2·√(P·Rs) behind Rs and a 0 V source in every branch, whose
// current ngspice reports; currents, voltages and powers are compared to
// 1E-9 relative at five frequencies around f.
#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "analysis/adattamento_perdite.h"
#include "analysis/bilancio.h"
#include "analysis/perdite.h"
#include "analysis/rete.h"
#include "matching/calcola_c1c2.h"
#include "uscita_ngspice.h"

namespace {

using uscita_ngspice::Numero;
using Z = std::complex<double>;

constexpr double Pi = 3.14159265358979;
constexpr double Tolleranza = 1E-9;

struct Caso {
    const char* nome;
    double Rs, Ri, Xi, Lpar, f, L1, C;
    analisi::Perdite perdite;
    double potenza;        // W available
    bool riadattata;       // with the lossy match's C1', C2' rather than the design's
};

struct Resistenze {
    double L1, C, C1, C2;
};

// From each part's Q at f, in SI, apart from the engine.
Resistenze Resistenza(const analisi::Rete& r, const analisi::Perdite& q)
{
    const double w = 2 * Pi * (r.f * 1E6);
    const double C = r.C == 0 ? 1E-5 : r.C;
    return {w * r.L1 * 1E-9 / q.QL1, 1 / (w * C * 1E-12 * q.QC), 1 / (w * r.C1 * 1E-12 * q.QTrimmer),
            1 / (w * r.C2 * 1E-12 * q.QTrimmer)};
}

// A 0 V source ahead of each part reads its current; Xi becomes the series
// part that has it at f. The columns: V(in), then the currents of C1, C2,
// L1, C and the transistor, then the voltages across L1, C, C1 and C2 alone
// (a trimmer without its Lpar).
std::string Netlist(const analisi::Rete& r, const Resistenze& R, double E, const std::filesystem::path& uscita)
{
    const double w = 2 * Pi * (r.f * 1E6);
    const double C = r.C == 0 ? 1E-5 : r.C;
    std::string transistore;
    if (r.Xi > 0) {
        transistore = "LX t2 0 " + Numero(r.Xi / w) + "\n";
    } else if (r.Xi < 0) {
        transistore = "CX t2 0 " + Numero(-1 / (w * r.Xi)) + "\n";
    } else {
        transistore = "VX t2 0 DC 0\n";
    }
    const double f = r.f * 1E6;
    return "* lossy matching network, driven by its generator\n"
           "VG g 0 DC 0 AC " + Numero(E) + "\n"
           "RS g in " + Numero(r.Rs) + "\n"
           "V1 in n1 DC 0\n"
           "R1 n1 n2 " + Numero(R.C1) + "\n"
           "C1 n2 n3 " + Numero(r.C1 * 1E-12) + "\n"
           "LP1 n3 a " + Numero(r.Lpar * 1E-9) + "\n"
           "V2 a m1 DC 0\n"
           "R2 m1 m2 " + Numero(R.C2) + "\n"
           "C2 m2 m3 " + Numero(r.C2 * 1E-12) + "\n"
           "LP2 m3 0 " + Numero(r.Lpar * 1E-9) + "\n"
           "VL a l1 DC 0\n"
           "RL l1 l2 " + Numero(R.L1) + "\n"
           "L1 l2 b " + Numero(r.L1 * 1E-9) + "\n"
           "VC b c1 DC 0\n"
           "RC c1 c2 " + Numero(R.C) + "\n"
           "C c2 0 " + Numero(C * 1E-12) + "\n"
           "VT b t1 DC 0\n"
           "RI t1 t2 " + Numero(r.Ri) + "\n" + transistore +
           ".control\n"
           "set numdgt=15\n"
           "set wr_singlescale\n"
           "ac lin 5 " + Numero(0.8 * f) + " " + Numero(1.2 * f) + "\n"
           "let ul1 = v(l1) - v(b)\n"
           "let uc1 = v(n1) - v(n3)\n"
           "let uc2 = v(m1) - v(m3)\n"
           "wrdata " + uscita.string() + " v(in) i(v1) i(v2) i(vl) i(vc) i(vt) ul1 v(b) uc1 uc2\n"
           "quit 0\n"
           ".endc\n"
           ".end\n";
}

// The figures of one frequency against the simulation, the worst kept.
struct Riscontro {
    std::string dove;
    double peggiore = 0;
    bool bene = true;

    void operator()(const std::string& cosa, double calcolato, double simulato)
    {
        const double scarto = std::fabs(calcolato - simulato) / std::fabs(simulato);
        if (!(scarto <= Tolleranza)) {
            std::cout << dove << " " << cosa << ": engine " << Numero(calcolato) << ", ngspice " << Numero(simulato)
                      << ", relative difference " << Numero(scarto) << "  <-- too far\n";
            bene = false;
        }
        peggiore = std::fmax(peggiore, scarto);
    }

    // One part's figures against its simulated current and voltage.
    void Parte(const std::string& nome, const analisi::Sollecitazione& s, Z corrente, Z tensione,
               double resistenza)
    {
        (*this)(nome + " current", s.Corrente, std::abs(corrente));
        (*this)(nome + " voltage", s.Tensione, std::abs(tensione));
        (*this)(nome + " peak voltage", s.TensionePicco, std::sqrt(2.0) * std::abs(tensione));
        (*this)(nome + " power", s.Potenza, std::norm(corrente) * resistenza);
    }
};

bool Confronta(const std::string& ngspice, const std::filesystem::path& cartella, const Caso& c)
{
    const auto esito = matching::CalcolaC1C2(c.Rs, c.Ri, c.Xi, c.Lpar, c.f, c.L1, c.C);
    if (!esito.Riuscito) {
        std::cerr << c.nome << ": the network does not match\n";
        return false;
    }
    analisi::Rete rete{c.Rs, c.Ri, c.Xi, c.Lpar, c.f, c.L1, c.C, esito.C1, esito.C2};
    if (c.riadattata) {
        const auto adattamento = analisi::AdattamentoConPerdite(rete, c.perdite);
        if (!adattamento.C1 || !adattamento.C2) {
            std::cerr << c.nome << ": no lossy match\n";
            return false;
        }
        rete.C1 = *adattamento.C1;
        rete.C2 = *adattamento.C2;
    }
    const Resistenze R = Resistenza(rete, c.perdite);
    const auto base = cartella / (std::string("perdite_") + c.nome);
    const auto netlist = base.string() + ".cir";
    const auto uscita = base.string() + ".txt";
    const auto registro = base.string() + ".log";
    std::filesystem::remove(uscita);
    std::ofstream(netlist) << Netlist(rete, R, 2 * std::sqrt(c.potenza * c.Rs), uscita);
    const std::string comando = "'" + ngspice + "' -b '" + netlist + "' > '" + registro + "' 2>&1";
    if (std::system(comando.c_str()) != 0) {
        std::cerr << c.nome << ": ngspice failed, see " << registro << "\n";
        return false;
    }
    constexpr std::size_t Colonne = 1 + 2 * 10;
    const auto righe = uscita_ngspice::LeggiRighe(uscita, Colonne);
    if (!righe || righe->size() != 5) {
        std::cerr << c.nome << ": cannot read five rows of " << Colonne << " numbers from " << uscita << "\n";
        return false;
    }
    bool bene = true;
    for (const auto& riga : *righe) {
        const double fx = riga[0] / 1E6;
        std::array<Z, 10> v;
        for (std::size_t i = 0; i < v.size(); ++i) {
            v[i] = Z(riga[1 + 2 * i], riga[2 + 2 * i]);
        }
        const auto& [vIn, iC1, iC2, iL1, iC, iT, uL1, uC, uC1, uC2] = v;
        Riscontro riscontro{.dove = std::string(c.nome) + " " + Numero(fx) + " MHz"};

        const Z zin = analisi::IngressoConPerdite(rete, c.perdite, fx);
        const Z zinSimulata = vIn / iC1;
        const double scartoZin = std::abs(zin - zinSimulata) / std::abs(zinSimulata);
        std::cout << riscontro.dove << ": Zin " << Numero(zin.real()) << " " << Numero(zin.imag()) << ", ngspice "
                  << Numero(zinSimulata.real()) << " " << Numero(zinSimulata.imag()) << ", relative difference "
                  << Numero(scartoZin) << (scartoZin <= Tolleranza ? "" : "  <-- too far") << "\n";

        const auto b = analisi::BilancioPotenza(rete, c.perdite, fx, c.potenza);
        const double transistore = std::norm(iT) * c.Ri;
        const double assorbita = (vIn * std::conj(iC1)).real();
        riscontro("transistor power", b.PotenzaTransistor, transistore);
        riscontro("power through (insertion loss)", c.potenza * std::pow(10, -b.PerditaInserzione / 10),
                  transistore);
        riscontro("power taken (mismatch loss)", c.potenza * std::pow(10, -b.PerditaDisadattamento / 10),
                  assorbita);
        riscontro("share kept (dissipative loss)", std::pow(10, -b.PerditaDissipativa / 10),
                  transistore / assorbita);
        riscontro.Parte("L1", b.L1, iL1, uL1, R.L1);
        riscontro.Parte("C", b.C, iC, uC, R.C);
        riscontro.Parte("C1", b.C1, iC1, uC1, R.C1);
        riscontro.Parte("C2", b.C2, iC2, uC2, R.C2);
        std::cout << riscontro.dove << ": currents, voltages and powers, largest relative difference "
                  << Numero(riscontro.peggiore) << "\n";
        bene = bene && scartoZin <= Tolleranza && riscontro.bene;
    }
    return bene;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: perdite_ngspice NGSPICE FOLDER\n";
        return 2;
    }
    const std::filesystem::path cartella = argv[2];
    std::filesystem::create_directories(cartella);
    // The defaults re-solved and as designed, the sizing's L1 and C, a
    // capacitive transistor, and a purely resistive one with ideal trimmers.
    const std::vector<Caso> casi{
        {"defaults", 50, 2.71, 5.9, 6, 470, 4.58, 0, {100, 500, 300}, 1, true},
        {"defaults_as_designed", 50, 2.71, 5.9, 6, 470, 4.58, 0, {100, 500, 300}, 10, false},
        {"sized", 50, 2.71, 5.9, 6, 470, 4.425862, 23.69761, {50, 200, 150}, 2.5, true},
        {"capacitive", 50, 2.71, -30, 6, 470, 20, 0, {150, 1000, 500}, 0.5, true},
        {"resistive", 12.5, 10, 0, 0, 470, 2, 0, {30, 80, 60}, 5, true},
    };
    bool bene = true;
    for (const Caso& c : casi) {
        bene = Confronta(argv[1], cartella, c) && bene;
    }
    return bene ? 0 : 1;
}
