#pragma once

class QString;

namespace programma {

// Qt's own texts (an entry field's menu, the standard buttons) in Italian, as
// is the rest of the program, whatever the user's locale. Looks for Qt's
// catalogue in cartella; without it those texts stay in English. Returns
// whether it was found.
bool CaricaTraduzioneQt(const QString& cartella);

}  // namespace programma
