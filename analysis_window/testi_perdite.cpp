/*
 * Turns the finished results of an analysis with lossy parts into Italian sentences and table
 * cells. No network quantity is worked out here: the public functions pick fields of the result
 * and the helpers above them decide whether a value reads as a figure, as a bound ("oltre") or as
 * the absent mark. One helper names the network for the band, the loaded Q and the stress, so
 * those three sentences agree. Nothing is kept between calls, and their order is free.
 */
#include "analysis_window/testi_perdite.h"

#include <cmath>

#include "analysis/lettura.h"
#include "analysis_window/testo_numero_qt.h"

namespace finestra_analisi {

namespace {

// Set during static initialisation, so a static initialiser in another source file must not rely
// on it.
const QString Assente = QString::fromUtf8(fieldtext::TestoAssente);

// The network the band, the loaded Q and the stress are for.
QString ReteDiRiferimento(const analisi::AnalisiConPerdite& a)
{
    // The presence of C1' stands for the whole rematched pair.
    return a.Riadattamento.C1 ? QStringLiteral("con C1', C2'") : QStringLiteral("con C1, C2 del progetto");
}

QString PerditaRitornoTesto(double perdita)
{
    // NaN is caught before the range test, so an undefined loss cannot end up as "oltre", which
    // would claim a very good match.
    if (std::isnan(perdita)) {
        return Assente;
    }
    if (!analisi::PerditaRitornoInCifre(perdita)) {
        return QStringLiteral("oltre ") + TestoDecimale(analisi::PerditaRitornoMassimaMostrata) +
               QStringLiteral(" dB");
    }
    return TestoCifre(perdita) + QStringLiteral(" dB");
}

QString Decibel(double perdita)
{
    // Infinity and NaN both become the absent mark here; unlike a return loss, these losses have
    // no "oltre" form.
    return std::isfinite(perdita) ? TestoCifre(perdita) + QStringLiteral(" dB") : Assente;
}

// Only the plus has to be added, as a negative figure brings its own sign; zero gets none.
QString ConSegno(double x) { return (x > 0 ? QStringLiteral("+") : QString()) + TestoCifre(x); }

QString Trimmer(const char* nome, double valore, const analisi::Scostamento& s)
{
    // A trimmer going from 10 to 12 pF reads as 12 pF with +2 pF and +20 % in the brackets.
    return QString::fromLatin1(nome) + QStringLiteral(" ") + TestoCifre(valore) + QStringLiteral(" pF (") +
           ConSegno(s.Assoluto) + QStringLiteral(" pF, ") + ConSegno(s.Percentuale) + QStringLiteral(" %)");
}

}  // namespace

QString FraseIngressoPerdite(const analisi::AnalisiConPerdite& a)
{
    const analisi::Impedenza z = a.Ingresso;
    // Both parts must be finite: one infinite or NaN part makes the whole impedance absent, not
    // half a figure.
    const QString zin = std::isfinite(z.real()) && std::isfinite(z.imag())
                            ? TestoImpedenza(z) + QStringLiteral(" \u03A9")
                            : Assente;
    return QStringLiteral("Zin a ") + TestoDecimale(a.Progetto.f) + QStringLiteral(" MHz con C1, C2 del progetto: ") +
           zin + QStringLiteral(", perdita di ritorno ") + PerditaRitornoTesto(a.PerditaRitorno);
}

QString FraseInserzione(const analisi::AnalisiConPerdite& a)
{
    return QStringLiteral("Perdita di inserzione ") + Decibel(a.PerditaInserzione) +
           QStringLiteral(": disadattamento ") + Decibel(a.PerditaDisadattamento) +
           QStringLiteral(", dissipazione ") + Decibel(a.PerditaDissipativa);
}

QString FraseRiadattamento(const analisi::AnalisiConPerdite& a)
{
    // All four optionals are checked before any is dereferenced below; a pair is shown whole or
    // not at all.
    if (!a.Riadattamento.C1 || !a.Riadattamento.C2 || !a.ScostamentoC1 || !a.ScostamentoC2) {
        return QStringLiteral("C1', C2': nessun adattamento con le perdite");
    }
    return Trimmer("C1'", *a.Riadattamento.C1, *a.ScostamentoC1) + QStringLiteral(", ") +
           Trimmer("C2'", *a.Riadattamento.C2, *a.ScostamentoC2);
}

QString FraseInserzioneRiadattata(const analisi::AnalisiConPerdite& a)
{
    return QStringLiteral("Perdita di inserzione con C1', C2': ") +
           (a.PerditaInserzioneRiadattata ? Decibel(*a.PerditaInserzioneRiadattata) : Assente);
}

QString FraseBandaMezzaPotenza(const analisi::AnalisiConPerdite& a)
{
    const analisi::Banda& b = a.MezzaPotenza;
    // A missing edge is worded as the limit on its side: with f = 100 MHz, "oltre f/10" means
    // below 10 MHz and "oltre 10·f" above 1000 MHz.
    QString testo = QStringLiteral("Banda a \u22123 dB ") + ReteDiRiferimento(a) + QStringLiteral(": da ") +
                    (b.Inferiore ? TestoCifre(*b.Inferiore) : QStringLiteral("oltre f/10")) + QStringLiteral(" a ") +
                    (b.Superiore ? TestoCifre(*b.Superiore) : QStringLiteral("oltre 10\u00B7f")) +
                    QStringLiteral(" MHz");
    // Width and percentage go together; without both, the sentence ends at the edges.
    if (a.Larghezza && a.Percentuale) {
        testo += QStringLiteral(" (") + TestoCifre(*a.Larghezza) + QStringLiteral(" MHz, ") +
                 TestoCifre(*a.Percentuale) + QStringLiteral(" %)");
    }
    return testo;
}

QString FraseQCaricato(const analisi::AnalisiConPerdite& a)
{
    return QStringLiteral("Q caricato ") + ReteDiRiferimento(a) + QStringLiteral(": ") + TestoCifre(a.FattoreQ);
}

QString FraseSollecitazioni(const analisi::AnalisiConPerdite& a)
{
    return QStringLiteral("Sollecitazioni ") + ReteDiRiferimento(a);
}

QString FrasePotenzaDisponibile(const analisi::AnalisiConPerdite& a)
{
    // As typed where a plain decimal reads well; a tiny power in E notation
    // rather than hundreds of zeros.
    const double p = a.Sollecitazioni.Potenza;
    // The limit is inclusive: 1E-4 still takes the decimal form, while 5E-5 goes to TestoCifre, as
    // does a NaN, for which the comparison is false.
    return QStringLiteral("Potenza disponibile: ") + (p >= 1E-4 ? TestoDecimale(p, 4) : TestoCifre(p)) +
           QStringLiteral(" W");
}

QStringList CelleSollecitazione(const std::optional<analisi::Sollecitazione>& s)
{
    // An absent part still gives four cells, so its row fills the same columns as the others.
    if (!s) {
        return {Assente, Assente, Assente, Assente};
    }
    return {TestoCifre(s->Corrente), TestoCifre(s->Tensione), TestoCifre(s->TensionePicco), TestoCifre(s->Potenza)};
}

QStringList IntestazioniSollecitazioni()
{
    // Only position ties a cell to its heading: a change of order here needs the same change in
    // CelleSollecitazione.
    return {QStringLiteral("I eff. [A]"), QStringLiteral("V eff. [V]"), QStringLiteral("V picco [V]"),
            QStringLiteral("P dissipata [W]")};
}

}  // namespace finestra_analisi
