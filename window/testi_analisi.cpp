/*
 * Composes the Italian sentences of the analysis from results that are already calculated, adding
 * little arithmetic of its own: the band's width and the VSWR behind a loss. Values the user
 * enters are written with Decimale, which keeps them as plain decimals, while calculated results
 * go through Cifre, at four significant digits. Cifre also writes a placeholder for a missing or
 * infinite result, so most sentences need no special case for it.
 */
#include "testi_analisi.h"

#include <QLocale>

#include <cmath>

#include "analysis/riflessione.h"
#include "testo_numero.h"

namespace testi_analisi {

namespace {

using testo_numero::Cifre;
using testo_numero::Decimale;

// The warning in AvvisoTrimmer spells out 0.7 as text: change both together.
constexpr double SogliaCritica = 0.7;  // of the self-resonance
// Written here by hand, not read from the analysis, so it has to agree with the number of cases
// the dispersion runs through.
constexpr int CasiDispersione = 6561;

QString Nome(const char* nome) { return QString::fromLatin1(nome); }

// A return loss with the VSWR it stands for; a perfect match has neither
// a finite loss nor a VSWR above 1 to show.
QString PerditaEVswr(double perdita)
{
    // Undoes the decibels: 20 dB gives a reflection of 0.1 and so a VSWR of 1.1/0.9, shown as
    // 1.222. An infinite loss gives 0.
    const double modulo = std::pow(10.0, -perdita / 20);
    return Cifre(perdita) + QStringLiteral(" dB (VSWR ") + Cifre(analisi::RapportoOndeStazionarie(modulo)) +
           QLatin1Char(')');
}

}  // namespace

// What stands before the arrow is the given design; C1 and C2 after it are calculated, hence
// Cifre.
QString Intestazione(const analisi::Rete& r)
{
    const QString Ohm = QStringLiteral(" \u03A9");
    const QString punto = QStringLiteral(" \u00B7 ");
    return QStringLiteral("Rs ") + Decimale(r.Rs) + Ohm + punto + QStringLiteral("Ri ") + Decimale(r.Ri) + Ohm +
           punto + QStringLiteral("Xi ") + Decimale(r.Xi) + Ohm + punto + QStringLiteral("f ") + Decimale(r.f) +
           QStringLiteral(" MHz") + punto + QStringLiteral("Lpar ") + Decimale(r.Lpar) + QStringLiteral(" nH") +
           punto + QStringLiteral("L1 ") + Decimale(r.L1) + QStringLiteral(" nH") + punto + QStringLiteral("C ") +
           Decimale(r.C) + QStringLiteral(" pF \u2192 C1 ") + Cifre(r.C1) + QStringLiteral(" pF") + punto +
           QStringLiteral("C2 ") + Cifre(r.C2) + QStringLiteral(" pF");
}

QString Banda(const calcolo_analisi::Analisi& a)
{
    const analisi::Banda& b = a.Banda;
    // A missing edge means the band reaches past the range named in the text, a tenth of f below
    // or ten times f above.
    QString testo = QStringLiteral("Banda con VSWR \u2264 ") + Decimale(a.Scelte.VswrLimite) + QStringLiteral(": da ") +
                    (b.Inferiore ? Cifre(*b.Inferiore) : QStringLiteral("oltre f/10")) + QStringLiteral(" a ") +
                    (b.Superiore ? Cifre(*b.Superiore) : QStringLiteral("oltre 10\u00B7f")) + QStringLiteral(" MHz");
    // Width needs both edges. From 95 to 105 MHz with f at 100, it adds 10.00 MHz and 10.00 %, the
    // percentage being relative to the design frequency and not to the band's centre.
    if (b.Inferiore && b.Superiore) {
        const double larghezza = *b.Superiore - *b.Inferiore;
        testo += QStringLiteral(" (") + Cifre(larghezza) + QStringLiteral(" MHz, ") +
                 Cifre(larghezza / a.Progetto.f * 100) + QStringLiteral(" %)");
    }
    return testo;
}

QString Trimmer(const char* nome, const analisi::Trimmer& t, double f)
{
    return QStringLiteral("Trimmer ") + Nome(nome) + QStringLiteral(": autorisonanza ") + Cifre(t.Autorisonanza) +
           QStringLiteral(" MHz, capacit\u00E0 equivalente a ") + Decimale(f) + QStringLiteral(" MHz ") +
           Cifre(t.CapacitaEquivalente) + QStringLiteral(" pF");
}

QString AvvisoTrimmer(const char* nome, const analisi::Trimmer& t, double f)
{
    // No self-resonance means no warning. The negated comparison also stays silent for a NaN. With
    // resonance at 100 MHz, 71 MHz warns and 69 does not.
    if (!t.Autorisonanza || !(f > SogliaCritica * *t.Autorisonanza)) {
        return {};
    }
    return QStringLiteral("Attenzione: f supera 0.7 volte l'autorisonanza di ") + Nome(nome) +
           QStringLiteral(", la taratura \u00E8 critica");
}

QString Ritaratura(const calcolo_analisi::Analisi& a)
{
    const analisi::Dispersione& d = a.Dispersione;
    QString testo = QStringLiteral("Ritaratura con Ri, Xi \u00B1") +
                    Decimale(a.Scelte.DispersioneTransistor) + QStringLiteral(" % e L1, C \u00B1") +
                    Decimale(a.Scelte.TolleranzaLC) + QStringLiteral(" %: ");
    // All four extremes are dereferenced below, so a single missing one has to end the sentence
    // here.
    if (!d.C1Min || !d.C1Max || !d.C2Min || !d.C2Max) {
        return testo + QStringLiteral("nessun caso si adatta");
    }
    return testo + QStringLiteral("C1 da ") + Cifre(*d.C1Min) + QStringLiteral(" a ") + Cifre(*d.C1Max) +
           QStringLiteral(" pF, C2 da ") + Cifre(*d.C2Min) + QStringLiteral(" a ") + Cifre(*d.C2Max) +
           QStringLiteral(" pF");
}

QString CasiSenzaAdattamento(const calcolo_analisi::Analisi& a)
{
    // The C locale writes 6561 without a thousands separator, whatever the system language.
    const QLocale c = QLocale::c();
    return QStringLiteral("Casi senza adattamento: ") + c.toString(a.Dispersione.SenzaAdattamento) +
           QStringLiteral(" su ") + c.toString(CasiDispersione);
}

QString PerditaPeggiore(const calcolo_analisi::Analisi& a)
{
    return QStringLiteral("Perdita di ritorno peggiore senza ritaratura: ") +
           PerditaEVswr(a.Dispersione.PerditaRitornoPeggiore);
}

QString ValoriNormalizzati(const calcolo_analisi::Analisi& a)
{
    QString testo = QStringLiteral("Valori normalizzati: L1 ") + Decimale(a.L1Normalizzata) +
                    QStringLiteral(" nH (E12), C ") + Decimale(a.CNormalizzata) + QStringLiteral(" pF (E24) \u2192 ");
    const matching::EsitoCalcolo& e = a.AdattamentoNormalizzato;
    // C1 and C2 are read only after a successful match.
    if (!e.Riuscito) {
        return testo + QStringLiteral("nessun adattamento");
    }
    return testo + QStringLiteral("C1 ") + Cifre(e.C1) + QStringLiteral(" pF, C2 ") + Cifre(e.C2) +
           QStringLiteral(" pF");
}

QString Lettura(double fx, analisi::Impedenza zin, double Rs)
{
    // Loss and VSWR both come from this one modulus, so they agree. The loss is not capped as on
    // the plot: a perfect match shows the placeholder.
    const double modulo = analisi::ModuloRiflessione(zin, Rs);
    return QStringLiteral("f ") + Cifre(fx) + QStringLiteral(" MHz \u00B7 perdita di ritorno ") +
           Cifre(analisi::PerditaRitorno(modulo)) + QStringLiteral(" dB \u00B7 VSWR ") +
           Cifre(analisi::RapportoOndeStazionarie(modulo)) + QStringLiteral(" \u00B7 Zin ") +
           testo_numero::Impedenza(zin) + QStringLiteral(" \u03A9");
}

}  // namespace testi_analisi
