#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "controlli.h"
#include "frasi_form1.h"
#include "messaggi_registrati.h"

// Form1's controls, with its messages recorded instead of boxed.
class ControlliForm1 : protected Controlli {
protected:
    MessaggiRegistrati messaggi;

    std::vector<std::string> Mostrati() { return messaggi.mostrati; }

    // Empties every field the button checks, then fills them one by one: each
    // press must stop at the next field in order, with that field's message.
    // dopo, if given, checks more after each of those presses.
    void ControllaOrdine(const char* pulsante, std::span<const frasi_form1::Campo> ordine,
                         const std::function<void(const frasi_form1::Campo&)>& dopo = {})
    {
        for (const frasi_form1::Campo& c : ordine) {
            Scrivi(c.nome, "");
        }
        for (const frasi_form1::Campo& c : ordine) {
            messaggi.mostrati.clear();
            Clic(pulsante);
            EXPECT_EQ(Mostrati(), std::vector<std::string>{std::string(c.vuoto)}) << pulsante << " at " << c.nome;
            if (dopo) {
                dopo(c);
            }
            Scrivi(c.nome, QString::fromLatin1(c.predefinito));
        }
        messaggi.mostrati.clear();
    }
};
