// Every result text must survive being written into a field and read again:
// the sizing writes L1 and C where the match reads them.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "fieldtext/controllo_casella_testo.h"
#include "fieldtext/leggi_numero.h"
#include "fieldtext/testo_risultato.h"
#include "../messaggi_registrati.h"

namespace {

using fieldtext::LeggiNumero;
using fieldtext::TestoRisultato;

std::vector<double> Valori()
{
    std::vector<double> valori{std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min(), 3.95949, 8.03528773413, -2.4869E-14,
                               99.995, 9.9995, 0.0001, 0.00001};
    for (int e = -323; e <= 308; ++e) {
        valori.push_back(std::pow(10.0, e));
        valori.push_back(-std::pow(10.0, e) * 9.99951);  // a carry wherever it still fits
    }
    // Random bit patterns cover every binade, the subnormals included.
    std::mt19937_64 generatore(20261222);
    while (valori.size() < 20000) {
        const double x = std::bit_cast<double>(generatore());
        if (std::isfinite(x)) {
            valori.push_back(x);
        }
    }
    return valori;
}

int EsponenteDelTesto(const std::string& testo)
{
    const std::size_t e = testo.find('E');
    int esponente = 0;
    const char* inizio = testo.data() + e + 2;
    std::from_chars(inizio, testo.data() + testo.size(), esponente);
    return testo[e + 1] == '-' ? -esponente : esponente;
}

TEST(AndataRitorno, EveryTextPassesTheCheckAndParsesBackToTheShownValue)
{
    for (const double x : Valori()) {
        if (!std::isfinite(x)) {
            continue;  // the overflowing carries above
        }
        const std::string testo = TestoRisultato(x, x < 0 ? 4 : 3);
        SCOPED_TRACE(testo);

        MessaggiRegistrati messaggi;
        std::int16_t Bandierina = -1;
        fieldtext::ControlloCasellaTesto(testo, "vuoto", "estraneo", Bandierina, messaggi.Mostra());
        ASSERT_EQ(Bandierina, 0);
        ASSERT_TRUE(messaggi.mostrati.empty());

        const double letto = LeggiNumero(testo);
        if (std::isinf(letto)) {
            // Only the top of the range rounds to "17.98E+307", which is beyond it;
            // the engine then reports the value as out of range.
            ASSERT_GE(std::fabs(x), 1.7975E308) << "x " << x;
            continue;
        }
        // Shown and read values are the same number: formatting it again gives the same text.
        ASSERT_EQ(TestoRisultato(letto, letto < 0 ? 4 : 3), testo);
        // And it is x rounded to the mantissa's last place: at most half a unit of it away.
        const double mezzaUnita = 0.5 * std::pow(10.0, EsponenteDelTesto(testo) - 2);
        ASSERT_LE(std::fabs(letto - x), mezzaUnita * (1 + 1e-9) + std::numeric_limits<double>::denorm_min())
            << "x " << x;
    }
}

}  // namespace
