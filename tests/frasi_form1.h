#pragma once

#include <string_view>

// Form1's messages as its users know them, typed here word for word from what
// they were promised, so that a slip in the program's own copy shows.
namespace frasi_form1 {

struct Campo {
    const char* nome;        // the entry field
    const char* predefinito;  // its text at start
    std::string_view vuoto;   // the field is empty
    std::string_view estraneo;  // it holds a character that is not admitted
};

inline constexpr Campo Rs{
    "Text1", "50", "Hai dimenticato di scrivere la resistenza interna Rs del generatore in ohm",
    "Errore di inserimento dati per la resistenza interna del generatore Rs in ohm. Puoi scrivere soltanto numeri "
    "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"};

inline constexpr Campo Ri{
    "Text2", "2.71", "Hai dimenticato di scrivere la resistenza di ingresso Ri del transistor in ohm",
    "Errore di inserimento dati per la resistenza di ingresso Ri del transistor in ohm. Puoi scrivere soltanto "
    "numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"};

inline constexpr Campo Xi{
    "Text5", "5.9", "Hai dimenticato di scrivere la reattanza di ingresso Xi del transistor in ohm",
    "Errore di inserimento dati per la reattanza di ingresso Xi del transistor in ohm. Puoi scrivere soltanto "
    "numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"};

inline constexpr Campo C{
    "Text3", "0", "Hai dimenticato di scrivere la capacità di adattamento C in pF",
    "Errore di inserimento dati per la capacità di adattamento C in pF . Puoi scrivere soltanto numeri razionali "
    "con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"};

inline constexpr Campo Lpar{
    "Text6", "6", "Hai dimenticato di scrivere la induttanza parassita dei condensatori variabili C1 e C2",
    "Errore di inserimento dati per la induttanza parassita dei condensatori variabili C1 e C2. Puoi scrivere "
    "soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
    "1E-5 , 5E3"};

inline constexpr Campo F{
    "Text9", "470", "Hai dimenticato di scrivere la frequenza f in MHz",
    "Errore di inserimento dati per la frequenza f in MHz. Puoi scrivere soltanto numeri razionali con il punto "
    "come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"};

inline constexpr Campo L1{
    "Text13", "4.58", "Hai dimenticato di scrivere la induttanza di adattamento L1 in nH",
    "Errore di inserimento dati per la induttanza di adattamento L1 in nH. Puoi scrivere soltanto numeri razionali "
    "con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"};

// The order in which "Calcola C1 e C2" (and "Analisi…") checks its seven fields.
inline constexpr Campo OrdineCalcola[] = {Rs, Ri, Xi, C, Lpar, F, L1};

inline constexpr std::string_view Avviso =
    "Cerca comunque di ottenere l'adattamento con C = 0, elimini un condensatore!";

inline constexpr std::string_view NessunAdattamento = "Con questi valori non è possibile l'adattamento coniugato";

// Not one of the sixteen: the program's own word for a zero divisor or an overflow.
inline constexpr std::string_view FuoriScala =
    "Con questi valori il calcolo non è possibile (divisione per zero o numero troppo grande): controlla ad esempio "
    "che f e Ri non siano zero";

}  // namespace frasi_form1
