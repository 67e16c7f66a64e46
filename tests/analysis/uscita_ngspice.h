#pragma once

// What the ngspice checks share: numbers written for a netlist and the rows
// that ngspice's wrdata writes back, both through the charconv functions.

#include <array>
#include <charconv>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace uscita_ngspice {

inline std::string Numero(double x)
{
    std::array<char, 32> cifre{};
    return std::string(cifre.data(), std::to_chars(cifre.data(), cifre.data() + cifre.size(), x).ptr);
}

// Rows of `colonne` numbers each; empty if the file holds anything else.
inline std::optional<std::vector<std::vector<double>>> LeggiRighe(const std::filesystem::path& file,
                                                                   std::size_t colonne)
{
    std::ifstream in(file);
    const std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<double> numeri;
    const char* p = testo.data();
    const char* const fine = testo.data() + testo.size();
    while (p < fine) {
        while (p < fine && (*p == ' ' || *p == '\n' || *p == '\t' || *p == '\r')) {
            ++p;
        }
        if (p == fine) {
            break;
        }
        double x = 0;
        const auto [dopo, errore] = std::from_chars(p, fine, x);
        if (errore != std::errc{}) {
            return std::nullopt;
        }
        numeri.push_back(x);
        p = dopo;
    }
    if (colonne == 0 || numeri.size() % colonne != 0) {
        return std::nullopt;
    }
    std::vector<std::vector<double>> righe;
    for (std::size_t i = 0; i < numeri.size(); i += colonne) {
        righe.emplace_back(numeri.begin() + static_cast<std::ptrdiff_t>(i),
                           numeri.begin() + static_cast<std::ptrdiff_t>(i + colonne));
    }
    return righe;
}

}  // namespace uscita_ngspice
