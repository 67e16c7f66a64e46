/*
 * Turns S-parameters into the impedance that stands for the transistor at one frequency. For a
 * sweep, TransistoreA takes it from the file through ZiDalFile, or from the network's fields where
 * there is no file. ZiDalFile chooses between the plain input impedance and the simultaneous
 * match, which must first pass the test on the figures of StabilitaA. An empty result at any step
 * is handed up as it is, never replaced by another model.
 */
#include "analysis/transistor_file.h"

#include <cmath>
#include <complex>

#include "analysis/perdite.h"

namespace analisi {

namespace {

using Complesso = std::complex<double>;

bool Finito(Complesso z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// Γ seen from a reference R, as an impedance; empty at Γ = 1.
std::optional<Impedenza> DaRiflessione(Complesso gamma, double R)
{
    if (gamma == 1.0) {
        return std::nullopt;
    }
    // With R = 50, Γ = 0.5 gives 50·1.5/0.5 = 150 ohm. A Γ close enough to 1 can still overflow,
    // hence the test that follows.
    const Impedenza z = R * (1.0 + gamma) / (1.0 - gamma);
    if (!Finito(z)) {
        return std::nullopt;
    }
    return z;
}

struct DuePorte {
    Complesso S11, S12, S21, S22;
};

std::optional<DuePorte> DuePorteA(const touchstone::Dati& dati, double f)
{
    if (dati.Porte != 2) {
        return std::nullopt;
    }
    const auto s = touchstone::SA(dati, f);
    if (!s) {
        return std::nullopt;
    }
    return DuePorte{(*s)[0], (*s)[1], (*s)[2], (*s)[3]};
}

Complesso Delta(const DuePorte& s) { return s.S11 * s.S22 - s.S12 * s.S21; }

}  // namespace

std::optional<Impedenza> ImpedenzaIngresso(const touchstone::Dati& dati, double f)
{
    const auto s = touchstone::SA(dati, f);
    if (!s) {
        return std::nullopt;
    }
    // Only the first parameter is used, so the data need not be a 2-port here.
    return DaRiflessione((*s)[0], dati.Riferimento);
}

std::optional<Stabilita> StabilitaA(const touchstone::Dati& dati, double f)
{
    const auto s = DuePorteA(dati, f);
    if (!s) {
        return std::nullopt;
    }
    const Complesso delta = Delta(*s);
    const double anello = std::abs(s->S12 * s->S21);
    if (anello == 0) {
        return std::nullopt;
    }
    // With S11 = S22 = 0, S12 = 0.1 and S21 = 2, anello is 0.2 and Δ is −0.2, so K = 1.04/0.4 =
    // 2.6 and μ = 1/0.2 = 5.
    const double K = (1 - std::norm(s->S11) - std::norm(s->S22) + std::norm(delta)) / (2 * anello);
    const double mu = (1 - std::norm(s->S11)) / (std::abs(s->S22 - delta * std::conj(s->S11)) + anello);
    if (!std::isfinite(K) || !std::isfinite(mu)) {
        return std::nullopt;
    }
    return Stabilita{K, std::abs(delta), mu};
}

std::optional<Impedenza> ImpedenzaAdattamentoSimultaneo(const touchstone::Dati& dati, double f)
{
    const auto stabilita = StabilitaA(dati, f);
    if (!stabilita || !(stabilita->K > 1 && stabilita->ModuloDelta < 1)) {
        return std::nullopt;
    }
    // Dereferenced without a test because StabilitaA has already read the same 2-port at the same
    // f.
    const auto s = *DuePorteA(dati, f);
    const Complesso delta = Delta(s);
    const double B1 = 1 + std::norm(s.S11) - std::norm(s.S22) - std::norm(delta);
    const Complesso C1 = s.S11 - delta * std::conj(s.S22);
    const double discriminante = B1 * B1 - 4 * std::norm(C1);
    if (!(B1 > 0 && discriminante >= 0)) {
        return std::nullopt;
    }
    // (B1 − √(B1² − 4|C1|²))/(2·C1), the root inside the unit circle where
    // B1 > 0, written as 2·conj(C1)/(B1 + √…): the same number without the
    // cancellation when |C1| is small, and Γ_MS = 0 when C1 = 0.
    const Complesso gamma = 2.0 * std::conj(C1) / (B1 + std::sqrt(discriminante));
    // A zero discriminant puts both roots on the unit circle, where no passive source gives a
    // match; this turns that case away, and a NaN with it.
    if (!(std::abs(gamma) < 1)) {
        return std::nullopt;
    }
    const auto sorgente = DaRiflessione(gamma, dati.Riferimento);
    if (!sorgente) {
        return std::nullopt;
    }
    return std::conj(*sorgente);
}

std::optional<Impedenza> ZiDalFile(const touchstone::Dati& dati, SceltaZi scelta, double fx)
{
    return scelta == SceltaZi::UscitaChiusaSuR ? ImpedenzaIngresso(dati, fx) : ImpedenzaAdattamentoSimultaneo(dati, fx);
}

bool EntroDati(const touchstone::Dati& dati, double fx)
{
    // The emptiness test comes first because front() and back() need an element. A NaN fx fails
    // the comparisons and counts as outside.
    return !dati.Frequenze.empty() && fx >= dati.Frequenze.front() && fx <= dati.Frequenze.back();
}

std::optional<Impedenza> TransistoreA(const Rete& rete, const std::optional<TransistorDaFile>& file, double fx)
{
    if (file) {
        return ZiDalFile(*file->Dati, file->Scelta, fx);
    }
    return TransistoreDaiCampi(rete, fx);
}

}  // namespace analisi
