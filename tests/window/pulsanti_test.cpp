/*
 * Drives the window through its control names: a test writes texts into fields, clicks buttons,
 * then compares labels, fields and the messages shown. Messages pile up over a test, so comparing
 * the whole list also proves that nothing extra was said. The tests tell two kinds of failure
 * apart: a field that cannot be read leaves the old results standing, while a computation without
 * a result empties all four labels. Tests that look for either run a good match first, so that the
 * labels hold something.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../frasi_form1.h"
#include "../stampa.h"
#include "fieldtext/leggi_numero.h"
#include "finestra.h"

namespace {

using Messaggi = std::vector<std::string>;

std::string S(std::string_view testo) { return std::string(testo); }

// Looped over where a failed match must leave no stale number, so that clearing just some labels
// fails too.
const char* const Risultati[] = {"Label31", "Label32", "Label33", "Label34"};

using Pulsanti = Finestra;

TEST_F(Pulsanti, DefaultsShowTheMatchInResultForm)
{
    Clic("Command2");
    // Results carry two digits before the point and two after, so 39.59E-01 is 3.959 and the text
    // pins four significant digits.
    EXPECT_EQ(Testo("Label31"), "39.59E-01");
    EXPECT_EQ(Testo("Label32"), "80.35E-01");
    EXPECT_EQ(Testo("Label33"), "50.00E+00");
    // Xin is a rounding residue below 1E-12: negative here, so "-" and the separator at place 4.
    const QString Xin = Testo("Label34");
    // Sign, two digits, separator, two decimals, E, exponent sign and two exponent digits make 10.
    // Stopping here keeps the indexing below inside the string.
    ASSERT_EQ(Xin.size(), 10) << Xin.toStdString();
    EXPECT_EQ(Xin[0], '-');
    EXPECT_EQ(Xin[3], '.');
    EXPECT_LT(std::fabs(fieldtext::LeggiNumero(Xin.toStdString())), 1E-12);
    EXPECT_TRUE(Mostrati().empty());
    // The match never touches an entry field.
    EXPECT_EQ(Testo("Text13"), "4.58");
    EXPECT_EQ(Testo("Text3"), "0");
}

TEST_F(Pulsanti, SizingWritesL1AndCAndAdvisesTryingWithoutC)
{
    Clic("Command2");
    const QString C1 = Testo("Label31");
    Clic("Command1");
    EXPECT_EQ(Testo("Text13"), "44.26E-01");
    EXPECT_EQ(Testo("Text3"), "23.70E+00");
    EXPECT_EQ(Mostrati(), Messaggi{S(frasi_form1::Avviso)});
    // The results are the sizing's business neither way.
    EXPECT_EQ(Testo("Label31"), C1);
}

TEST_F(Pulsanti, MatchWorksOnTheSizedTextsAsWritten)
{
    // The sizing leaves 44.26E-01 and 23.70E+00 in the fields, so the match must read the exponent
    // form the program itself writes.
    Clic("Command1");
    Clic("Command2");
    EXPECT_EQ(Mostrati(), Messaggi{S(frasi_form1::Avviso)});
    EXPECT_EQ(Testo("Label33"), "50.00E+00");
    const double Xin = fieldtext::LeggiNumero(Testo("Label34").toStdString());
    EXPECT_LT(std::fabs(Xin), 1E-12);
    for (const char* capacita : {"Label31", "Label32"}) {
        EXPECT_GT(fieldtext::LeggiNumero(Testo(capacita).toStdString()), 0) << capacita;
    }
    // With C in place the trimmers differ from the defaults' match.
    EXPECT_NE(Testo("Label31"), "39.59E-01");
}

TEST_F(Pulsanti, NegativeXiClampsCWithoutAdvice)
{
    Scrivi("Text5", "-5.9");
    Clic("Command1");
    // 10.00E-05 is 0.0001, the small positive value C is clamped to.
    EXPECT_EQ(Testo("Text3"), "10.00E-05");
    EXPECT_TRUE(Mostrati().empty());
}

TEST_F(Pulsanti, NoMatchEmptiesTheResults)
{
    Clic("Command2");
    ASSERT_FALSE(Testo("Label31").isEmpty());
    Scrivi("Text1", "200");
    Clic("Command2");
    for (const char* risultato : Risultati) {
        EXPECT_EQ(Testo(risultato), "") << risultato;
    }
    EXPECT_EQ(Mostrati(), Messaggi{S(frasi_form1::NessunAdattamento)});
}

// The shunt branch is inductive overall, yet C2 itself is a capacitor.
TEST_F(Pulsanti, MatchWithAnInductiveShuntBranchIsShown)
{
    // Text1 stays at 50 and Text3 at 0, so the match must again come to 50.00E+00.
    for (const auto& [campo, testo] : {std::pair{"Text2", "5.8"}, std::pair{"Text5", "-103"}, std::pair{"Text6", "47"},
                                       std::pair{"Text9", "546"}, std::pair{"Text13", "2.9"}}) {
        Scrivi(campo, QString::fromLatin1(testo));
    }
    Clic("Command2");
    EXPECT_TRUE(Mostrati().empty());
    EXPECT_EQ(Testo("Label31"), "67.73E-02");
    EXPECT_EQ(Testo("Label32"), "31.93E-01");
    EXPECT_EQ(Testo("Label33"), "50.00E+00");
    EXPECT_LT(std::fabs(fieldtext::LeggiNumero(Testo("Label34").toStdString())), 1E-9);
}

TEST_F(Pulsanti, ZeroFrequencyIsOutOfRangeForBothButtons)
{
    Clic("Command2");
    // A zero is a well-formed number, so the expected message is about range, not about the
    // field's text.
    Scrivi("Text9", "0");

    Clic("Command1");
    EXPECT_EQ(Mostrati(), Messaggi{S(frasi_form1::FuoriScala)});
    EXPECT_EQ(Testo("Text13"), "4.58");
    EXPECT_EQ(Testo("Text3"), "0");

    Clic("Command2");
    // The second refusal joins the first in the list. The outer parentheses keep the macro from
    // splitting the braces at their comma.
    EXPECT_EQ(Mostrati(), (Messaggi{S(frasi_form1::FuoriScala), S(frasi_form1::FuoriScala)}));
    for (const char* risultato : Risultati) {
        EXPECT_EQ(Testo(risultato), "") << risultato;
    }
}

TEST_F(Pulsanti, ZeroRiIsOutOfRange)
{
    Scrivi("Text2", "0");
    Clic("Command2");
    EXPECT_EQ(Mostrati(), Messaggi{S(frasi_form1::FuoriScala)});
}

struct CasoCampo {
    const char* nome;
    const char* campo;
    const char* testo;
    std::string_view messaggio;
};

// GoogleTest finds this by argument lookup and prints a failing case in words instead of raw
// bytes.
void PrintTo(const CasoCampo& caso, std::ostream* os)
{
    *os << caso.nome << ": " << caso.campo << " holding " << Citato(caso.testo) << " -> "
        << testing::PrintToString(caso.messaggio);
}

class CampoErrato : public Finestra, public testing::WithParamInterface<CasoCampo> {};

TEST_P(CampoErrato, ShowsItsMessageAndChangesNothing)
{
    const CasoCampo& caso = GetParam();
    Clic("Command2");
    const QString C1 = Testo("Label31");
    Scrivi(caso.campo, QString::fromUtf8(caso.testo));
    // A later field at fault too must not be reported.
    Scrivi("Text13", "x");
    Clic("Command2");
    EXPECT_EQ(Mostrati(), Messaggi{S(caso.messaggio)});
    EXPECT_EQ(Testo(caso.campo), QString::fromUtf8(caso.testo));
    // C1 survives because a refused field stops the press before the labels are touched.
    EXPECT_EQ(Testo("Label31"), C1);
}

// An empty field has its own message, apart from the one for foreign text. A decimal comma and a
// leading blank count as foreign: 2,71 is not read as 2, and the blank is not trimmed.
INSTANTIATE_TEST_SUITE_P(Casi, CampoErrato,
                         testing::Values(CasoCampo{"RsLetters", "Text1", "abc", frasi_form1::Rs.estraneo},
                                         CasoCampo{"RiDecimalComma", "Text2", "2,71", frasi_form1::Ri.estraneo},
                                         CasoCampo{"XiBlank", "Text5", " 5.9", frasi_form1::Xi.estraneo},
                                         CasoCampo{"CEmpty", "Text3", "", frasi_form1::C.vuoto},
                                         CasoCampo{"LparOhm", "Text6", "6\u03A9", frasi_form1::Lpar.estraneo},
                                         CasoCampo{"FrequencyEmpty", "Text9", "", frasi_form1::F.vuoto}),
                         [](const testing::TestParamInfo<CasoCampo>& info) { return std::string(info.param.nome); });

TEST_F(Pulsanti, MatchChecksTheSevenFieldsInOrder)
{
    ControllaOrdine("Command2", frasi_form1::OrdineCalcola);
    Clic("Command2");
    EXPECT_TRUE(Mostrati().empty());
    EXPECT_EQ(Testo("Label33"), "50.00E+00");
}

TEST_F(Pulsanti, SizingChecksItsThreeFieldsInOrder)
{
    const frasi_form1::Campo ordine[] = {frasi_form1::Ri, frasi_form1::Xi, frasi_form1::F};
    ControllaOrdine("Command1", ordine);
    // Rs, Lpar, L1 and C are no business of the sizing.
    Scrivi("Text1", "abc");
    // Letters in Rs and an empty Lpar would each stop a match, yet here the advice alone must
    // appear.
    Scrivi("Text6", "");
    Clic("Command1");
    EXPECT_EQ(Mostrati(), Messaggi{S(frasi_form1::Avviso)});
}

TEST_F(Pulsanti, ClearEmptiesAllButRs)
{
    Clic("Command2");
    Clic("Command3");
    for (const char* nome : {"Label31", "Label32", "Label33", "Label34", "Text13", "Text3", "Text9", "Text6", "Text2",
                             "Text5"}) {
        EXPECT_EQ(Testo(nome), "") << nome;
    }
    EXPECT_EQ(Testo("Text1"), "50");
    EXPECT_TRUE(Mostrati().empty());

    // Both computing buttons now stop at Ri, the first cleared field they check.
    Clic("Command2");
    Clic("Command1");
    EXPECT_EQ(Mostrati(), (Messaggi{S(frasi_form1::Ri.vuoto), S(frasi_form1::Ri.vuoto)}));
    // Spelled out once, because comparing with the constant alone would let the wording change
    // unnoticed.
    EXPECT_EQ(Mostrati().front(), "Hai dimenticato di scrivere la resistenza di ingresso Ri del transistor in ohm");
}

TEST_F(Pulsanti, ExitClosesTheWindow)
{
    Clic("Command4");
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(Mostrati().empty());
}

}  // namespace
