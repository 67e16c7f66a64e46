#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace file_progetto {

// A JSON text reduced to the keys asked for, each by its full name
// ("campi.Rs"; the whole text is ""). An object or array stands there empty,
// as a mark of its type: only the keys asked for are kept inside an object,
// and nothing inside an array. All else is skipped as it is read, so a key
// that is not known costs no memory however large it is.
struct ChiaviLette {
    std::map<std::string, nlohmann::json, std::less<>> Valori;
    std::optional<std::string> Doppia;  // the first key asked for that came twice; its first value stays
};

struct LetturaJson {
    std::optional<ChiaviLette> Lette;  // when the text is JSON
    std::size_t ByteErrore = 0;        // else where the parser stopped, from 0
};

LetturaJson LeggiChiavi(std::string_view testo, const std::set<std::string, std::less<>>& nomi);

}  // namespace file_progetto
