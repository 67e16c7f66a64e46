#include "fieldtext/cifre_bordi.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fieldtext {

namespace {

constexpr int CifreMinime = 4;
constexpr int CifreMassime = 17;  // enough to give back any double

// x as it reads when written with n significant digits, and the decimal
// place of its last digit (−2 for hundredths).
struct Scritto {
    double valore;
    int ultimaCifra;
};

Scritto Scrivi(double x, int cifre)
{
    char testo[40];
    const char* const fine =
        std::to_chars(testo, testo + sizeof testo, x, std::chars_format::scientific, cifre - 1).ptr;
    double valore = 0;
    std::from_chars(testo, fine, valore);
    // The exponent follows the "e"; from_chars takes its "-" but not a "+".
    const char* esponente = std::find(static_cast<const char*>(testo), fine, 'e') + 1;
    if (*esponente == '+') {
        ++esponente;
    }
    int e = 0;
    std::from_chars(esponente, fine, e);
    return {valore, e - cifre + 1};
}

// The decimal place of x's first significant digit.
int PrimaCifra(double x) { return Scrivi(x, CifreMassime).ultimaCifra + CifreMassime - 1; }

}  // namespace

CifreBordi CifreBordiBanda(double inferiore, double superiore)
{
    if (!std::isfinite(inferiore) || !std::isfinite(superiore) || !(inferiore < superiore)) {
        return {CifreMinime, CifreMinime};
    }
    const Scritto larghezza = Scrivi(superiore - inferiore, CifreMinime);
    const int terzaCifra = larghezza.ultimaCifra + 1;
    const int primaInferiore = PrimaCifra(inferiore);
    const int primaSuperiore = PrimaCifra(superiore);
    // From the place that gives the larger edge 4 digits, one place finer at a time.
    for (int posto = std::max(primaInferiore, primaSuperiore) - (CifreMinime - 1);; --posto) {
        const int cifreInferiore = std::clamp(primaInferiore - posto + 1, CifreMinime, CifreMassime);
        const int cifreSuperiore = std::clamp(primaSuperiore - posto + 1, CifreMinime, CifreMassime);
        const Scritto a = Scrivi(inferiore, cifreInferiore);
        const Scritto b = Scrivi(superiore, cifreSuperiore);
        const int ultima = std::max(a.ultimaCifra, b.ultimaCifra);
        if (ultima <= terzaCifra) {
            // Half a unit of the coarser last place, a tie included.
            const double tolleranza = 0.5 * std::pow(10.0, std::max(ultima, larghezza.ultimaCifra)) * (1 + 1E-9);
            if (std::fabs((b.valore - a.valore) - larghezza.valore) <= tolleranza) {
                return {cifreInferiore, cifreSuperiore};
            }
        }
        if (cifreInferiore == CifreMassime && cifreSuperiore == CifreMassime) {
            return {CifreMassime, CifreMassime};
        }
    }
}

}  // namespace fieldtext
