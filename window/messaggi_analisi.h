#pragma once

#include <string_view>

// What the analysis window's status line says.
namespace messaggi_analisi {

inline constexpr std::string_view NessunAdattamento = "Nessun adattamento con i valori attuali";

// A field of the analysis window: its caption, and what is wrong with it.
struct Campo {
    std::string_view Didascalia;
    std::string_view Vuoto;        // nothing written
    std::string_view Carattere;    // a character that is not admitted
    std::string_view FuoriScala;   // a value out of its range
};

inline constexpr Campo FMin{
    "f min [MHz]", "Hai dimenticato di scrivere f min in MHz",
    "Errore di inserimento dati per f min in MHz. Puoi scrivere soltanto numeri razionali con il punto come "
    "separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3",
    "f min deve essere maggiore di 0 MHz"};

inline constexpr Campo FMax{
    "f max [MHz]", "Hai dimenticato di scrivere f max in MHz",
    "Errore di inserimento dati per f max in MHz. Puoi scrivere soltanto numeri razionali con il punto come "
    "separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3",
    // f max has no range of its own, only its place above f min.
    "f min deve essere minore di f max"};

inline constexpr Campo Vswr{
    "VSWR limite", "Hai dimenticato di scrivere il VSWR limite",
    "Errore di inserimento dati per il VSWR limite. Puoi scrivere soltanto numeri razionali con il punto come "
    "separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3",
    "Il VSWR limite deve essere maggiore di 1"};

inline constexpr Campo Dispersione{
    "Dispersione Ri, Xi [\u00B1%]", "Hai dimenticato di scrivere la dispersione di Ri e Xi in percento",
    "Errore di inserimento dati per la dispersione di Ri e Xi in percento. Puoi scrivere soltanto numeri razionali "
    "con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3",
    "La dispersione di Ri e Xi deve essere di almeno 0 % e minore di 100 %"};

inline constexpr Campo Tolleranza{
    "Tolleranza L1, C [\u00B1%]", "Hai dimenticato di scrivere la tolleranza di L1 e C in percento",
    "Errore di inserimento dati per la tolleranza di L1 e C in percento. Puoi scrivere soltanto numeri razionali "
    "con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3",
    "La tolleranza di L1 e C deve essere di almeno 0 % e minore di 100 %"};

// After a field's caption: a number beyond the double range.
inline constexpr std::string_view TroppoGrande = ": il numero scritto è troppo grande";

}  // namespace messaggi_analisi
