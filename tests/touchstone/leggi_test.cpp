/*
 * Feeds whole Touchstone texts to touchstone::Leggi and compares the result with figures known
 * beforehand. Each row of the table at the end is one CasoBuono: a text, the port count its file
 * name would give, and the data expected from it. One parameterised test runs over the rows; it
 * stops at a refusal or at a wrong number of sets, and otherwise checks every parameter of every
 * set. Whatever unit, number format or order the text uses, the expected data is in MHz, as real
 * and imaginary parts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "touchstone/touchstone.h"

namespace {

using Complesso = std::complex<double>;
using Matrice = std::array<Complesso, 4>;  // S11, S12, S21, S22

// A one-port set still has four places, and the test compares all four, so the three unused ones
// must come back as zero.
Matrice Una(Complesso s11) { return {s11, 0, 0, 0}; }
// Arguments go in storage order, S12 before S21. A version-1 text has S21 first, so its set "1 0 2
// 0 3 0 4 0" is expected as Due(1, 3, 2, 4).
Matrice Due(Complesso s11, Complesso s12, Complesso s21, Complesso s22) { return {s11, s12, s21, s22}; }

// Cosine and sine of 45 degrees, for the set given as magnitude 1 at angle 45.
const double RadiceDiMezzo = std::sqrt(0.5);

struct CasoBuono {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* nome;
    std::string testo;
    // 0 stands for a name that tells nothing. The count must then come from the text: from [Number
    // of Ports] in version 2, otherwise from the values, where "100 0.5 -0.25" is a frequency and
    // one pair, hence one port, and a frequency with four pairs means two.
    int porteDalNome;
    int porte;
    // In ohms: the R of the option line, or [Reference] where a version-2 text has it, or 50 when
    // the text names neither.
    double riferimento;
    std::vector<double> frequenze;  // MHz
    // One matrix for each entry of frequenze, at the same index. Matrices given as Z or Y in the
    // text are expected here already converted to S.
    std::vector<Matrice> S;
};

void PrintTo(const CasoBuono& c, std::ostream* os) { *os << c.nome; }

class FileBuono : public testing::TestWithParam<CasoBuono> {};

TEST_P(FileBuono, GivesItsParameters)
{
    const CasoBuono& c = GetParam();
    const auto esito = touchstone::Leggi(c.testo, c.porteDalNome);
    // get_if gives null when the variant holds data. FAIL leaves the test at once, so the std::get
    // further down is reached only with a Dati inside and cannot throw.
    if (const auto* errore = std::get_if<touchstone::Errore>(&esito)) {
        FAIL() << "refused: riga " << errore->Riga << ": " << errore->Frase;
    }
    const auto& dati = std::get<touchstone::Dati>(esito);
    EXPECT_EQ(dati.Porte, c.porte);
    EXPECT_EQ(dati.Riferimento, c.riferimento);
    // These two are ASSERTs because the loop indexes the read data with the expected count; a
    // shorter result would be read past its end.
    ASSERT_EQ(dati.Frequenze.size(), c.frequenze.size());
    ASSERT_EQ(dati.S.size(), c.S.size());
    for (std::size_t i = 0; i < c.frequenze.size(); ++i) {
        // Allows four units in the last place, as bringing Hz, kHz or GHz to MHz can round: 0.4
        // GHz must give 400.
        EXPECT_DOUBLE_EQ(dati.Frequenze[i], c.frequenze[i]) << "set " << i;
        for (std::size_t k = 0; k < 4; ++k) {
            const Complesso atteso = c.S[i][k];
            // The bound is absolute up to magnitude 1 and relative above it. A purely relative one
            // would demand exact zeros where 0 is expected, which the sine and cosine of 90 or 180
            // degrees do not give. For 22 + 0.4j the distance may reach about 2.2E-13.
            EXPECT_LE(std::abs(dati.S[i][k] - atteso), 1E-14 * std::max(1.0, std::abs(atteso)))
                << "set " << i << " parameter " << k << ": " << dati.S[i][k] << " against " << atteso;
        }
    }
}

// Head shared by the two-port version-2 rows, which go on with the data order, since [Two-Port
// Data Order] decides whether the second pair is S12 or S21. Its R 50 is what the rows with
// [Reference] must override with 75.
const std::string DuePorteV2 = "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n";

// 2-port sets whose every figure says where it belongs: 11 + 0.1j is S11, 21 + 0.2j is S21.
const Matrice Etichettata = Due({11, 0.1}, {12, 0.3}, {21, 0.2}, {22, 0.4});

// Some rows worked through: "20 -20 90" in DB is 10^(−20/20) = 0.1 at 90 degrees, so 0.1j. With
// sets at 1 and 2 GHz, the next line at 1 GHz starts the noise and adds no set; a repeated last
// frequency does the same, so the frequencies of version-1 sets must rise strictly. A second
// option line is passed over, so 20 stays in MHz. In version 2 the information block, the noise
// data and anything after [End] leave no trace in the result, and [Number of Ports] wins over the
// file name's count.
INSTANTIATE_TEST_SUITE_P(
    Letture, FileBuono,
    testing::Values(
        CasoBuono{"OnePortRealImaginary", "# MHz S RI R 50\n100 0.5 -0.25\n200 0.1 0.2\n", 1, 1, 50, {100, 200},
                  {Una({0.5, -0.25}), Una({0.1, 0.2})}},
        CasoBuono{"MagnitudeAngleInDegrees", "# GHz S MA R 75\n1 0.5 90\n2 2 -180\n3 1 45\n", 1, 1, 75,
                  {1000, 2000, 3000}, {Una({0, 0.5}), Una({-2, 0}), Una({RadiceDiMezzo, RadiceDiMezzo})}},
        CasoBuono{"DecibelIsTwentyLogOfTheMagnitude",
                  "# MHz S DB R 50\n10 0 0\n20 -20 90\n30 20 180\n40 -6.0205999132796239 0\n", 1, 1, 50,
                  {10, 20, 30, 40}, {Una(1), Una({0, 0.1}), Una({-10, 0}), Una(0.5)}},
        CasoBuono{"Hertz", "# Hz S RI\n1500000 0.1 0\n", 1, 1, 50, {1.5}, {Una(0.1)}},
        CasoBuono{"Kilohertz", "# kHz S RI\n2500 0.1 0\n", 1, 1, 50, {2.5}, {Una(0.1)}},
        CasoBuono{"Gigahertz", "# GHz RI\n0.4 0.1 0\n", 1, 1, 50, {400}, {Una(0.1)}},
        CasoBuono{"DefaultsAreGigahertzMagnitudeAngleFiftyOhm", "2 0.3 90\n", 1, 1, 50, {2000}, {Una({0, 0.3})}},
        CasoBuono{"OptionsInAnyOrderAndCase", "# r 25 ri mhz s\n10 0.1 0.2\n", 1, 1, 25, {10}, {Una({0.1, 0.2})}},
        CasoBuono{"OptionsRightAfterTheHash", "#MHz RI\n10 0.1 0.2\n", 1, 1, 50, {10}, {Una({0.1, 0.2})}},
        CasoBuono{"OnlyTheFirstOptionLineCounts", "# MHz RI\n# GHz MA R 75\n10 0.1 0.2\n# GHz\n20 0.3 0.4\n", 1, 1,
                  50, {10, 20}, {Una({0.1, 0.2}), Una({0.3, 0.4})}},
        CasoBuono{"CommentsAnywhere",
                  "! maker's data\n!\n# MHz S RI R 50 ! the options\n\n10 0.1 0.2 ! first\n   ! indented\n20 0.3 "
                  "0.4!glued\n",
                  1, 1, 50, {10, 20}, {Una({0.1, 0.2}), Una({0.3, 0.4})}},
        CasoBuono{"TabsBetweenValues", "#\tMHz\tS\tRI\n\t10\t0.1 \t0.2\t\n", 1, 1, 50, {10}, {Una({0.1, 0.2})}},
        CasoBuono{"CrLfLineEnds", "# MHz S RI R 50\r\n10 0.1 0.2\r\n\r\n20 0.3 0.4\r\n", 1, 1, 50, {10, 20},
                  {Una({0.1, 0.2}), Una({0.3, 0.4})}},
        CasoBuono{"NoLineEndAfterTheLastSet", "# MHz RI\n10 0.1 0.2", 1, 1, 50, {10}, {Una({0.1, 0.2})}},
        CasoBuono{"SignsAndExponents", "# MHz S RI\n+1.5E+01 1e-1 -2.5E-1\n", 1, 1, 50, {15}, {Una({0.1, -0.25})}},
        CasoBuono{"DirectCurrentIsAFrequency", "# MHz RI\n0 0.1 0\n10 0.2 0\n", 1, 1, 50, {0, 10},
                  {Una(0.1), Una(0.2)}},
        CasoBuono{"OnePortFromTheValues", "# MHz S RI R 50\n100 0.5 -0.25\n", 0, 1, 50, {100}, {Una({0.5, -0.25})}},
        CasoBuono{"TwoPortOrderOfVersion1", "# MHz S RI R 50\n100 11 0.1 21 0.2 12 0.3 22 0.4\n", 2, 2, 50, {100},
                  {Etichettata}},
        CasoBuono{"TwoPortFromTheValues", "# MHz S RI R 50\n100 11 0.1 21 0.2 12 0.3 22 0.4\n", 0, 2, 50, {100},
                  {Etichettata}},
        CasoBuono{"TwoPortSetWrappedOverLines",
                  "# MHz S RI\n100 11 0.1 21 0.2\n 12 0.3 ! S12\n\n 22 0.4\n200 1 0 2 0 3 0 4 0\n", 2, 2, 50,
                  {100, 200}, {Etichettata, Due(1, 3, 2, 4)}},
        CasoBuono{"Version1NoiseBeginsWhereTheFrequencyFalls",
                  "# GHz S RI R 50\n1 1 0 2 0 3 0 4 0\n2 5 0 6 0 7 0 8 0\n! noise\n1 1.2 0.5 30 0.4\n1.5 1.3 0.4 "
                  "40 0.45\n2.5 1.4 0.3 50 0.5\n",
                  2, 2, 50, {1000, 2000}, {Due(1, 3, 2, 4), Due(5, 7, 6, 8)}},
        CasoBuono{"Version1NoiseAtTheLastFrequencyAgain", "# GHz S RI\n1 1 0 2 0 3 0 4 0\n1 1.2 0.5 30 0.4\n", 0, 2,
                  50, {1000}, {Due(1, 3, 2, 4)}},
        // Normalised z = 1 is the reference itself; z = 2 gives (2 − 1)/(2 + 1); z = j gives j.
        CasoBuono{"ImpedanceOfOnePortBecomesS", "# MHz Z RI R 50\n10 1 0\n20 2 0\n30 0 1\n", 1, 1, 50, {10, 20, 30},
                  {Una(0), Una(1.0 / 3), Una({0, 1})}},
        CasoBuono{"AdmittanceOfOnePortBecomesS", "# MHz Y RI R 75\n10 1 0\n20 2 0\n", 1, 1, 75, {10, 20},
                  {Una(0), Una(-1.0 / 3)}},
        // Z = [1 0; 2 1]: (Z − 1)(Z + 1)⁻¹ = [0 0; 1 0], and for Y the sign turns.
        CasoBuono{"ImpedanceOfTwoPortBecomesS", "# MHz Z RI\n10 1 0 2 0 0 0 1 0\n", 2, 2, 50, {10}, {Due(0, 0, 1, 0)}},
        CasoBuono{"AdmittanceOfTwoPortBecomesS", "# MHz Y RI\n10 1 0 2 0 0 0 1 0\n", 2, 2, 50, {10},
                  {Due(0, 0, -1, 0)}},
        // Figures from scikit-rf 0.15.4, skrf.network.z2s(z·50, 50) and y2s(y/50, 50)
        // with z = y = [0.8+0.3j 0.05+0.02j; 2.1−0.7j 1.3−0.4j], worked out once.
        CasoBuono{"ImpedanceMatrixAsScikitRfConvertsIt", "# MHz Z RI R 50\n10 0.8 0.3 2.1 -0.7 0.05 0.02 1.3 -0.4\n",
                  2, 2, 50, {10},
                  {Due({-0.1124801376153476, 0.18324999635552575}, {0.024060527428313182, 0.009874484306893899},
                       {1.0171873405542515, -0.328993979328542}, {0.13200868842660765, -0.15264807498870211})}},
        CasoBuono{"AdmittanceMatrixAsScikitRfConvertsIt",
                  "# MHz Y RI R 50\n10 0.8 0.3 2.1 -0.7 0.05 0.02 1.3 -0.4\n", 2, 2, 50, {10},
                  {Due({0.11248013761534759, -0.18324999635552575}, {-0.024060527428313182, -0.009874484306893899},
                       {-1.0171873405542518, 0.328993979328542}, {-0.1320086884266077, 0.15264807498870214})}},
        CasoBuono{"Version2OnePort",
                  "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 2\n[Network Data]\n10 "
                  "0.1 0.2\n20 0.3 0.4\n[End]\n",
                  0, 1, 50, {10, 20}, {Una({0.1, 0.2}), Una({0.3, 0.4})}},
        CasoBuono{"Version2Order12_21",
                  DuePorteV2 +
                      "[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n[Network Data]\n100 11 0.1 12 0.3 21 0.2 "
                      "22 0.4\n[End]\n",
                  0, 2, 50, {100}, {Etichettata}},
        CasoBuono{"Version2Order21_12",
                  DuePorteV2 +
                      "[Two-Port Data Order] 21_12\n[Number of Frequencies] 1\n[Network Data]\n100 11 0.1 21 0.2 12 0.3 "
                      "22 0.4\n[End]\n",
                  0, 2, 50, {100}, {Etichettata}},
        CasoBuono{"Version2ReferenceOverridesR",
                  DuePorteV2 +
                      "[Two-Port Data Order] 21_12\n[Number of Frequencies] 1\n[Reference] 75 75\n[Network "
                      "Data]\n100 11 0.1 21 0.2 12 0.3 22 0.4\n",
                  0, 2, 75, {100}, {Etichettata}},
        CasoBuono{"Version2ReferenceOnTheLinesAfter",
                  DuePorteV2 +
                      "[Two-Port Data Order] 21_12\n[Number of Frequencies] 1\n[Reference] 75\n75\n[Network Data]\n100 "
                      "11 0.1 21 0.2 12 0.3 22 0.4\n",
                  0, 2, 75, {100}, {Etichettata}},
        CasoBuono{"Version2ReferenceAllOnTheNextLine",
                  "[Version] 2.0\n[Number of Ports] 1\n[Reference]\n 25\n[Number of Frequencies] 1\n[Network "
                  "Data]\n1 0.5 90\n",
                  0, 1, 25, {1000}, {Una({0, 0.5})}},
        CasoBuono{"Version2WithEverySection",
                  "! maker's data\n[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] "
                  "12_21\n[Number of Frequencies] 2\n[Number of Noise Frequencies] 2\n[Matrix Format] full\n[Begin "
                  "Information]\n[Manufacturer] anyone\n[unclosed\nwhatever 1 2 3\n[End Information]\n[Network Data]\n1 1 0 2 0 3 "
                  "0 4 0\n2 5 0 6\n 0 7 0 8 0\n[Noise Data]\n1 1.2 0.5 30 0.4\n2 1.3 0.4 40 0.45\n[End]\nanything "
                  "after the end\n",
                  0, 2, 50, {1000, 2000}, {Due(1, 2, 3, 4), Due(5, 6, 7, 8)}},
        CasoBuono{"Version2KeywordsInAnyCaseAndSpacing",
                  "[version] 2.0\n[NUMBER  OF\tPORTS] 1\n[number of frequencies] 1\n[network data]\n1 0.5 90\n[END]\n", 0,
                  1, 50, {1000}, {Una({0, 0.5})}},
        CasoBuono{"Version2SaysItsOwnPorts",
                  "[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n1 0.5 90\n", 2, 1, 50,
                  {1000}, {Una({0, 0.5})}},
        CasoBuono{"Version2CrLf",
                  "[Version] 2.0\r\n# MHz RI\r\n[Number of Ports] 1\r\n[Number of Frequencies] 1\r\n[Network "
                  "Data]\r\n10 0.1 0.2\r\n[End]\r\n",
                  0, 1, 50, {10}, {Una({0.1, 0.2})}}),
    [](const testing::TestParamInfo<CasoBuono>& info) { return std::string(info.param.nome); });

}  // namespace
