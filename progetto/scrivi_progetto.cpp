/*
 * Builds the project's JSON as a tree and prints it once at the end. The same key tables that the
 * reader walks give the names and their order, and a pointer to member in each entry gives the
 * field, so writer and reader keep in step.
 */
#include "progetto/scrivi_progetto.h"

#include <nlohmann/json.hpp>

#include "progetto/chiavi.h"

namespace file_progetto {

namespace {

using Json = nlohmann::ordered_json;  // keeps the order of insertion

Json Incluso(const FileIncluso& file)
{
    Json j = Json::object();
    j[std::string(chiavi::Nome)] = file.Nome;
    j[std::string(chiavi::Testo)] = file.Testo;
    return j;
}

}  // namespace

std::string Scrivi(const Progetto& progetto)
{
    Json j = Json::object();
    j[std::string(chiavi::Formato)] = std::string(chiavi::NomeFormato);
    j[std::string(chiavi::Versione)] = chiavi::VersioneAttuale;

    Json campi = Json::object();
    for (const auto& chiave : chiavi::DiCampi) {
        campi[std::string(chiave.Nome)] = progetto.Campi.*chiave.Membro;
    }
    j[std::string(chiavi::Campi)] = std::move(campi);

    Json analisi = Json::object();
    for (const auto& chiave : chiavi::DiAnalisi) {
        // Absent means nullopt: a field left empty is still written, as "".
        if (const auto& testo = progetto.Analisi.*chiave.Membro) {
            analisi[std::string(chiave.Nome)] = *testo;
        }
    }
    j[std::string(chiavi::Analisi)] = std::move(analisi);

    Json file = Json::object();
    for (const auto& chiave : chiavi::DiFile) {
        if (const auto& incluso = progetto.File.*chiave.Membro) {
            file[std::string(chiave.Nome)] = Incluso(*incluso);
        }
    }
    // The choice goes inside the object the loop has just made. Without a transistor file,
    // operator[] would create one with no name or text, which Leggi refuses.
    if (progetto.File.Transistor && progetto.File.ZiTransistor) {
        for (const auto& [scelta, valore] : chiavi::ValoriImpedenza) {
            if (scelta == *progetto.File.ZiTransistor) {
                file[std::string(chiavi::Transistor)][std::string(chiavi::Impedenza)] = std::string(valore);
            }
        }
    }
    j[std::string(chiavi::File)] = std::move(file);

    // The default handler would throw on invalid UTF-8; false leaves characters beyond ASCII
    // unescaped.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace file_progetto
