// What the five buttons do. Every press reads the fields afresh; values pass
// between presses only through the fields.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

#include "fieldtext/leggi_numero.h"
#include "fieldtext/testo_risultato.h"
#include "matching/dimensiona_lc.h"
#include "window/adattamento_campi.h"
#include "window/form1.h"

namespace finestra_principale {

namespace {

// Does no checking of its own; Command1_Click calls it only after the fields have passed
// Controlla.
double Leggi(const QLineEdit* campo) { return fieldtext::LeggiNumero(campo->text().toStdString()); }

QString TestoRisultato(double x, int posizione)
{
    return QString::fromStdString(fieldtext::TestoRisultato(x, posizione));
}

}  // namespace

// True when the field passes. The check reports through Bandierina, which stays 0 for a good
// field, and is given mostra_ for its messages.
bool Form1::Controlla(const QLineEdit* campo, const messaggi::MessaggiCampo& frasi) const
{
    std::int16_t Bandierina = 0;
    fieldtext::ControlloCasellaTesto(campo->text().toStdString(), frasi.Frase, frasi.Frase1, Bandierina, mostra_);
    return Bandierina == 0;
}

void Form1::SvuotaRisultati()
{
    for (QLabel* risultato : {Label31, Label32, Label33, Label34}) {
        risultato->clear();
    }
}

void Form1::Command1_Click()
{
    // The first field that fails shows its message; no later one is checked.
    if (!Controlla(Text2, messaggi::Ri) || !Controlla(Text5, messaggi::Xi) || !Controlla(Text9, messaggi::F)) {
        return;
    }
    // Only Ri, Xi and f count here; Rs and Lpar are neither checked nor read.
    const auto r = matching::DimensionaLC(Leggi(Text2), Leggi(Text5), Leggi(Text9));
    if (r.FuoriScala) {
        // Leaves the L1 and C fields as they were.
        mostra_(messaggi::FuoriScala);
        return;
    }
    // Written into the entry fields, where they can be edited and where the next "Calcola C1 e C2"
    // picks them up. The notice follows, once the new values are in place.
    Text13->setText(TestoRisultato(r.L1, 3));
    Text3->setText(TestoRisultato(r.C, 3));
    if (r.Avviso) {
        mostra_(messaggi::Avviso);
    }
}

Form1::Esito Form1::CalcolaAdattamento(analisi::Rete& rete)
{
    const auto a = Adatta(Campi(), mostra_);
    // No value means a field at fault: rete, the results on screen and the announced design stay
    // untouched.
    if (!a) {
        return Esito::CampoErrato;
    }
    rete = a->Rete;
    const matching::EsitoCalcolo& e = a->Esito;
    if (!e.Riuscito) {
        // Whoever shows the old design empties it too, before the box waits for OK.
        SvuotaRisultati();
        emit ProgettoAssente(Assenza::SenzaAdattamento);
        mostra_(FraseSenzaAdattamento(e));
        return Esito::SenzaAdattamento;
    }
    Label31->setText(TestoRisultato(e.C1, 3));
    Label32->setText(TestoRisultato(e.C2, 3));
    Label33->setText(TestoRisultato(e.Rin, 3));
    // A minus sign takes up one character, hence 4 instead of 3: compare -24.87E-15 with
    // 39.59E-01.
    Label34->setText(TestoRisultato(e.Xin, e.Xin < 0 ? 4 : 3));
    return Esito::Riuscito;
}

void Form1::Annuncia(Esito esito, const analisi::Rete& rete)
{
    // Only success is announced here; CalcolaAdattamento has already emitted ProgettoAssente for a
    // failed match.
    if (esito == Esito::Riuscito) {
        emit ProgettoRisolto(rete);
    }
}

void Form1::Command2_Click()
{
    analisi::Rete rete{};
    // Both calls refer to the same rete, so Annuncia sees it as filled in by CalcolaAdattamento.
    Annuncia(CalcolaAdattamento(rete), rete);
}

void Form1::Command3_Click()
{
    SvuotaRisultati();
    emit ProgettoAssente(Assenza::Azzerato);
    // Rs, in Text1, is not in the list and keeps its value.
    for (QLineEdit* campo : {Text13, Text3, Text9, Text6, Text2, Text5}) {
        campo->clear();
    }
}

void Form1::Command4_Click() { close(); }

void Form1::Command5_Click()
{
    analisi::Rete rete{};
    const Esito esito = CalcolaAdattamento(rete);
    // Comes before AnalisiRichiesta, so listeners have the design before they are asked to show
    // its analysis.
    Annuncia(esito, rete);
    if (esito == Esito::Riuscito) {
        emit AnalisiRichiesta(rete);
    }
}

void Form1::UsaValori(const QString& L1, const QString& C)
{
    Text13->setText(L1);
    Text3->setText(C);
    // Goes through the same checks, messages and signals as a real press.
    Command2_Click();
}

void Form1::UsaZi(const QString& Ri, const QString& Xi)
{
    Text2->setText(Ri);
    Text5->setText(Xi);
    Command2_Click();
}

}  // namespace finestra_principale
