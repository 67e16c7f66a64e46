#pragma once

#include <string_view>

// What the status line says of a field of the lossy parts. Unlike the
// window's first row, these fields take the decimal comma too.
namespace finestra_analisi::messaggi {

struct FrasiCampoPerdite {
    std::string_view Didascalia;
    std::string_view Vuoto;            // nothing written
    std::string_view NonNumero;        // no number as the field reads one
    std::string_view TroppoGrande;     // beyond the double range
    std::string_view FuoriIntervallo;  // a value outside the range the field takes
};

inline constexpr FrasiCampoPerdite CampoQL1{
    "Q L1", "Hai dimenticato di scrivere il Q di L1",
    "Errore di inserimento dati per il Q di L1. Puoi scrivere soltanto numeri razionali, con la virgola o il punto "
    "come separatore decimale, anche in forma esponenziale. Ad es: 1,23 , 1E-5 , 5E3",
    "Q L1: il numero scritto \u00E8 troppo grande", "Il Q di L1 deve essere di almeno 1 e al massimo 1E6"};

inline constexpr FrasiCampoPerdite CampoQC{
    "Q C", "Hai dimenticato di scrivere il Q di C",
    "Errore di inserimento dati per il Q di C. Puoi scrivere soltanto numeri razionali, con la virgola o il punto "
    "come separatore decimale, anche in forma esponenziale. Ad es: 1,23 , 1E-5 , 5E3",
    "Q C: il numero scritto \u00E8 troppo grande", "Il Q di C deve essere di almeno 1 e al massimo 1E6"};

inline constexpr FrasiCampoPerdite CampoQTrimmer{
    "Q trimmer", "Hai dimenticato di scrivere il Q dei trimmer",
    "Errore di inserimento dati per il Q dei trimmer. Puoi scrivere soltanto numeri razionali, con la virgola o il "
    "punto come separatore decimale, anche in forma esponenziale. Ad es: 1,23 , 1E-5 , 5E3",
    "Q trimmer: il numero scritto \u00E8 troppo grande", "Il Q dei trimmer deve essere di almeno 1 e al massimo 1E6"};

inline constexpr FrasiCampoPerdite CampoPotenza{
    "Potenza [W]", "Hai dimenticato di scrivere la potenza in W",
    "Errore di inserimento dati per la potenza in W. Puoi scrivere soltanto numeri razionali, con la virgola o il "
    "punto come separatore decimale, anche in forma esponenziale. Ad es: 1,23 , 1E-5 , 5E3",
    "Potenza [W]: il numero scritto \u00E8 troppo grande",
    "La potenza deve essere maggiore di 0 W e al massimo 1E6 W"};

}  // namespace finestra_analisi::messaggi
