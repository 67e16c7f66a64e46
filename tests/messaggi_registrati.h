#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fieldtext/controllo_casella_testo.h"

// Stands in for the message box: keeps what would have been shown.
struct MessaggiRegistrati {
    std::vector<std::string> mostrati;

    fieldtext::MostraMessaggio Mostra()
    {
        return [this](std::string_view messaggio) { mostrati.emplace_back(messaggio); };
    }
};
