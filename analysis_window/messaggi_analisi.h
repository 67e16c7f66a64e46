#pragma once

#include <string_view>

// What the analysis window's status line says.
namespace finestra_analisi::messaggi {

inline constexpr std::string_view NessunAdattamento = "Nessun adattamento con i valori attuali";
// After "Azzera": no match was attempted.
inline constexpr std::string_view NessunProgetto =
    "Nessun progetto: premi \u00ABCalcola C1 e C2\u00BB o \u00ABAnalisi\u2026\u00BB";
// After a field's sentence, while the figures on show are older than the fields.
inline constexpr std::string_view RisultatiPrecedenti = "I risultati mostrati sono quelli degli ultimi valori validi.";
// A click for a seventh marker.
inline constexpr std::string_view MarcatoriEsauriti =
    "Al massimo 6 marcatori: per aggiungerne un altro, togline uno con il tasto destro o con Canc nella tabella";

// A field of the analysis window: its caption, and what is wrong with it.
struct FrasiCampo {
    std::string_view Didascalia;
    std::string_view Vuoto;            // nothing written
    std::string_view Carattere;        // a character or an arrangement that is not admitted
    std::string_view FuoriIntervallo;  // a value outside the range the field takes
};

inline constexpr FrasiCampo CampoFMin{
    "f min [MHz]", "Hai dimenticato di scrivere f min in MHz",
    "Errore di inserimento dati per f min in MHz. Puoi scrivere soltanto numeri razionali con il punto o la "
    "virgola come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1,23 , 1E-5 , 5E3",
    "f min deve essere maggiore di 0 MHz"};

inline constexpr FrasiCampo CampoFMax{
    "f max [MHz]", "Hai dimenticato di scrivere f max in MHz",
    "Errore di inserimento dati per f max in MHz. Puoi scrivere soltanto numeri razionali con il punto o la "
    "virgola come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1,23 , 1E-5 , 5E3",
    // f max has no range of its own, only its place above f min.
    "f min deve essere minore di f max"};

inline constexpr FrasiCampo CampoVswr{
    "VSWR limite", "Hai dimenticato di scrivere il VSWR limite",
    "Errore di inserimento dati per il VSWR limite. Puoi scrivere soltanto numeri razionali con il punto o la "
    "virgola come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1,23 , 1E-5 , 5E3",
    "Il VSWR limite deve essere maggiore di 1"};

inline constexpr FrasiCampo CampoDispersione{
    "Dispersione Ri, Xi [\u00B1%]", "Hai dimenticato di scrivere la dispersione di Ri e Xi in percento",
    "Errore di inserimento dati per la dispersione di Ri e Xi in percento. Puoi scrivere soltanto numeri razionali "
    "con il punto o la virgola come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1,23 , 1E-5 , "
    "5E3",
    "La dispersione di Ri e Xi deve essere di almeno 0 % e minore di 100 %"};

inline constexpr FrasiCampo CampoTolleranza{
    "Tolleranza L1, C [\u00B1%]", "Hai dimenticato di scrivere la tolleranza di L1 e C in percento",
    "Errore di inserimento dati per la tolleranza di L1 e C in percento. Puoi scrivere soltanto numeri razionali "
    "con il punto o la virgola come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1,23 , 1E-5 , "
    "5E3",
    "La tolleranza di L1 e C deve essere di almeno 0 % e minore di 100 %"};

// After a field's caption: a number beyond the double range.
inline constexpr std::string_view TroppoGrande = ": il numero scritto è troppo grande";

}  // namespace finestra_analisi::messaggi
