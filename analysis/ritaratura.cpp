#include "analysis/ritaratura.h"

#include <cmath>

#include "analysis/transistor_file.h"

namespace analisi {

namespace {

constexpr double VariazioneTrascurabile = 1E-6;  // of the design's value

Verso VersoDi(double variazione, double delProgetto)
{
    if (!(std::fabs(variazione) > VariazioneTrascurabile * delProgetto)) {
        return Verso::Invariato;
    }
    return variazione > 0 ? Verso::Aumentare : Verso::Diminuire;
}

}  // namespace

std::optional<Ritaratura> RitaraDaMisura(const Rete& progetto, const touchstone::Dati& misura)
{
    // Port 1 of the measurement closed as the VNA closed it: the same
    // reflection-to-impedance step as the transistor's own data.
    const auto ingresso = ImpedenzaIngresso(misura, progetto.f);
    if (!ingresso) {
        return std::nullopt;
    }
    const auto reale = TransistorDaIngresso(progetto, *ingresso, progetto.f);
    if (!reale) {
        return std::nullopt;
    }
    const auto adattamento = matching::CalcolaC1C2(progetto.Rs, reale->real(), reale->imag(), progetto.Lpar,
                                                   progetto.f, progetto.L1, progetto.C);
    const double variazioneC1 = adattamento.Riuscito ? adattamento.C1 - progetto.C1 : 0;
    const double variazioneC2 = adattamento.Riuscito ? adattamento.C2 - progetto.C2 : 0;
    return Ritaratura{.Ingresso = *ingresso,
                      .ZiReale = *reale,
                      .Adattamento = adattamento,
                      .VariazioneC1 = variazioneC1,
                      .VariazioneC2 = variazioneC2,
                      .VersoC1 = VersoDi(variazioneC1, progetto.C1),
                      .VersoC2 = VersoDi(variazioneC2, progetto.C2)};
}

}  // namespace analisi
