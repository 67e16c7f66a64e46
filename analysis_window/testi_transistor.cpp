/*
 * Words the transistor panel's texts in Italian: what the loaded file covers, the figures taken
 * from it at f, and how the trimmers should move after a measurement. The functions receive
 * results already worked out and only choose among wordings, testing the missing or failed case
 * first so that the optionals are dereferenced after it. The warnings return an empty string when
 * there is nothing to say. No state is shared beyond a constant unit text.
 */
#include "analysis_window/testi_transistor.h"

#include <cmath>
#include <string_view>

#include "analysis_window/testo_numero_qt.h"

namespace finestra_analisi {

namespace {

// The leading space belongs to the unit, so callers append it straight to a figure.
const QString Ohm = QStringLiteral(" \u03A9");

QString Mhz(double f) { return TestoDecimale(f) + QStringLiteral(" MHz"); }

}  // namespace

QString FraseFile(const FileTouchstone& file)
{
    // The file must have its Dati set and at least one frequency, in rising order: front() and
    // back() are read unchecked as the lowest and the highest.
    const touchstone::Dati& d = *file.Dati;
    // One arg() call with all the strings replaces the places in a single pass, so a file name
    // that itself contains "%2" stays as it is; chained calls would substitute into it.
    return QStringLiteral("%1: %2, da %3 a %4, riferimento %5")
        .arg(file.Nome, d.Porte == 1 ? QStringLiteral("1 porta") : QStringLiteral("2 porte"),
             TestoDecimale(d.Frequenze.front()), Mhz(d.Frequenze.back()), TestoDecimale(d.Riferimento) + Ohm);
}

QString FraseFuoriDati(const FileTouchstone& file, double f)
{
    const auto& frequenze = file.Dati->Frequenze;
    // Both ends count as inside: with data from 300 to 700 MHz, f = 700 gives no warning and f =
    // 701 does. A NaN fails both comparisons and is reported as outside.
    if (f >= frequenze.front() && f <= frequenze.back()) {
        return {};
    }
    return QStringLiteral("f = %1 \u00E8 fuori dai dati di %2 (da %3 a %4)")
        .arg(Mhz(f), file.Nome, TestoDecimale(frequenze.front()), Mhz(frequenze.back()));
}

QString FraseZiFile(std::optional<analisi::Impedenza> zi, analisi::SceltaZi scelta, double f)
{
    const QString come = scelta == analisi::SceltaZi::UscitaChiusaSuR ? QStringLiteral("uscita chiusa su R")
                                                                     : QStringLiteral("adattamento simultaneo");
    if (!zi) {
        return QStringLiteral("Zi dal file a %1 (%2): nessuna").arg(Mhz(f), come);
    }
    return QStringLiteral("Zi dal file a %1 (%2): Ri = %3, Xi = %4")
        .arg(Mhz(f), come, TestoCifre(zi->real()) + Ohm, TestoCifre(zi->imag()) + Ohm);
}

QString FraseStabilita(const std::optional<analisi::Stabilita>& stabilita, int porte, double f)
{
    // The port count comes first, so a 1-port is told that 2-port data are needed rather than that
    // S12·S21 is 0.
    if (porte != 2) {
        return QStringLiteral("K, |\u0394| e \u03BC: servono i dati di 2 porte");
    }
    if (!stabilita) {
        return QStringLiteral("K, |\u0394| e \u03BC a %1: non si possono calcolare (S12\u00B7S21 = 0)").arg(Mhz(f));
    }
    return QStringLiteral("A %1: K = %2, |\u0394| = %3, \u03BC = %4")
        .arg(Mhz(f), TestoCifre(stabilita->K), TestoCifre(stabilita->ModuloDelta), TestoCifre(stabilita->Mu));
}

QString FraseAvvisoStabilita(const std::optional<analisi::Stabilita>& stabilita, double f)
{
    // Without figures there is nothing to warn of. A Mu of exactly 1 does warn, matching the "≤"
    // in the text.
    if (!stabilita || stabilita->Mu > 1) {
        return {};
    }
    return QStringLiteral("potenzialmente instabile a f = %1 (\u03BC \u2264 1)").arg(Mhz(f));
}

QString FraseSenzaAdattamentoSimultaneo(const std::optional<analisi::Stabilita>& stabilita, int porte, double f)
{
    // Both conditions are needed: K = 1.2 with |Δ| = 0.5 returns empty, while K = 1.2 with |Δ| =
    // 1.1 goes on to a reason.
    if (porte != 2 || (stabilita && stabilita->K > 1 && stabilita->ModuloDelta < 1)) {
        return {};
    }
    // Only the first failing condition is named: K = 0.8 with |Δ| = 1.2 reads "K ≤ 1". The last
    // wording needs no test of its own, since the check above has already let the good case go.
    const QString perche = !stabilita         ? QStringLiteral("K non \u00E8 definito")
                           : stabilita->K <= 1 ? QStringLiteral("K \u2264 1")
                                               : QStringLiteral("|\u0394| \u2265 1");
    return QStringLiteral("L'adattamento simultaneo a %1 non esiste: %2").arg(Mhz(f), perche);
}

QString FraseZiReale(const std::optional<analisi::Ritaratura>& ritaratura, const analisi::Rete& progetto)
{
    const QString delProgetto = TestoImpedenza({progetto.Ri, progetto.Xi}) + Ohm;
    if (!ritaratura) {
        return QStringLiteral("Zi reale a %1: la rete nasconde il transistore (progetto: %2)")
            .arg(Mhz(progetto.f), delProgetto);
    }
    return QStringLiteral("Zi reale a %1: %2 (progetto: %3)")
        .arg(Mhz(progetto.f), TestoImpedenza(ritaratura->ZiReale) + Ohm, delProgetto);
}

QString FraseTrimmerRitarato(const char* nome, const std::optional<analisi::Ritaratura>& ritaratura,
                             const analisi::Rete& progetto)
{
    // The view compares characters, where == on the bare pointers would compare addresses. Any
    // name other than "C1" selects the C2 fields throughout.
    const bool primo = std::string_view(nome) == "C1";
    const QString n = QString::fromLatin1(nome);
    const double delProgetto = primo ? progetto.C1 : progetto.C2;
    // The order matters: Adattamento can be read only once ritaratura is known to hold a value.
    if (!ritaratura || !ritaratura->Adattamento.Riuscito) {
        return QStringLiteral("%1: nessun valore adatta la Zi reale (progetto %2 pF)").arg(n, TestoCifre(delProgetto));
    }
    const double nuovo = primo ? ritaratura->Adattamento.C1 : ritaratura->Adattamento.C2;
    const double variazione = primo ? ritaratura->VariazioneC1 : ritaratura->VariazioneC2;
    const analisi::Verso verso = primo ? ritaratura->VersoC1 : ritaratura->VersoC2;
    // Leaving here for Invariato means the choice below is between two directions only.
    if (verso == analisi::Verso::Invariato) {
        return QStringLiteral("%1 = %2 pF: invariato").arg(n, TestoCifre(nuovo));
    }
    const QString come = verso == analisi::Verso::Aumentare ? QStringLiteral("aumentare") : QStringLiteral("diminuire");
    // The verb carries the direction, so the amount is shown without its sign: from 10 to 8 pF
    // reads "diminuire" by 2 pF, not by -2.
    return QStringLiteral("%1 = %2 pF: %3 di %4 pF (progetto %5 pF)")
        .arg(n, TestoCifre(nuovo), come, TestoCifre(std::fabs(variazione)), TestoCifre(delProgetto));
}

}  // namespace finestra_analisi
