/*
 * Turns the figures of an analysis into the Italian sentences and table cells the user reads. A
 * sweep point is picked by index and read by LetturaPunto against the design's Rs; TestiPunto
 * splits that reading into cells, FrasePunto makes it one sentence, and FraseMarcatore puts a
 * number before it, so cells and sentence agree. An impedance pointed at freely is read the same
 * way, but without a frequency. Return loss and VSWR are written by TestoPerdita and TestoVswr,
 * which share one threshold and so cannot contradict each other. Nothing is kept between calls: a
 * text depends on its arguments alone.
 */
#include "analysis_window/testi_analisi.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/riflessione.h"
#include "analysis_window/testo_numero_qt.h"
#include "fieldtext/cifre_bordi.h"
#include "plotting/tacche.h"

namespace finestra_analisi {

namespace {

const QString Ohm = QStringLiteral(" \u03A9");
// The separator carries its own spaces, and Ohm its leading one, so the pieces are joined with
// nothing added between them.
const QString Punto = QStringLiteral(" \u00B7 ");

QString Nome(const char* nome) { return QString::fromLatin1(nome); }

// A return loss with the VSWR it stands for.
QString PerditaEVswr(double perdita)
{
    // The VSWR is worked out from the loss by way of |Γ|: 20 dB is |Γ| 0.1, hence 1.1 / 0.9, about
    // 1.22. TestoVswr takes the loss as well, to tell a match too good for figures.
    const double vswr = analisi::RapportoOndeStazionarie(analisi::ModuloDaPerditaRitorno(perdita));
    return TestoPerdita(perdita) + QStringLiteral(" dB (VSWR ") + TestoVswr(perdita, vswr) + QLatin1Char(')');
}

// Enough digits for f that two neighbouring points of the sweep read apart:
// those of the round step nearest to the points' spacing, and at least four.
int CifreFrequenza(const analisi::Impostazioni& scelte)
{
    // With no round step to be had, four digits are used. Otherwise the step's own count is held
    // between 4 and 17: 2 becomes 4, 6 stays 6, and past 17 a double has nothing more to tell.
    const auto tacche = grafica::TaccheTonde(scelte.FMin, scelte.FMax, analisi::PuntiSpazzata);
    return tacche ? std::clamp(tacche->CifreSignificative, 4, 17) : 4;
}

analisi::Lettura LetturaPunto(const analisi::AnalisiProgetto& a, std::size_t indice)
{
    const analisi::PuntoFrequenza& punto = a.Spazzata.at(indice);
    return analisi::LetturaImpedenza(punto.Zin, a.Progetto.Rs, punto.F);
}

QString Serie(const analisi::Lettura& l)
{
    // An inductance is looked for first, then a capacitance; the unit goes into the text because
    // it depends on which was found. With neither, the text for an absent value stands in.
    if (l.LSerie) {
        return TestoCifre(*l.LSerie) + QStringLiteral(" nH");
    }
    if (l.CSerie) {
        return TestoCifre(*l.CSerie) + QStringLiteral(" pF");
    }
    // The size is passed along with the pointer, so the text needs no closing null.
    return QString::fromUtf8(fieldtext::TestoAssente.data(), static_cast<qsizetype>(fieldtext::TestoAssente.size()));
}

QString Gamma(const analisi::Lettura& l)
{
    return TestoCifre(l.ModuloGamma) + QStringLiteral("\u2220") + TestoCifre(l.AngoloGamma) + QStringLiteral("\u00B0");
}

// The figures every reading shares, after Zin.
QString Riflessione(const analisi::Lettura& l)
{
    // Begins with the separator, so that a caller appends it straight after an impedance and its
    // unit.
    return Punto + QStringLiteral("Y ") + TestoImpedenza(l.Y) + QStringLiteral(" mS") + Punto + QStringLiteral("|\u0393| ") +
           Gamma(l) + Punto + QStringLiteral("perdita di ritorno ") + TestoPerdita(l.PerditaRitorno) +
           QStringLiteral(" dB") + Punto + QStringLiteral("VSWR ") + TestoVswr(l.PerditaRitorno, l.Vswr);
}

}  // namespace

QString TestoPerdita(double perdita)
{
    // NaN is taken out first: it is no figure at all, and must not be announced as a loss beyond
    // the largest one shown.
    if (std::isnan(perdita)) {
        return TestoCifre(perdita);
    }
    if (!analisi::PerditaRitornoInCifre(perdita)) {
        return QStringLiteral("oltre ") + TestoDecimale(analisi::PerditaRitornoMassimaMostrata);
    }
    return TestoCifre(perdita);
}

QString TestoVswr(double perdita, double vswr)
{
    // Goes by the loss, not by the VSWR, so that a loss written as "oltre" stands beside a plain
    // 1.00. With a NaN loss the VSWR is written from its own value.
    if (!std::isnan(perdita) && !analisi::PerditaRitornoInCifre(perdita)) {
        return QStringLiteral("1.00");
    }
    return TestoCifre(vswr);
}

QString FraseIntestazione(const analisi::Rete& r)
{
    return QStringLiteral("Rs ") + TestoDecimale(r.Rs) + Ohm + Punto + QStringLiteral("Ri ") + TestoDecimale(r.Ri) +
           Ohm + Punto + QStringLiteral("Xi ") + TestoDecimale(r.Xi) + Ohm + Punto + QStringLiteral("f ") +
           TestoDecimale(r.f) + QStringLiteral(" MHz") + Punto + QStringLiteral("Lpar ") + TestoDecimale(r.Lpar) +
           QStringLiteral(" nH") + Punto + QStringLiteral("L1 ") + TestoDecimale(r.L1) + QStringLiteral(" nH") +
           Punto + QStringLiteral("C ") + TestoDecimale(r.C) + QStringLiteral(" pF \u2192 C1 ") + TestoCifre(r.C1) +
           QStringLiteral(" pF") + Punto + QStringLiteral("C2 ") + TestoCifre(r.C2) + QStringLiteral(" pF");
}

QString FraseBanda(const analisi::AnalisiProgetto& a)
{
    const analisi::Banda& b = a.EsitoBanda;
    const double f = a.Progetto.f;
    QString testo = QStringLiteral("Banda con VSWR \u2264 ") + TestoDecimale(a.Scelte.VswrLimite) + QStringLiteral(": ");
    if (b.Inferiore && b.Superiore) {
        const auto cifre = fieldtext::CifreBordiBanda(*b.Inferiore, *b.Superiore);
        const double larghezza = *b.Superiore - *b.Inferiore;
        // The percentage is of the design's f, not of the band's middle: edges at 140 and 152 MHz
        // with f at 144 give 12 MHz and about 8.3 %.
        testo += QStringLiteral("da ") + TestoCifre(*b.Inferiore, cifre.Inferiore) + QStringLiteral(" a ") +
                 TestoCifre(*b.Superiore, cifre.Superiore) + QStringLiteral(" MHz (") + TestoCifre(larghezza) +
                 QStringLiteral(" MHz, ") + TestoCifre(larghezza / f * 100) + QStringLiteral(" %)");
    } else if (b.InferioreOltreDati && b.SuperioreOltreDati) {
        testo += QStringLiteral("oltre i dati da entrambi i lati");
    } else {
        // Where the search gave up, rather than arithmetic left to the reader;
        // with a transistor's file, where its data ended first.
        const QString sotto = b.Inferiore           ? TestoCifre(*b.Inferiore) + QStringLiteral(" MHz")
                              : b.InferioreOltreDati ? QStringLiteral("oltre i dati")
                                                     : QStringLiteral("sotto ") +
                                                           TestoCifre(f / analisi::AmpiezzaRicerca) +
                                                           QStringLiteral(" MHz");
        // Each side is settled by itself, in the same order: the edge if found, then the end of
        // the data, then the limit of the search, f divided or multiplied by AmpiezzaRicerca. A
        // lower edge found with the upper one past the data reads "da ... MHz a oltre i dati".
        const QString sopra = b.Superiore           ? TestoCifre(*b.Superiore) + QStringLiteral(" MHz")
                              : b.SuperioreOltreDati ? QStringLiteral("oltre i dati")
                                                     : QStringLiteral("sopra ") +
                                                           TestoCifre(f * analisi::AmpiezzaRicerca) +
                                                           QStringLiteral(" MHz");
        testo += QStringLiteral("da ") + sotto + QStringLiteral(" a ") + sopra;
    }
    QStringList fuori;
    // A found edge may lie outside the range swept, and the sentence then says so. With f min 100
    // and f max 200, edges at 95 and 210 add "(sotto f min, oltre f max)"; an edge exactly on a
    // limit adds nothing.
    if (b.Inferiore && *b.Inferiore < a.Scelte.FMin) {
        fuori.append(QStringLiteral("sotto f min"));
    }
    if (b.Superiore && *b.Superiore > a.Scelte.FMax) {
        fuori.append(QStringLiteral("oltre f max"));
    }
    if (!fuori.isEmpty()) {
        testo += QStringLiteral(" (") + fuori.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return testo;
}

QString FraseTrimmer(const char* nome, const analisi::Trimmer& t, double f)
{
    return QStringLiteral("Trimmer ") + Nome(nome) + QStringLiteral(": autorisonanza ") +
           TestoCifre(t.Autorisonanza) + QStringLiteral(" MHz, capacit\u00E0 equivalente a ") + TestoDecimale(f) +
           QStringLiteral(" MHz ") + TestoCifre(t.CapacitaEquivalente) + QStringLiteral(" pF");
}

QString FraseAvvisoTrimmer(const char* nome, const analisi::Trimmer& t, double f)
{
    // An empty text means there is nothing to warn of, so a caller can tell the two cases apart by
    // it.
    if (!analisi::TaraturaCritica(t, f)) {
        return {};
    }
    return QStringLiteral("Attenzione: f supera ") + TestoDecimale(analisi::SogliaTaraturaCritica) +
           QStringLiteral(" volte l'autorisonanza di ") + Nome(nome) + QStringLiteral(", la taratura \u00E8 critica");
}

QString FraseRitaratura(const analisi::AnalisiProgetto& a)
{
    const analisi::Dispersione& d = a.EsitoDispersione;
    QString testo = QStringLiteral("Ritaratura con Ri, Xi \u00B1") + TestoDecimale(a.Scelte.DispersioneTransistor) +
                    QStringLiteral(" % e L1, C \u00B1") + TestoDecimale(a.Scelte.TolleranzaLC) +
                    QStringLiteral(" %: ");
    // All four limits are read below, so one missing is enough to say that no case matches;
    // reading an empty optional would be undefined.
    if (!d.C1Min || !d.C1Max || !d.C2Min || !d.C2Max) {
        return testo + QStringLiteral("nessun caso si adatta");
    }
    return testo + QStringLiteral("C1 da ") + TestoCifre(*d.C1Min) + QStringLiteral(" a ") + TestoCifre(*d.C1Max) +
           QStringLiteral(" pF, C2 da ") + TestoCifre(*d.C2Min) + QStringLiteral(" a ") + TestoCifre(*d.C2Max) +
           QStringLiteral(" pF");
}

QString FraseCasiSenzaAdattamento(const analisi::AnalisiProgetto& a)
{
    // The C locale writes plain digits without group separators, whatever the language of the
    // system.
    const QLocale c = QLocale::c();
    return QStringLiteral("Casi senza adattamento: ") + c.toString(a.EsitoDispersione.SenzaAdattamento) +
           QStringLiteral(" su ") + c.toString(analisi::CasiDispersione);
}

QString FrasePerditaPeggiore(const analisi::AnalisiProgetto& a)
{
    return QStringLiteral("Perdita di ritorno peggiore senza ritaratura: ") +
           PerditaEVswr(a.EsitoDispersione.PerditaRitornoPeggiore);
}

QString FraseValoriNormalizzati(const analisi::AnalisiProgetto& a)
{
    QString testo = QStringLiteral("Valori normalizzati: L1 ") + TestoDecimale(a.L1Normalizzata) +
                    QStringLiteral(" nH (E12), C ") + TestoDecimale(a.CNormalizzata) +
                    QStringLiteral(" pF (E24) \u2192 ");
    const matching::EsitoCalcolo& e = a.AdattamentoNormalizzato;
    // C1 and C2 are read only from a calculation that succeeded; the normalised L1 and C are given
    // either way, since they are what was tried.
    if (!e.Riuscito) {
        return testo + QStringLiteral("nessun adattamento");
    }
    return testo + QStringLiteral("C1 ") + TestoCifre(e.C1) + QStringLiteral(" pF, C2 ") + TestoCifre(e.C2) +
           QStringLiteral(" pF");
}

TestiLettura TestiPunto(const analisi::AnalisiProgetto& a, std::size_t indice)
{
    const analisi::Lettura l = LetturaPunto(a, indice);
    // The cells for f, Z, Y and the loss carry no unit, which the table's headings give; Serie
    // brings its own, nH or pF. The digits of f come from the whole sweep, so neighbouring rows
    // stay distinct.
    return {.F = TestoCifre(a.Spazzata.at(indice).F, CifreFrequenza(a.Scelte)),
            .Z = TestoImpedenza(l.Z),
            .Y = TestoImpedenza(l.Y),
            .Gamma = Gamma(l),
            .Perdita = TestoPerdita(l.PerditaRitorno),
            .Vswr = TestoVswr(l.PerditaRitorno, l.Vswr),
            .Serie = Serie(l)};
}

QString FrasePunto(const analisi::AnalisiProgetto& a, std::size_t indice)
{
    const analisi::Lettura l = LetturaPunto(a, indice);
    QString testo = QStringLiteral("f ") + TestoCifre(a.Spazzata.at(indice).F, CifreFrequenza(a.Scelte)) +
                    QStringLiteral(" MHz") + Punto + QStringLiteral("Zin ") + TestoImpedenza(l.Z) + Ohm +
                    Riflessione(l);
    // With neither equivalent the sentence simply ends here, whereas the table's cell, which
    // cannot be left out, shows the absent value's text.
    if (l.LSerie) {
        testo += Punto + QStringLiteral("L serie ") + TestoCifre(*l.LSerie) + QStringLiteral(" nH");
    } else if (l.CSerie) {
        testo += Punto + QStringLiteral("C serie ") + TestoCifre(*l.CSerie) + QStringLiteral(" pF");
    }
    return testo;
}

QString FraseMarcatore(std::size_t numero, const analisi::AnalisiProgetto& a, std::size_t indice)
{
    // The number is just the marker's label, written as given; the point is found by the index
    // into the sweep, and the two need not match.
    return QStringLiteral("Marcatore ") + QLocale::c().toString(static_cast<qulonglong>(numero)) +
           QStringLiteral(": ") + FrasePunto(a, indice);
}

QString FraseImpedenzaPuntata(analisi::Impedenza z, double Rs)
{
    // A point off the locus belongs to no frequency, so it has no series equivalent.
    const analisi::Lettura l = analisi::LetturaImpedenza(z, Rs, std::numeric_limits<double>::quiet_NaN());
    // The first figure is normalised to Rs: 25 + j50 Ω with Rs 50 reads as 0.5 + j1. Dividing
    // needs an Rs other than zero.
    return QStringLiteral("z ") + TestoImpedenza(z / Rs) + Punto + QStringLiteral("Z ") + TestoImpedenza(z) + Ohm +
           Riflessione(l);
}

QString FraseModelloFile(const QString& nome, analisi::SceltaZi scelta)
{
    // Any choice other than the simultaneous match is described as the output closed on R.
    return QStringLiteral("Modello: Zi dal file ") + nome +
           (scelta == analisi::SceltaZi::AdattamentoSimultaneo ? QStringLiteral(" (adattamento simultaneo)")
                                                                : QStringLiteral(" (uscita chiusa su R)")) +
           QStringLiteral("; Lpar in serie a C1 e a C2.");
}

}  // namespace finestra_analisi
