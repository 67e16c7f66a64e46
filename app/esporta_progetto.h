#pragma once

#include <QString>

#include <string>

namespace programma {

struct FormatoEsportazione;

// One export of a saved project, with no window: the design worked out as
// "Calcola C1 e C2" does from Form1's fields, over the band of the analysis
// window's fields as it would read them. "" when written; else the Italian
// sentence, and nothing is written. The pictures and the build sheet need
// the application object made first; the sheet is dated today.
std::string EsportaProgetto(const FormatoEsportazione& formato, const QString& progetto, const QString& uscita);

}  // namespace programma
