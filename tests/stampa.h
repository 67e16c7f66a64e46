#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <string>

// For the table cases' PrintTo: the shortest text that reads back as the same
// number, whatever the locale, so a failing case's inputs can be pasted back.
template <typename T>
std::string Numero(T x)
{
    char testo[32];
    const char* fine = std::to_chars(testo, testo + sizeof testo, x).ptr;
    return std::string(static_cast<const char*>(testo), fine);
}

// A text as GoogleTest shows one: quoted, with anything unprintable escaped.
inline std::string Citato(const char* testo)
{
    return testo == nullptr ? std::string("nullptr") : testing::PrintToString(std::string(testo));
}
