#include "analysis_window/testi_analisi.h"

#include <QLocale>

#include "analysis/riflessione.h"
#include "analysis_window/testo_numero_qt.h"

namespace finestra_analisi {

namespace {

QString Nome(const char* nome) { return QString::fromLatin1(nome); }

// A return loss with the VSWR it stands for; a perfect match has neither
// a finite loss nor a VSWR above 1 to show.
QString PerditaEVswr(double perdita)
{
    const double vswr = analisi::RapportoOndeStazionarie(analisi::ModuloDaPerditaRitorno(perdita));
    return TestoCifre(perdita) + QStringLiteral(" dB (VSWR ") + TestoCifre(vswr) + QLatin1Char(')');
}

}  // namespace

QString FraseIntestazione(const analisi::Rete& r)
{
    const QString Ohm = QStringLiteral(" \u03A9");
    const QString punto = QStringLiteral(" \u00B7 ");
    return QStringLiteral("Rs ") + TestoDecimale(r.Rs) + Ohm + punto + QStringLiteral("Ri ") + TestoDecimale(r.Ri) +
           Ohm + punto + QStringLiteral("Xi ") + TestoDecimale(r.Xi) + Ohm + punto + QStringLiteral("f ") +
           TestoDecimale(r.f) + QStringLiteral(" MHz") + punto + QStringLiteral("Lpar ") + TestoDecimale(r.Lpar) +
           QStringLiteral(" nH") + punto + QStringLiteral("L1 ") + TestoDecimale(r.L1) + QStringLiteral(" nH") +
           punto + QStringLiteral("C ") + TestoDecimale(r.C) + QStringLiteral(" pF \u2192 C1 ") + TestoCifre(r.C1) +
           QStringLiteral(" pF") + punto + QStringLiteral("C2 ") + TestoCifre(r.C2) + QStringLiteral(" pF");
}

QString FraseBanda(const analisi::AnalisiProgetto& a)
{
    const analisi::Banda& b = a.EsitoBanda;
    QString testo = QStringLiteral("Banda con VSWR \u2264 ") + TestoDecimale(a.Scelte.VswrLimite) +
                    QStringLiteral(": da ") +
                    (b.Inferiore ? TestoCifre(*b.Inferiore) : QStringLiteral("oltre f/10")) + QStringLiteral(" a ") +
                    (b.Superiore ? TestoCifre(*b.Superiore) : QStringLiteral("oltre 10\u00B7f")) +
                    QStringLiteral(" MHz");
    if (b.Inferiore && b.Superiore) {
        const double larghezza = *b.Superiore - *b.Inferiore;
        testo += QStringLiteral(" (") + TestoCifre(larghezza) + QStringLiteral(" MHz, ") +
                 TestoCifre(larghezza / a.Progetto.f * 100) + QStringLiteral(" %)");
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
    if (!d.C1Min || !d.C1Max || !d.C2Min || !d.C2Max) {
        return testo + QStringLiteral("nessun caso si adatta");
    }
    return testo + QStringLiteral("C1 da ") + TestoCifre(*d.C1Min) + QStringLiteral(" a ") + TestoCifre(*d.C1Max) +
           QStringLiteral(" pF, C2 da ") + TestoCifre(*d.C2Min) + QStringLiteral(" a ") + TestoCifre(*d.C2Max) +
           QStringLiteral(" pF");
}

QString FraseCasiSenzaAdattamento(const analisi::AnalisiProgetto& a)
{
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
    if (!e.Riuscito) {
        return testo + QStringLiteral("nessun adattamento");
    }
    return testo + QStringLiteral("C1 ") + TestoCifre(e.C1) + QStringLiteral(" pF, C2 ") + TestoCifre(e.C2) +
           QStringLiteral(" pF");
}

QString FraseLettura(const analisi::PuntoFrequenza& p)
{
    return QStringLiteral("f ") + TestoCifre(p.F) + QStringLiteral(" MHz \u00B7 perdita di ritorno ") +
           TestoCifre(p.PerditaRitorno) + QStringLiteral(" dB \u00B7 VSWR ") + TestoCifre(p.Vswr) +
           QStringLiteral(" \u00B7 Zin ") + TestoImpedenza(p.Zin) + QStringLiteral(" \u03A9");
}

}  // namespace finestra_analisi
