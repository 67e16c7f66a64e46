/*
 * Turns a byte offset into a line and column by cutting the text at the offset, then counting the
 * newlines before it and the characters since the last one.
 */
#include "progetto/posizione_testo.h"

#include <algorithm>

namespace file_progetto {

namespace {

constexpr std::string_view SegnoOrdineByte = "\xEF\xBB\xBF";

bool Continuazione(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

Posizione PosizioneDi(std::string_view testo, std::size_t offset)
{
    const std::string_view prima = testo.substr(0, std::min(offset, testo.size()));
    const std::size_t ultimoACapo = prima.rfind('\n');
    std::string_view riga = ultimoACapo == std::string_view::npos ? prima : prima.substr(ultimoACapo + 1);
    if (ultimoACapo == std::string_view::npos && riga.starts_with(SegnoOrdineByte)) {
        riga.remove_prefix(SegnoOrdineByte.size());
    }
    const auto righePrima = static_cast<std::size_t>(std::count(prima.begin(), prima.end(), '\n'));
    const auto caratteri =
        static_cast<std::size_t>(std::count_if(riga.begin(), riga.end(), [](char c) { return !Continuazione(c); }));
    return {righePrima + 1, caratteri + 1};
}

}  // namespace file_progetto
