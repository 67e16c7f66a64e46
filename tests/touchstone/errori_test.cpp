/*
 * Feeds touchstone::Leggi texts it must refuse and checks the exact line and Italian sentence of
 * the Errore it returns. The table goes through FileSbagliato; many of its version 2 cases are
 * built from shared openings, and their expected line numbers depend on how many lines those
 * openings have. The remaining tests try the limits of 64 MB and one million data sets, each at
 * the limit, where Dati is expected, and one step past it, where a refusal is.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <ostream>
#include <string>
#include <variant>

#include "touchstone/touchstone.h"

namespace {

struct CasoErrore {
    const char* nome;
    // A std::string, because many cases are joined from shared pieces and one holds a million
    // values.
    std::string testo;
    // Passed as Leggi's second argument. With 0 the contents decide: a first set of 5 values is
    // refused as being neither 3 nor 9. With 1 a set of 9 is refused, since 3 are expected. 4 is
    // refused without naming a line.
    int porteDalNome;
    // Counts the lines of the text from 1, comments and blank lines included, with CR LF as a
    // single line end. 0 means the refusal concerns the file as a whole; the sentence then does
    // not open with a line number.
    int riga;
    // Compared whole, and it repeats the line number, so riga and frase must change together. A
    // word quoted from the file is cut after 40 characters and given an ellipsis, and control
    // bytes are shown as question marks.
    std::string frase;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// CasoErrore. Printing the name alone keeps a failure from dumping a text of a million values.
void PrintTo(const CasoErrore& c, std::ostream* os) { *os << c.nome; }

class FileSbagliato : public testing::TestWithParam<CasoErrore> {};

// Some values are well formed and still refused once converted. 1e306 GHz is 1e309 MHz, the unit
// Dati keeps, and that is past the largest double, about 1.8e308. A normalised Z of -1 plus 1 is
// 0, which cannot be inverted, so no S corresponds to it.
TEST_P(FileSbagliato, IsRefusedNamingTheLine)
{
    const CasoErrore& c = GetParam();
    // The result is a variant; it is kept in a variable because get_if returns a pointer into it.
    const auto esito = touchstone::Leggi(c.testo, c.porteDalNome);
    const auto* errore = std::get_if<touchstone::Errore>(&esito);
    // get_if gives null when the text was accepted as data; the assertion ends the test before the
    // pointer is used.
    ASSERT_NE(errore, nullptr) << "read as data";
    EXPECT_EQ(errore->Riga, c.riga);
    EXPECT_EQ(errore->Frase, c.frase);
}

const std::string V2 = "[Version] 2.0\n";
const std::string UnaPortaV2 = V2 + "[Number of Ports] 1\n";                                  // lines 1–2
const std::string DuePorteV2 = V2 + "[Number of Ports] 2\n[Two-Port Data Order] 12_21\n";     // lines 1–3
const std::string UnaPortaV2Dati = UnaPortaV2 + "[Number of Frequencies] 1\n[Network Data]\n";  // lines 1–4
// Each zero has a space before it, so the result can follow a frequency directly: "10" and a
// million zeros make 1,000,001 values, all of which the sentence must count.
std::string Zeri(int quanti)
{
    std::string zeri;
    for (int i = 0; i < quanti; ++i) {
        zeri += " 0";
    }
    return zeri;
}

// Four complex numbers as real and imaginary parts, eight values; with a frequency in front they
// make the 9 of a two-port set. The frequency is left to each case, so the same text can be used
// for rising and falling ones.
const std::string Parametri2 = "1 0 2 0 3 0 4 0";                                               // after the frequency

INSTANTIATE_TEST_SUITE_P(
    Rifiuti, FileSbagliato,
    testing::Values(
        // Counts of values.
        CasoErrore{"TwoPortLineOneShort", "# MHz RI\n10 " + Parametri2 + "\n20 1 0 2 0 3 0 4\n30 " + Parametri2 + "\n",
                   2, 3, "riga 3: attesi 9 valori, trovati 8"},
        CasoErrore{"TwoPortLineOneLong", "# MHz RI\n10 " + Parametri2 + " 5\n", 2, 2,
                   "riga 2: attesi 9 valori, trovati 10"},
        CasoErrore{"LineOfAMillionValuesCountsThemAll", "# MHz RI\n10" + Zeri(1'000'000) + "\n", 1, 2,
                   "riga 2: attesi 3 valori, trovati 1000001"},
        CasoErrore{"WrappedSetLeftShort", "# MHz RI\n10 1 0 2 0\n20 " + Parametri2 + "\n", 2, 2,
                   "riga 2: attesi 9 valori, trovati 5"},
        CasoErrore{"LastSetCutShort", "# MHz RI\n10 0.1 0.2\n20 0.1\n", 1, 3, "riga 3: attesi 3 valori, trovati 2"},
        CasoErrore{"TwoPortsInAOnePortFile", "# MHz RI\n10 " + Parametri2 + "\n", 1, 2,
                   "riga 2: attesi 3 valori, trovati 9"},
        CasoErrore{"PortsNotToldByTheValues", "! a comment\n# MHz RI\n10 1 0 2 0\n", 0, 3,
                   "riga 3: attesi 3 valori (1 porta) o 9 (2 porte), trovati 5"},
        CasoErrore{"NoiseLineOfFourValues",
                   "# MHz RI\n10 " + Parametri2 + "\n20 " + Parametri2 + "\n5 1 0.5 30 0.4\n15 1 0.5 30\n", 2, 5,
                   "riga 5: attesi 5 valori di rumore, trovati 4"},
        // The option line.
        CasoErrore{"UnknownFrequencyUnit", "! a\n! b\n# THz S MA R 50\n1 0.5 0\n", 1, 3,
                   "riga 3: unità di frequenza sconosciuta «THz»"},
        CasoErrore{"UnknownOptionWord", "# MHz XX\n", 1, 1, "riga 1: voce sconosciuta «XX» nella riga delle opzioni"},
        CasoErrore{"HybridParametersH", "# MHz H RI\n", 2, 1,
                   "riga 1: parametri «H» non supportati: si leggono i parametri S, Y e Z"},
        CasoErrore{"HybridParametersG", "# MHz g RI\n", 2, 1,
                   "riga 1: parametri «g» non supportati: si leggono i parametri S, Y e Z"},
        CasoErrore{"UnitGivenTwice", "# MHz S GHz\n", 1, 1,
                   "riga 1: «GHz» ripete una voce già data nella riga delle opzioni"},
        CasoErrore{"FormatGivenTwice", "# RI MA\n", 1, 1, "riga 1: «MA» ripete una voce già data nella riga delle opzioni"},
        CasoErrore{"ReferenceWithoutValue", "# MHz S RI R\n", 1, 1, "riga 1: dopo «R» manca la resistenza di riferimento"},
        CasoErrore{"ReferenceZero", "# MHz S RI R 0\n", 1, 1,
                   "riga 1: la resistenza di riferimento deve essere positiva, non «0»"},
        CasoErrore{"ReferenceNegative", "# R -50\n", 1, 1,
                   "riga 1: la resistenza di riferimento deve essere positiva, non «-50»"},
        CasoErrore{"ReferenceNotANumber", "# R cinquanta\n", 1, 1, "riga 1: numero non valido «cinquanta»"},
        CasoErrore{"OptionLineAfterTheData", "10 0.1 0.2\n# MHz RI\n", 1, 2,
                   "riga 2: la riga delle opzioni deve precedere i dati"},
        // Frequencies.
        CasoErrore{"FrequencyFalls", "# MHz RI\n10 0.1 0.2\n9 0.1 0.2\n", 1, 3, "riga 3: le frequenze devono crescere"},
        CasoErrore{"FrequencyRepeats", "# MHz RI\n10 0.1 0.2\n10 0.1 0.2\n", 0, 3, "riga 3: le frequenze devono crescere"},
        CasoErrore{"TwoPortFrequencyFallsOnAFullSet",
                   "# MHz RI\n10 " + Parametri2 + "\n20 " + Parametri2 + "\n15 " + Parametri2 + "\n", 2, 4,
                   "riga 4: le frequenze devono crescere"},
        CasoErrore{"NegativeFrequency", "# MHz RI\n-1 0.1 0.2\n", 1, 2, "riga 2: frequenza negativa «-1»"},
        CasoErrore{"FrequencyBeyondTheDoubles", "# GHz RI\n1e306 0.1 0.2\n", 1, 2,
                   "riga 2: frequenza fuori scala «1e306»"},
        // Numbers.
        CasoErrore{"DecimalComma", "# MHz RI\n10 0,1 0.2\n", 1, 2, "riga 2: numero non valido «0,1»"},
        CasoErrore{"HexadecimalNumber", "# MHz RI\n10 0x1 0.2\n", 1, 2, "riga 2: numero non valido «0x1»"},
        CasoErrore{"TwoSigns", "# MHz RI\n10 +-1 0.2\n", 1, 2, "riga 2: numero non valido «+-1»"},
        CasoErrore{"LonePlus", "# MHz RI\n10 + 0.2\n", 1, 2, "riga 2: numero non valido «+»"},
        CasoErrore{"ExponentWithoutDigits", "# MHz RI\n10 1e 0.2\n", 1, 2, "riga 2: numero non valido «1e»"},
        CasoErrore{"NumberBeyondTheDoubles", "# MHz RI\n10 1e400 0.2\n", 1, 2, "riga 2: numero fuori scala «1e400»"},
        CasoErrore{"NotANumber", "# MHz RI\n10 nan 0.2\n", 1, 2, "riga 2: valore non finito «nan»"},
        CasoErrore{"Infinity", "# MHz RI\n10 0.1 -inf\n", 1, 2, "riga 2: valore non finito «-inf»"},
        CasoErrore{"InfinitySpelledOut", "# MHz RI\ninfinity 0.1 0.2\n", 1, 2, "riga 2: valore non finito «infinity»"},
        CasoErrore{"LongWordIsCutInTheSentence", "# MHz RI\n10 0.1 abcdefghijklmnopqrstuvwxyz0123456789abcdefghij\n", 1, 2,
                   "riga 2: numero non valido «abcdefghijklmnopqrstuvwxyz0123456789abcd…»"},
        CasoErrore{"ControlBytesAreShown", std::string("# MHz RI\n10 0.1 0.\x01\x7f\n"), 1, 2,
                   "riga 2: numero non valido «0.??»"},
        CasoErrore{"DecibelBeyondTheDoubles", "# MHz DB\n10 7000 0\n", 1, 2, "riga 2: valore in dB fuori scala «7000»"},
        CasoErrore{"DecibelOverflowOnTheWrappedLine", "# MHz DB\n10 0 0 0 0\n0 0 7000 0\n", 2, 3,
                   "riga 3: valore in dB fuori scala «7000»"},
        CasoErrore{"ImpedanceOfMinusTheReference", "# MHz Z RI\n10 -1 0\n", 1, 2,
                   "riga 2: parametri Z che non hanno parametri S corrispondenti (matrice singolare o fuori scala)"},
        CasoErrore{"AdmittanceOfMinusTheReference", "# MHz Y RI\n10 -1 0\n", 1, 2,
                   "riga 2: parametri Y che non hanno parametri S corrispondenti (matrice singolare o fuori scala)"},
        // Z + 1 = [1 1; 1 1] has no inverse.
        CasoErrore{"SingularImpedanceMatrix", "# MHz Z RI\n10 0 0 1 0\n 1 0 0 0\n", 2, 2,
                   "riga 2: parametri Z che non hanno parametri S corrispondenti (matrice singolare o fuori scala)"},
        CasoErrore{"ImpedanceMatrixOverflows", "# MHz Z RI\n10 1e300 0 1e300 0 1e300 0 1e300 0\n", 2, 2,
                   "riga 2: parametri Z che non hanno parametri S corrispondenti (matrice singolare o fuori scala)"},
        // Ports.
        CasoErrore{"FourPortsByTheName", "# MHz RI\n10 0.1 0.2\n", 4, 0,
                   "file a 4 porte: si leggono solo file a 1 o 2 porte"},
        CasoErrore{"KeywordInAVersion1File", "# MHz RI\n[Number of Ports] 1\n", 0, 2,
                   "riga 2: parola chiave «[Number of Ports]» in un file che non inizia con [Version]"},
        // The whole file.
        CasoErrore{"EmptyText", "", 1, 0, "il file non contiene dati"},
        CasoErrore{"OnlyComments", "! nothing\n\n   \r\n! more\n", 0, 0, "il file non contiene dati"},
        CasoErrore{"OnlyTheOptionLine", "# MHz S RI R 50\n", 2, 0, "il file non contiene dati"},
        // Version 2.
        CasoErrore{"KeywordWithoutItsBracket", "[Version 2.0\n", 0, 1, "riga 1: parola chiave senza «]»: «[Version 2.0»"},
        CasoErrore{"VersionOtherThan2", "! x\n[Version] 1.1\n", 0, 2,
                   "riga 2: versione «1.1» non supportata: con [Version] si legge solo la 2.0"},
        CasoErrore{"VersionWithoutNumber", "[Version]\n", 0, 1, "riga 1: dopo «[Version]» manca il valore"},
        CasoErrore{"Version2WithAdmittances", V2 + "# MHz Y RI\n", 0, 2,
                   "riga 2: parametri «Y» non supportati in un file della versione 2.0: si leggono solo i parametri S"},
        CasoErrore{"Version2WithHybrid", V2 + "# MHz H RI\n", 0, 2,
                   "riga 2: parametri «H» non supportati: si leggono solo i parametri S"},
        CasoErrore{"Version2FourPorts", V2 + "# MHz RI\n[Number of Ports] 4\n", 0, 3,
                   "riga 3: file a 4 porte: si leggono solo file a 1 o 2 porte"},
        CasoErrore{"Version2NoPorts", V2 + "[Number of Ports] 0\n", 0, 2,
                   "riga 2: numero di porte non valido «0»: deve essere almeno 1"},
        CasoErrore{"Version2PortsNotAWholeNumber", V2 + "[Number of Ports] 2.0\n", 0, 2,
                   "riga 2: numero di porte non valido «2.0»: atteso un numero intero"},
        CasoErrore{"Version2TwoCountsOfPorts", V2 + "[Number of Ports] 1 2\n", 0, 2,
                   "riga 2: dopo «[Number of Ports]» non va «2»"},
        CasoErrore{"Version2KeywordTwice", UnaPortaV2 + "[Number of Ports] 1\n", 0, 3,
                   "riga 3: «[Number of Ports]» data due volte"},
        CasoErrore{"Version2UnknownKeyword", UnaPortaV2 + "[Frequenze] 3\n", 0, 3,
                   "riga 3: parola chiave sconosciuta «[Frequenze]»"},
        CasoErrore{"Version2MixedMode", DuePorteV2 + "[Mixed-Mode Order] D2,1 C2,1\n", 0, 4,
                   "riga 4: dati in modo misto («[Mixed-Mode Order]») non supportati"},
        CasoErrore{"Version2UnknownTwoPortOrder", V2 + "[Number of Ports] 2\n[Two-Port Data Order] 12-21\n", 0, 3,
                   "riga 3: ordine a 2 porte sconosciuto «12-21»: atteso 12_21 o 21_12"},
        CasoErrore{"Version2LowerMatrix", UnaPortaV2 + "[Matrix Format] Lower\n", 0, 3,
                   "riga 3: formato di matrice «Lower» non supportato: si legge solo Full"},
        CasoErrore{"Version2NoFrequencies", UnaPortaV2 + "[Number of Frequencies] 0\n", 0, 3,
                   "riga 3: numero di frequenze non valido «0»: deve essere almeno 1"},
        CasoErrore{"Version2TooManyFrequenciesDeclared", UnaPortaV2 + "[Number of Frequencies] 1000001\n", 0, 3,
                   "riga 3: più di 1 000 000 di frequenze: il file è troppo lungo"},
        CasoErrore{"Version2ReferencesThatDiffer", DuePorteV2 + "[Reference] 50 75\n", 0, 4,
                   "riga 4: riferimenti diversi per porta (50 e 75 ohm) non supportati"},
        CasoErrore{"Version2ReferencesThatDifferOnTheNextLine", DuePorteV2 + "[Reference] 50\n 75\n", 0, 5,
                   "riga 5: riferimenti diversi per porta (50 e 75 ohm) non supportati"},
        CasoErrore{"Version2ReferenceTooMany", UnaPortaV2 + "[Reference] 50 50\n", 0, 3,
                   "riga 3: [Reference] vuole un valore per porta, 1 in tutto, non «50»"},
        CasoErrore{"Version2ReferenceTooFew", DuePorteV2 + "[Reference] 50\n[Number of Frequencies] 1\n", 0, 4,
                   "riga 4: [Reference] vuole un valore per porta, 2 in tutto, trovati 1"},
        CasoErrore{"Version2ReferenceNotPositive", UnaPortaV2 + "[Reference] -50\n", 0, 3,
                   "riga 3: riferimento non positivo «-50»"},
        CasoErrore{"Version2ReferenceBeforePorts", V2 + "[Reference] 50\n", 0, 2,
                   "riga 2: [Reference] prima di [Number of Ports]"},
        CasoErrore{"Version2DataWithoutPorts", V2 + "[Number of Frequencies] 1\n[Network Data]\n", 0, 3,
                   "riga 3: manca [Number of Ports] prima di [Network Data]"},
        CasoErrore{"Version2DataWithoutFrequencyCount", UnaPortaV2 + "[Network Data]\n", 0, 3,
                   "riga 3: manca [Number of Frequencies] prima di [Network Data]"},
        CasoErrore{"Version2TwoPortWithoutOrder", V2 + "[Number of Ports] 2\n[Number of Frequencies] 1\n[Network Data]\n",
                   0, 4, "riga 4: manca [Two-Port Data Order] prima di [Network Data]: un file a 2 porte deve dirlo"},
        CasoErrore{"Version2FewerSetsThanDeclared",
                   UnaPortaV2 + "[Number of Frequencies] 3\n[Network Data]\n10 0.1 0.2\n20 0.1 0.2\n[End]\n", 0, 3,
                   "riga 3: «[Number of Frequencies]» dice 3, ma i dati ne hanno 2"},
        CasoErrore{"Version2MoreSetsThanDeclared", UnaPortaV2Dati + "10 0.1 0.2\n20 0.1 0.2\n", 0, 6,
                   "riga 6: più frequenze delle 1 di «[Number of Frequencies]»"},
        CasoErrore{"Version2FrequencyFalls",
                   UnaPortaV2 + "[Number of Frequencies] 2\n[Network Data]\n20 0.1 0.2\n10 0.1 0.2\n", 0, 6,
                   "riga 6: le frequenze devono crescere"},
        CasoErrore{"Version2SetCutShortByAKeyword", UnaPortaV2Dati + "10 0.1\n[End]\n", 0, 5,
                   "riga 5: attesi 3 valori, trovati 2"},
        CasoErrore{"Version2ValuesBeforeTheData", UnaPortaV2 + "10 0.1 0.2\n", 0, 3,
                   "riga 3: valori fuori da [Network Data] e [Noise Data]"},
        CasoErrore{"Version2KeywordAfterTheData", UnaPortaV2Dati + "10 0.1 0.2\n[Reference] 50\n", 0, 6,
                   "riga 6: «[Reference]» deve precedere [Network Data]"},
        CasoErrore{"Version2OptionLineAfterTheData", UnaPortaV2Dati + "# MHz\n", 0, 5,
                   "riga 5: la riga delle opzioni deve precedere [Network Data]"},
        CasoErrore{"Version2NetworkDataWithValuesOnItsLine",
                   UnaPortaV2 + "[Number of Frequencies] 1\n[Network Data] 10 0.1 0.2\n", 0, 4,
                   "riga 4: dopo «[Network Data]» non va «10»"},
        CasoErrore{"Version2NoiseBeforeTheData", UnaPortaV2 + "[Noise Data]\n", 0, 3,
                   "riga 3: [Noise Data] prima di [Network Data]"},
        CasoErrore{"Version2NoiseWithoutItsCount", UnaPortaV2Dati + "10 0.1 0.2\n[Noise Data]\n", 0, 6,
                   "riga 6: manca [Number of Noise Frequencies] prima di [Noise Data]"},
        CasoErrore{"Version2FewerNoiseSetsThanDeclared",
                   UnaPortaV2 + "[Number of Frequencies] 1\n[Number of Noise Frequencies] 2\n[Network Data]\n10 0.1 "
                                "0.2\n[Noise Data]\n10 1 0.5 30 0.4\n",
                   0, 4, "riga 4: «[Number of Noise Frequencies]» dice 2, ma i dati ne hanno 1"},
        CasoErrore{"Version2MoreNoiseSetsThanDeclared",
                   UnaPortaV2 + "[Number of Frequencies] 1\n[Number of Noise Frequencies] 1\n[Network Data]\n10 0.1 "
                                "0.2\n[Noise Data]\n10 1 0.5 30 0.4\n20 1 0.5 30 0.4\n",
                   0, 9, "riga 9: più frequenze di rumore delle 1 di «[Number of Noise Frequencies]»"},
        CasoErrore{"Version2InformationNeverEnds", UnaPortaV2 + "[Begin Information]\n[Manufacturer] x\n", 0, 3,
                   "riga 3: manca [End Information] dopo [Begin Information]"},
        CasoErrore{"Version2InformationEndAlone", UnaPortaV2 + "[End Information]\n", 0, 3,
                   "riga 3: [End Information] senza [Begin Information]"},
        CasoErrore{"Version2WithoutNetworkData", UnaPortaV2 + "[Number of Frequencies] 1\n[End]\n10 0.1 0.2\n", 0, 0,
                   "manca [Network Data]: il file non contiene dati"},
        CasoErrore{"Version2CrLfKeepsTheLineNumbers", "[Version] 2.0\r\n[Number of Ports] 1\r\n\r\n[Number of Ports] 1\r\n",
                   0, 4, "riga 4: «[Number of Ports]» data due volte"}),
    [](const testing::TestParamInfo<CasoErrore>& info) { return std::string(info.param.nome); });

// 67,108,864 bytes; the limit itself is still accepted.
constexpr std::size_t SessantaquattroMB = 64 * 1024 * 1024;

// A valid file of exactly `byte` bytes: one data set and a comment to fill.
std::string FileDiByte(std::size_t byte)
{
    // 21 bytes: 9 for the option line, 11 for the data set and 1 for the ! that opens the comment.
    std::string testo = "# MHz RI\n10 0.1 0.2\n!";
    // Lengthens the comment with x up to the size asked. A size below 21 would cut into the set
    // instead, and the text would no longer be valid. No newline follows, so the comment runs to
    // the very end.
    testo.resize(byte, 'x');
    return testo;
}

TEST(LimitiDelFile, SixtyFourMegabytesAreRead)
{
    // Holding Dati shows that the whole text was accepted, comment included, and not merely that
    // no crash occurred.
    EXPECT_TRUE(std::holds_alternative<touchstone::Dati>(touchstone::Leggi(FileDiByte(SessantaquattroMB), 1)));
}

TEST(LimitiDelFile, AByteMoreIsRefusedWithItsOwnSentence)
{
    // Apart from one more x in the comment this is the text accepted above, so the size alone can
    // explain the refusal.
    const auto esito = touchstone::Leggi(FileDiByte(SessantaquattroMB + 1), 1);
    const auto* errore = std::get_if<touchstone::Errore>(&esito);
    ASSERT_NE(errore, nullptr);
    // The size concerns the whole file, so no line is named.
    EXPECT_EQ(errore->Riga, 0);
    EXPECT_EQ(errore->Frase, "il file supera i 64 MB: troppo grande per dei parametri S");
}

// "# Hz RI" and then one 1-port set a line at 1, 2, 3 … Hz.
std::string Insiemi(std::size_t quanti)
{
    std::string testo = "# Hz RI\n";
    // Room for any 64-bit count, which has at most 20 digits.
    char cifre[24];
    // Starts at 1 and grows by one, because repeated or falling frequencies are refused and would
    // hide the limit being tested.
    for (std::size_t i = 1; i <= quanti; ++i) {
        // to_chars writes no terminating NUL, so the digits are appended as the range from cifre
        // to the returned end.
        testo.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, i).ptr);
        // Makes the set's real part 0.5 and imaginary part 0. A line is at most 14 bytes here, so
        // a million of them is about 14 MB and the size limit does not interfere.
        testo += " 0.5 0\n";
    }
    return testo;
}

// The limit itself must be accepted, and none of the sets may be dropped on the way.
TEST(LimitiDelFile, AMillionDataSetsAreRead)
{
    const auto esito = touchstone::Leggi(Insiemi(1'000'000), 1);
    const auto* dati = std::get_if<touchstone::Dati>(&esito);
    ASSERT_NE(dati, nullptr);
    EXPECT_EQ(dati->Frequenze.size(), 1'000'000u);
    // Frequenze is in MHz whatever the unit in the file, so the last one reads as 1 and not as
    // 1,000,000.
    EXPECT_DOUBLE_EQ(dati->Frequenze.back(), 1.0);  // 1 000 000 Hz
}

TEST(LimitiDelFile, OneMoreDataSetIsRefusedWithItsOwnSentence)
{
    const auto esito = touchstone::Leggi(Insiemi(1'000'001), 1);
    const auto* errore = std::get_if<touchstone::Errore>(&esito);
    ASSERT_NE(errore, nullptr);
    // One option line and 1,000,001 sets make 1,000,002 lines, and the set over the limit is the
    // last. The reader must name the line of that set, not the first line or 0.
    EXPECT_EQ(errore->Riga, 1'000'002);  // the option line comes first
    // The limit is written with spaces between thousands, the line number without.
    EXPECT_EQ(errore->Frase, "riga 1000002: più di 1 000 000 di frequenze: il file è troppo lungo");
}

}  // namespace
