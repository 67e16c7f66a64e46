#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

// Reading the exports back, with from_chars only.

// The pieces of a text between separators; a text ending in the separator
// gives no empty piece after it.
inline std::vector<std::string_view> Dividi(std::string_view testo, char separatore)
{
    std::vector<std::string_view> pezzi;
    while (!testo.empty()) {
        const auto dove = testo.find(separatore);
        pezzi.push_back(testo.substr(0, dove));
        if (dove == std::string_view::npos) {
            break;
        }
        testo.remove_prefix(dove + 1);
    }
    return pezzi;
}

// The whole text as one number, or nothing.
inline std::optional<double> LeggiNumero(std::string_view testo)
{
    double x = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), x);
    if (testo.empty() || errore != std::errc{} || fine != testo.data() + testo.size()) {
        return std::nullopt;
    }
    return x;
}

// The numbers of a text split by blanks; nothing when any piece is not one.
inline std::optional<std::vector<double>> LeggiNumeri(std::string_view testo)
{
    std::vector<double> numeri;
    std::size_t inizio = 0;
    while (true) {
        inizio = testo.find_first_not_of(" \t\r\n", inizio);
        if (inizio == std::string_view::npos) {
            return numeri;
        }
        const std::size_t fine = std::min(testo.find_first_of(" \t\r\n", inizio), testo.size());
        const auto numero = LeggiNumero(testo.substr(inizio, fine - inizio));
        if (!numero) {
            return std::nullopt;
        }
        numeri.push_back(*numero);
        inizio = fine;
    }
}
