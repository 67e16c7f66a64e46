// An analysis kept up through edits must be, bit for bit, the one worked out
// afresh for the same inputs, whatever the order of the edits.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "analysis/analisi_progetto.h"
#include "matching/calcola_c1c2.h"
#include "touchstone/touchstone.h"
#include "progetto.h"

namespace {

using analisi::AnalisiProgetto;
using analisi::Impedenza;
using analisi::Impostazioni;
using analisi::Rete;

const double NaN = std::numeric_limits<double>::quiet_NaN();

// Equal as stored: a NaN equals a NaN of the same bits, 0 and −0 differ.
bool Uguali(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool Uguali(int a, int b) { return a == b; }
bool Uguali(bool a, bool b) { return a == b; }
bool Uguali(Impedenza a, Impedenza b) { return Uguali(a.real(), b.real()) && Uguali(a.imag(), b.imag()); }
// Two absent values are equal, and one present against one absent is not; the values are read only
// when both are there.
bool Uguali(const std::optional<double>& a, const std::optional<double>& b)
{
    return a.has_value() == b.has_value() && (!a || Uguali(*a, *b));
}

// Compares the two halves of each pair and stops at the first that differ. An overload of Uguali
// for a field's type must stand above this template: lookup from inside it sees only what is
// declared before it, and the search by argument type looks in the type's own namespace, not in
// this unnamed one.
template <typename... Campi>
bool Tutti(const Campi&... coppie)
{
    return (... && Uguali(coppie.first, coppie.second));
}

// Both sides are unpacked in the same order, so each pair holds the same member of the two
// designs, even if the struct's members change places.
bool Uguali(const Rete& a, const Rete& b)
{
    const auto& [Rs, Ri, Xi, Lpar, f, L1, C, C1, C2] = a;
    const auto& [Rs_, Ri_, Xi_, Lpar_, f_, L1_, C_, C1_, C2_] = b;
    return Tutti(std::pair{Rs, Rs_}, std::pair{Ri, Ri_}, std::pair{Xi, Xi_}, std::pair{Lpar, Lpar_}, std::pair{f, f_},
                 std::pair{L1, L1_}, std::pair{C, C_}, std::pair{C1, C1_}, std::pair{C2, C2_});
}

bool Uguali(const Impostazioni& a, const Impostazioni& b)
{
    const auto& [fMin, fMax, vswr, dispersione, tolleranza] = a;
    const auto& [fMin_, fMax_, vswr_, dispersione_, tolleranza_] = b;
    return Tutti(std::pair{fMin, fMin_}, std::pair{fMax, fMax_}, std::pair{vswr, vswr_},
                 std::pair{dispersione, dispersione_}, std::pair{tolleranza, tolleranza_});
}

bool Uguali(const analisi::PuntoFrequenza& a, const analisi::PuntoFrequenza& b)
{
    const auto& [F, Zin, Gamma, perdita, vswr] = a;
    const auto& [F_, Zin_, Gamma_, perdita_, vswr_] = b;
    return Tutti(std::pair{F, F_}, std::pair{Zin, Zin_}, std::pair{Gamma, Gamma_}, std::pair{perdita, perdita_},
                 std::pair{vswr, vswr_});
}

// The sizes are compared first, so that b is not read past its end. The elements' own Uguali must
// be declared above, as for Tutti.
template <typename Punti>
bool UgualiPunti(const Punti& a, const Punti& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Uguali(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

bool Uguali(const analisi::Stadi& a, const analisi::Stadi& b)
{
    const auto& [transistore, conC, conL1, conC2, ingresso] = a;
    const auto& [transistore_, conC_, conL1_, conC2_, ingresso_] = b;
    return Tutti(std::pair{transistore, transistore_}, std::pair{conC, conC_}, std::pair{conL1, conL1_},
                 std::pair{conC2, conC2_}, std::pair{ingresso, ingresso_});
}

bool Uguali(const analisi::Banda& a, const analisi::Banda& b)
{
    const auto& [inferiore, superiore, inferioreOltre, superioreOltre] = a;
    const auto& [inferiore_, superiore_, inferioreOltre_, superioreOltre_] = b;
    return Tutti(std::pair{inferiore, inferiore_}, std::pair{superiore, superiore_},
                 std::pair{inferioreOltre, inferioreOltre_}, std::pair{superioreOltre, superioreOltre_});
}

// The same file is the same data, never an equal copy.
bool Uguali(const std::optional<analisi::TransistorDaFile>& a, const std::optional<analisi::TransistorDaFile>& b)
{
    return a.has_value() == b.has_value() && (!a || (a->Dati == b->Dati && a->Scelta == b->Scelta));
}

bool Uguali(const analisi::Trimmer& a, const analisi::Trimmer& b)
{
    const auto& [autorisonanza, equivalente] = a;
    const auto& [autorisonanza_, equivalente_] = b;
    return Tutti(std::pair{autorisonanza, autorisonanza_}, std::pair{equivalente, equivalente_});
}

bool Uguali(const analisi::Dispersione& a, const analisi::Dispersione& b)
{
    const auto& [c1Min, c1Max, c2Min, c2Max, senza, peggiore] = a;
    const auto& [c1Min_, c1Max_, c2Min_, c2Max_, senza_, peggiore_] = b;
    return Tutti(std::pair{c1Min, c1Min_}, std::pair{c1Max, c1Max_}, std::pair{c2Min, c2Min_}, std::pair{c2Max, c2Max_},
                 std::pair{senza, senza_}, std::pair{peggiore, peggiore_});
}

bool Uguali(const matching::EsitoCalcolo& a, const matching::EsitoCalcolo& b)
{
    const auto& [riuscito, fuoriScala, C1, C2, Rin, Xin] = a;
    const auto& [riuscito_, fuoriScala_, C1_, C2_, Rin_, Xin_] = b;
    return Tutti(std::pair{riuscito, riuscito_}, std::pair{fuoriScala, fuoriScala_}, std::pair{C1, C1_},
                 std::pair{C2, C2_}, std::pair{Rin, Rin_}, std::pair{Xin, Xin_});
}

// Field by field; bound by name, so a field added to the analysis does not
// compile here until it is compared too.
void ControllaUguali(const AnalisiProgetto& attesa, const AnalisiProgetto& data, const std::string& dove)
{
    // Only attesa is unpacked, by position, while data is read by name. The names here must
    // therefore follow the order of the struct's members: with trimmerC1 and trimmerC2 exchanged,
    // each would be compared with the other and the wrong field reported.
    const auto& [progetto, scelte, file, spazzata, stadi, banda, bordi, trimmerC1, trimmerC2, dispersione, l1, c,
                 adattamento] = attesa;
    EXPECT_TRUE(Uguali(progetto, data.Progetto)) << dove << ": Progetto";
    EXPECT_TRUE(Uguali(scelte, data.Scelte)) << dove << ": Scelte";
    EXPECT_TRUE(Uguali(file, data.File)) << dove << ": File";
    EXPECT_TRUE(UgualiPunti(spazzata, data.Spazzata)) << dove << ": Spazzata";
    EXPECT_TRUE(Uguali(stadi, data.StadiF)) << dove << ": StadiF";
    EXPECT_TRUE(Uguali(banda, data.EsitoBanda)) << dove << ": EsitoBanda";
    EXPECT_TRUE(UgualiPunti(bordi, data.BordiBanda)) << dove << ": BordiBanda";
    EXPECT_TRUE(Uguali(trimmerC1, data.TrimmerC1)) << dove << ": TrimmerC1";
    EXPECT_TRUE(Uguali(trimmerC2, data.TrimmerC2)) << dove << ": TrimmerC2";
    EXPECT_TRUE(Uguali(dispersione, data.EsitoDispersione)) << dove << ": EsitoDispersione";
    EXPECT_TRUE(Uguali(l1, data.L1Normalizzata)) << dove << ": L1Normalizzata";
    EXPECT_TRUE(Uguali(c, data.CNormalizzata)) << dove << ": CNormalizzata";
    EXPECT_TRUE(Uguali(adattamento, data.AdattamentoNormalizzato)) << dove << ": AdattamentoNormalizzato";
}

// The window's defaults for the defaults' design.
const Impostazioni Predefinite{
    .FMin = 352.5, .FMax = 587.5, .VswrLimite = 2, .DispersioneTransistor = 20, .TolleranzaLC = 5};

// A design field changed, and the match solved again as "Calcola C1 e C2" does.
Rete Risolvi(Rete r)
{
    // Called without a look at whether a match was found: the C1 and C2 go as they are to both
    // analyses, which is all a comparison needs.
    const auto esito = matching::CalcolaC1C2(r.Rs, r.Ri, r.Xi, r.Lpar, r.f, r.L1, r.C);
    r.C1 = esito.C1;
    r.C2 = esito.C2;
    return r;
}

// A transistor's data over part of the sweep only, so that its curves stop
// and a band side can run beyond them.
std::shared_ptr<const touchstone::Dati> Dati(double fuoriDi)
{
    // Data at 420, 470 and 540 MHz against a default sweep from 352.5 to 587.5: both ends of the
    // sweep lie outside it. With f max at 520 only the lower end does.
    const auto letti = touchstone::Leggi("# MHz S MA R 50\n"
                                         "420 0.93 168 2.1 79 0.040 22 0.62 -152\n"
                                         "470 0.92 166 1.9 76 0.042 21 0.60 -154\n"
                                         "540 0.91 163 1.7 72 0.045 19 0.58 -157\n",
                                         2);
    // A copy, since letti is const and S is changed below. Were the text refused, get would throw
    // while the globals are being built, before a test has run.
    auto dati = std::get<touchstone::Dati>(letti);
    dati.S[1][0] *= fuoriDi;
    return std::make_shared<const touchstone::Dati>(std::move(dati));
}

// Built once, so that loading file A a second time gives the same pointer, which counts as the
// same file.
const auto FileA = Dati(1);
const auto FileB = Dati(1.01);

struct Stato {
    Rete rete = progetto::Predefinita();
    Impostazioni scelte = Predefinite;
    std::optional<analisi::TransistorDaFile> file;
};

// One edit of one input, as either window makes it.
struct Modifica {
    const char* nome;
    // A plain function pointer, so the lambdas below can capture nothing; the files and constants
    // they use are globals.
    void (*applica)(Stato&);
};

const Modifica Vswr25{"VSWR 2.5", [](Stato& s) { s.scelte.VswrLimite = 2.5; }};
const Modifica Vswr2{"VSWR 2", [](Stato& s) { s.scelte.VswrLimite = 2; }};
const Modifica VswrNaN{"VSWR NaN", [](Stato& s) { s.scelte.VswrLimite = NaN; }};
const Modifica Dispersione30{"spread 30", [](Stato& s) { s.scelte.DispersioneTransistor = 30; }};
const Modifica Dispersione0{"spread 0", [](Stato& s) { s.scelte.DispersioneTransistor = 0; }};
const Modifica Tolleranza10{"tolerance 10", [](Stato& s) { s.scelte.TolleranzaLC = 10; }};
const Modifica FMin400{"f min 400", [](Stato& s) { s.scelte.FMin = 400; }};
const Modifica FMax520{"f max 520", [](Stato& s) { s.scelte.FMax = 520; }};
const Modifica FMaxNaN{"f max NaN", [](Stato& s) { s.scelte.FMax = NaN; }};
// Only the design moves: FMin and FMax are settings and stay where they were, so the new f need
// not be the middle of the sweep.
const Modifica F480{"f 480", [](Stato& s) {
                        s.rete.f = 480;
                        s.rete = Risolvi(s.rete);
                    }};
const Modifica L1a47{"L1 4.7", [](Stato& s) {
                         s.rete.L1 = 4.7;
                         s.rete = Risolvi(s.rete);
                     }};
// −0 == 0 is true, so where C was 0 only a comparison of bits notices this edit.
const Modifica CMenoZero{"C -0", [](Stato& s) {
                             s.rete.C = -0.0;
                             s.rete = Risolvi(s.rete);
                         }};
const Modifica Rs75{"Rs 75", [](Stato& s) {
                        s.rete.Rs = 75;
                        s.rete = Risolvi(s.rete);
                    }};
const Modifica Xi8{"Xi 8", [](Stato& s) {
                       s.rete.Xi = 8;
                       s.rete = Risolvi(s.rete);
                   }};
const Modifica Lpar3{"Lpar 3", [](Stato& s) {
                         s.rete.Lpar = 3;
                         s.rete = Risolvi(s.rete);
                     }};
// No window makes it, but a design is all of its fields: the last bit of C2 alone.
const Modifica C2Ritoccato{
    "C2 one ulp up", [](Stato& s) { s.rete.C2 = std::nextafter(s.rete.C2, std::numeric_limits<double>::infinity()); }};
const Modifica RiNaN{"Ri NaN", [](Stato& s) { s.rete.Ri = NaN; }};
// The same design matched again: the same bits.
const Modifica Ricalcola{"recalculate", [](Stato& s) { s.rete = Risolvi(s.rete); }};
const Modifica Predefinito{"defaults", [](Stato& s) { s = Stato{}; }};
// Loading also sets the choice back: after Simultaneo, CaricaB gives UscitaChiusaSuR again.
const Modifica CaricaA{"file A", [](Stato& s) { s.file = {FileA, analisi::SceltaZi::UscitaChiusaSuR}; }};
const Modifica CaricaB{"file B", [](Stato& s) { s.file = {FileB, analisi::SceltaZi::UscitaChiusaSuR}; }};
// Without a file there is nothing to choose for, and the edit leaves the state as it was. Each
// sequence that uses it loads a file first, so there it takes effect.
const Modifica Simultaneo{"simultaneous match", [](Stato& s) {
                              if (s.file) {
                                  s.file->Scelta = analisi::SceltaZi::AdattamentoSimultaneo;
                              }
                          }};
const Modifica Scollega{"no file", [](Stato& s) { s.file.reset(); }};

struct Sequenza {
    const char* nome;
    std::vector<Modifica> passi;
};

// GoogleTest finds this by argument type and prints the name in its messages instead of the bytes
// of the struct.
void PrintTo(const Sequenza& s, std::ostream* uscita) { *uscita << s.nome; }

// Every input edited, then the same edits in other orders, back and forth,
// and through NaN and −0, which must never pass for an unchanged input.
const std::vector<Modifica> Tutte{Vswr25,    Dispersione30, CaricaA,    FMin400,   Rs75,     Tolleranza10, F480,
                                  FMax520,   Simultaneo,    Xi8,        L1a47,     CaricaB,  Ricalcola,    Lpar3,
                                  Scollega,  Dispersione0,  C2Ritoccato, CMenoZero, VswrNaN, FMaxNaN,      RiNaN,
                                  Predefinito};

// Backwards, Predefinito comes first and RiNaN second, and no later edit sets Ri: every step from
// there on runs on a design with a NaN in it.
std::vector<Modifica> AlContrario(std::vector<Modifica> m) { return {m.rbegin(), m.rend()}; }

// Takes the even places, then the odd ones: a, b, c, d, e becomes a, c, e, b, d. Each edit is
// still made once, but after a different one.
std::vector<Modifica> Alternate(const std::vector<Modifica>& m)
{
    std::vector<Modifica> pari, dispari;
    for (std::size_t i = 0; i < m.size(); ++i) {
        (i % 2 == 0 ? pari : dispari).push_back(m[i]);
    }
    pari.insert(pari.end(), dispari.begin(), dispari.end());
    return pari;
}

// The initialisers copy Tutte, and the globals of one source file are built in the order they are
// written, so this array must stay below it. The names become parts of the test names: letters and
// digits only, no two alike. In LimitBackAndForth the limit starts at 2 and goes to 2.5, 2, 2.5, 2
// and 2 again: the last step changes nothing.
const Sequenza Sequenze[] = {
    {"EveryInputInTurn", Tutte},
    {"EveryInputBackwards", AlContrario(Tutte)},
    {"EveryOtherInputFirst", Alternate(Tutte)},
    {"LimitBackAndForth", {Vswr25, Vswr2, Vswr25, Vswr2, Vswr2}},
    {"NaNTwiceThenAValue", {VswrNaN, VswrNaN, Vswr2, FMaxNaN, FMaxNaN, FMax520, RiNaN, RiNaN, Predefinito}},
    {"ZeroThenMinusZero", {CMenoZero, Ricalcola, Predefinito, CMenoZero}},
    {"DesignBetweenSettings", {FMin400, F480, FMin400, Vswr25, L1a47, Vswr25, Dispersione30, Ricalcola, Predefinito}},
    {"SettingsBetweenDesigns", {F480, Vswr25, Predefinito, Dispersione30, F480, Tolleranza10, L1a47, FMax520}},
    {"FileBetweenSettings", {CaricaA, Vswr25, CaricaB, FMin400, Simultaneo, Vswr2, Scollega, Vswr25, CaricaA}},
};

class AggiornaAnalisi : public testing::TestWithParam<Sequenza> {};

// One analysis is carried through the whole sequence, so each update starts from the result of the
// ones before, and a stale part kept at an early step can still show later. At every step the same
// inputs are analysed afresh for comparison.
TEST_P(AggiornaAnalisi, EveryStepEqualsTheAnalysisWorkedOutAfresh)
{
    Stato stato;
    // The variable has the name of the namespace, but a name before :: is looked up among
    // namespaces and types only, so analisi:: still means the namespace. With nullptr there is no
    // earlier analysis to keep anything from.
    auto analisi = analisi::AggiornaAnalisi(nullptr, stato.rete, stato.scelte, stato.file);
    ControllaUguali(analisi::AnalizzaProgetto(stato.rete, stato.scelte, stato.file), *analisi, "start");
    std::string dove;
    for (const Modifica& m : GetParam().passi) {
        m.applica(stato);
        // Grows into the path so far, such as "VSWR 2.5, spread 30", so that a failure tells which
        // edits led to it.
        dove += std::string(dove.empty() ? "" : ", ") + m.nome;
        analisi = analisi::AggiornaAnalisi(analisi, stato.rete, stato.scelte, stato.file);
        ControllaUguali(analisi::AnalizzaProgetto(stato.rete, stato.scelte, stato.file), *analisi, dove);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequenze, AggiornaAnalisi, testing::ValuesIn(Sequenze),
                         [](const testing::TestParamInfo<Sequenza>& info) { return std::string(info.param.nome); });

// What is kept is shared: the 1001 points are not copied for a new limit.
TEST(AggiornaAnalisiCondivide, KeepsTheSweepForANewLimitOrSpreadAndNothingForANewDesign)
{
    Stato stato;
    const auto prima = analisi::AggiornaAnalisi(nullptr, stato.rete, stato.scelte);
    EXPECT_EQ(analisi::AggiornaAnalisi(prima, stato.rete, stato.scelte), prima);

    // From here the edits pile up in stato, and each update starts from an analysis that differs
    // from the new inputs by one edit at most, so each check is about that edit alone.
    Vswr25.applica(stato);
    const auto limite = analisi::AggiornaAnalisi(prima, stato.rete, stato.scelte);
    EXPECT_NE(limite, prima);
    EXPECT_TRUE(limite->Spazzata.Stessa(prima->Spazzata));
    // Equal points worked out again are not the same ones.
    EXPECT_FALSE(analisi::AnalizzaProgetto(stato.rete, stato.scelte).Spazzata.Stessa(limite->Spazzata));

    Dispersione30.applica(stato);
    const auto dispersione = analisi::AggiornaAnalisi(limite, stato.rete, stato.scelte);
    EXPECT_TRUE(dispersione->Spazzata.Stessa(limite->Spazzata));

    FMin400.applica(stato);
    const auto estremo = analisi::AggiornaAnalisi(dispersione, stato.rete, stato.scelte);
    EXPECT_FALSE(estremo->Spazzata.Stessa(dispersione->Spazzata));

    Ricalcola.applica(stato);
    // Solving again from the same fields must give the same C1 and C2 to the last bit; then no
    // input has changed and the pointer stays.
    EXPECT_EQ(analisi::AggiornaAnalisi(estremo, stato.rete, stato.scelte), estremo);

    CMenoZero.applica(stato);
    const auto menoZero = analisi::AggiornaAnalisi(estremo, stato.rete, stato.scelte);
    // Were C compared by value, −0 would pass for 0 and the old points would be kept.
    EXPECT_FALSE(menoZero->Spazzata.Stessa(estremo->Spazzata));

    VswrNaN.applica(stato);
    const auto senzaLimite = analisi::AggiornaAnalisi(menoZero, stato.rete, stato.scelte);
    // The inputs are the same as for senzaLimite, yet the pointer must differ: a NaN input never
    // counts as unchanged, in contrast with the first check of this test.
    EXPECT_NE(analisi::AggiornaAnalisi(senzaLimite, stato.rete, stato.scelte), senzaLimite);
}

}  // namespace
