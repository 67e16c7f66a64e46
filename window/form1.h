#pragma once

#include <QWidget>

#include "analysis/rete.h"
#include "fieldtext/controllo_casella_testo.h"
#include "window/messaggi.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace finestra_principale {

// The program's main window. It holds all the state there is: the texts of
// the entry fields and of the result labels. What becomes of a solved design
// is for whoever listens to its signals.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // Every message goes through mostra.
    explicit Form1(fieldtext::MostraMessaggio mostra, QWidget* genitore = nullptr);

    void Command1_Click();  // "Dimensiona L e C"
    void Command2_Click();  // "Calcola C1 e C2"
    void Command3_Click();  // "Azzera"
    void Command4_Click();  // "Esci"
    void Command5_Click();  // "Analisi…"

    // Writes L1 and C into their fields, as typed, and presses "Calcola C1 e C2".
    void UsaValori(const QString& L1, const QString& C);
    // Writes Ri and Xi into their fields, as typed, and presses "Calcola C1 e C2".
    void UsaZi(const QString& Ri, const QString& Xi);

signals:
    // "Calcola C1 e C2" or "Analisi…" matched this design.
    void ProgettoRisolto(const analisi::Rete& rete);
    // No design any more: "Azzera", or a press that found no match.
    void ProgettoAssente();
    // "Analisi…" matched the design, just announced: its analysis is wanted on screen.
    void AnalisiRichiesta(const analisi::Rete& rete);

private:
    void CreaControlli();
    bool Controlla(const QLineEdit* campo, const messaggi::MessaggiCampo& frasi) const;
    void SvuotaRisultati();

    // "Calcola C1 e C2" from its checks to its results and messages.
    enum class Esito { CampoErrato, SenzaAdattamento, Riuscito };
    Esito CalcolaAdattamento(analisi::Rete& rete);
    // A field at fault changes nothing, so it is no news either.
    void Annuncia(Esito esito, const analisi::Rete& rete);

    fieldtext::MostraMessaggio mostra_;

    QLineEdit* Text1 = nullptr;   // Rs
    QLineEdit* Text2 = nullptr;   // Ri
    QLineEdit* Text3 = nullptr;   // C
    QLineEdit* Text5 = nullptr;   // Xi
    QLineEdit* Text6 = nullptr;   // Lpar
    QLineEdit* Text9 = nullptr;   // f
    QLineEdit* Text13 = nullptr;  // L1
    QLabel* Label31 = nullptr;    // C1
    QLabel* Label32 = nullptr;    // C2
    QLabel* Label33 = nullptr;    // Rin
    QLabel* Label34 = nullptr;    // Xin
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
};

}  // namespace finestra_principale
