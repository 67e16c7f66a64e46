#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "touchstone/touchstone.h"

class QWidget;

namespace finestra_analisi {

// A Touchstone file as loaded: its name (without folders), its text as read,
// so that a project can keep it, and its data, shared with the analyses
// that follow them.
struct FileTouchstone {
    QString Nome;
    std::string Testo;
    std::shared_ptr<const touchstone::Dati> Dati;  // never null
};

// The data of a file's text, or the sentence a message box shows, naming the file.
std::variant<FileTouchstone, QString> LeggiTouchstone(const QString& nome, std::string testo);

// The same from the file at percorso.
std::variant<FileTouchstone, QString> ApriTouchstone(const QString& percorso);

// Asks the user for a file to read: its path, empty when the user gives up.
using SceltaFile = std::function<QString(const QString& titolo)>;

// The file dialog for S-parameters: .s1p, .s2p, .ts, or any file.
QString ScegliFileTouchstone(QWidget* genitore, const QString& titolo);

}  // namespace finestra_analisi
