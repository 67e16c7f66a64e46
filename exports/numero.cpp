#include "exports/numero.h"

#include <array>
#include <charconv>

namespace esportazione {

std::string Numero(double x)
{
    std::array<char, 32> cifre{};  // the longest shortest form, "-2.2250738585072014e-308", fits
    return std::string(cifre.data(), std::to_chars(cifre.data(), cifre.data() + cifre.size(), x).ptr);
}

}  // namespace esportazione
