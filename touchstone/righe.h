#pragma once

#include <string>
#include <string_view>
#include <vector>

// A file's text as lines of words: comments after '!' dropped, blanks and
// tabs between words, LF or CRLF line ends.
namespace touchstone {

struct Riga {
    int Numero = 0;                      // 1-based
    std::string_view Testo;              // without comment, line end and blanks at either end
    std::vector<std::string_view> Voci;  // the words of Testo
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
    std::vector<std::string_view> Argomenti;  // the words after ']'
};

bool EParolaChiave(const Riga& riga);
ParolaChiave LeggiParolaChiave(const Riga& riga);  // refuses a '[' without its ']'

bool ERigaOpzioni(const Riga& riga);
// The words after '#'.
std::vector<std::string_view> VociOpzioni(const Riga& riga);

// Words compared as Touchstone does: ASCII letters in any case.
bool Uguali(std::string_view a, std::string_view b);

}  // namespace touchstone
