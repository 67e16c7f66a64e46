/*
 * Holds the Italian messages as compile-time constants. Each input field has a pair, one text for
 * an empty field and one for a bad character; the single texts after them concern the calculation
 * as a whole. The views point at string literals, so they stay valid for the whole run and can be
 * copied freely.
 */
#pragma once

#include <string_view>

// Every text the handlers show, word for word as the users know them.
namespace finestra_principale::messaggi {

// Filled by position, empty-field text first: swapping the two still compiles and shows the wrong
// message.
struct MessaggiCampo {
    std::string_view Frase;   // the field is empty
    std::string_view Frase1;  // the field holds a character that is not admitted
};

// Adjacent literals are joined with nothing in between, so the space before a closing quote is
// what keeps "numeri" and "razionali" apart.
inline constexpr MessaggiCampo Rs{
    "Hai dimenticato di scrivere la resistenza interna Rs del generatore in ohm",
    "Errore di inserimento dati per la resistenza interna del generatore Rs in ohm. Puoi scrivere soltanto numeri "
    "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"};

inline constexpr MessaggiCampo Ri{
    "Hai dimenticato di scrivere la resistenza di ingresso Ri del transistor in ohm",
    "Errore di inserimento dati per la resistenza di ingresso Ri del transistor in ohm. Puoi scrivere soltanto numeri "
    "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"};

// Unlike a resistance, this value may be negative: Xi < 0 stands for a capacitive input.
inline constexpr MessaggiCampo Xi{
    "Hai dimenticato di scrivere la reattanza di ingresso Xi del transistor in ohm",
    "Errore di inserimento dati per la reattanza di ingresso Xi del transistor in ohm. Puoi scrivere soltanto numeri "
    "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"};

// The unit in the text has to match the one the value is handled in; the analysis heading prints C
// in pF too.
inline constexpr MessaggiCampo C{
    "Hai dimenticato di scrivere la capacità di adattamento C in pF",
    "Errore di inserimento dati per la capacità di adattamento C in pF . Puoi scrivere soltanto numeri razionali con "
    "il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"};

// One value serves both trimmers, as the model puts the same Lpar in series with C1 and with C2.
inline constexpr MessaggiCampo Lpar{
    "Hai dimenticato di scrivere la induttanza parassita dei condensatori variabili C1 e C2",
    "Errore di inserimento dati per la induttanza parassita dei condensatori variabili C1 e C2. Puoi scrivere "
    "soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
    "1E-5 , 5E3"};

inline constexpr MessaggiCampo F{
    "Hai dimenticato di scrivere la frequenza f in MHz",
    "Errore di inserimento dati per la frequenza f in MHz. Puoi scrivere soltanto numeri razionali con il punto come "
    "separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"};

inline constexpr MessaggiCampo L1{
    "Hai dimenticato di scrivere la induttanza di adattamento L1 in nH",
    "Errore di inserimento dati per la induttanza di adattamento L1 in nH. Puoi scrivere soltanto numeri razionali "
    "con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"};

inline constexpr std::string_view Avviso =
    "Cerca comunque di ottenere l'adattamento con C = 0, elimini un condensatore!";

// For inputs that can be calculated but have no solution; a calculation that breaks down has its
// own text below.
inline constexpr std::string_view NessunAdattamento = "Con questi valori non è possibile l'adattamento coniugato";

// A zero divisor or an overflow: not a "no match", the inputs themselves are off.
inline constexpr std::string_view FuoriScala =
    "Con questi valori il calcolo non è possibile (divisione per zero o numero troppo grande): controlla ad esempio "
    "che f e Ri non siano zero";

}  // namespace finestra_principale::messaggi
