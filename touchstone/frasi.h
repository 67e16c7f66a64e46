#pragma once

#include <string>
#include <string_view>

#include "touchstone/touchstone.h"

// How the reader words its refusals. It throws them, and Leggi alone catches.
namespace touchstone {

// "riga N: frase"; a riga of 0 names the whole file and adds nothing.
[[noreturn]] void Rifiuta(int riga, const std::string& frase);

// A word of the file between «», cut short and with control bytes made
// visible, so that no file can make the sentence unreadable or huge.
std::string Citazione(std::string_view voce);

std::string TestoIntero(long long n);
std::string TestoDecimale(double x);  // the shortest digits that read back as x

}  // namespace touchstone
