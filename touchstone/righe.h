#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A file's text as lines of words: comments after '!' dropped, blanks and
// tabs between words, LF or CRLF line ends.
namespace touchstone {

// No line of a file we read holds more than nine values, so only the first
// words are kept: a 64 MB line of one-digit numbers must not become a
// vector of 32 million words. Quante still counts them all.
inline constexpr std::size_t MassimoVoci = 16;

struct Riga {
    int Numero = 0;                      // 1-based
    std::string_view Testo;              // without comment, line end and blanks at either end
    std::vector<std::string_view> Voci;  // the first MassimoVoci words of Testo
    std::size_t Quante = 0;              // how many words Testo has
};

class Righe {
public:
    explicit Righe(std::string_view testo) : resto_(testo) {}

    // The next line that holds more than a comment; false at the end.
    bool Prossima(Riga& riga);

private:
    std::string_view resto_;
    int numero_ = 0;
    bool finito_ = false;
};

// A line that is a keyword, "[Name] arguments".
struct ParolaChiave {
    std::string Nome;                         // lower case, single blanks, as compared
    std::string_view Scritta;                 // "[Name]" as the file writes it, for messages
    std::vector<std::string_view> Argomenti;  // the words after ']', the first MassimoVoci of them
};

bool EParolaChiave(const Riga& riga);
ParolaChiave LeggiParolaChiave(const Riga& riga);  // refuses a '[' without its ']'

bool ERigaOpzioni(const Riga& riga);
// The words after '#', the first MassimoVoci of them.
std::vector<std::string_view> VociOpzioni(const Riga& riga);

// Words compared as Touchstone does: ASCII letters in any case.
bool Uguali(std::string_view a, std::string_view b);

}  // namespace touchstone
