// "Apri…", "Salva…" and "Esporta…": the window asks, the program does the files.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "analysis_window/finestra_analisi.h"
#include "analysis_window/riga_testo.h"
#include "analysis_window/testi_analisi.h"

namespace finestra_analisi {

namespace {

// The whole title while no file is named; MostraNomeFile appends the name to it.
const QString Titolo = QStringLiteral("Brelvano \u2014 analisi");

}  // namespace

// Creates the three buttons and the export menu, and only passes on what was chosen: no file is
// touched here. Placing the buttons in a layout is left to the caller.
void FinestraAnalisi::CreaPulsantiFile()
{
    apri_ = new QPushButton(QStringLiteral("Apri\u2026"), this);
    apri_->setObjectName(QStringLiteral("Apri"));
    apri_->setAccessibleDescription(QStringLiteral("Apre un progetto salvato"));
    connect(apri_, &QPushButton::clicked, this, &FinestraAnalisi::AperturaChiesta);
    salva_ = new QPushButton(QStringLiteral("Salva\u2026"), this);
    salva_->setObjectName(QStringLiteral("Salva"));
    salva_->setAccessibleDescription(QStringLiteral("Salva il progetto con un nome a scelta"));
    connect(salva_, &QPushButton::clicked, this, &FinestraAnalisi::SalvataggioChiesto);

    esporta_ = new QPushButton(QStringLiteral("Esporta\u2026"), this);
    esporta_->setObjectName(QStringLiteral("Esporta"));
    esporta_->setAccessibleDescription(
        QStringLiteral("Scrive la rete, i grafici o il foglio di costruzione in un file, o stampa il foglio"));
    // Parented to the button because setMenu does not take ownership of the menu.
    auto* menu = new QMenu(esporta_);
    menu->setObjectName(QStringLiteral("MenuEsporta"));
    struct Voce {
        const char* nome;
        const char* testo;
        FormatoEsportazione formato;
    };
    // The format is copied into the inner lambda because the Voce it comes from is a temporary,
    // gone long before the action is triggered. Choosing the entry named EsportaCsv, for example,
    // emits EsportazioneChiesta with Csv.
    const auto aggiungi = [this, menu](const Voce& v) {
        // The visible text holds an ellipsis, which takes several bytes in UTF-8, so it needs
        // fromUtf8; the object names are plain ASCII.
        QAction* azione = menu->addAction(QString::fromUtf8(v.testo));
        azione->setObjectName(QString::fromLatin1(v.nome));
        connect(azione, &QAction::triggered, this, [this, f = v.formato] { emit EsportazioneChiesta(f); });
    };
    for (const Voce& v : {Voce{"EsportaTouchstone", "Touchstone .s1p\u2026", FormatoEsportazione::Touchstone},
                          Voce{"EsportaTouchstonePerdite", "Touchstone .s1p con le perdite\u2026",
                               FormatoEsportazione::TouchstonePerdite},
                          Voce{"EsportaNetlist", "Netlist SPICE .cir\u2026", FormatoEsportazione::Netlist},
                          Voce{"EsportaCsv", "Spazzata CSV\u2026", FormatoEsportazione::Csv}}) {
        aggiungi(v);
    }
    menu->addSeparator();
    for (const Voce& v : {Voce{"EsportaSvgCarta", "Carta di Smith SVG\u2026", FormatoEsportazione::SvgCarta},
                          Voce{"EsportaPngCarta", "Carta di Smith PNG\u2026", FormatoEsportazione::PngCarta},
                          Voce{"EsportaSvgPerdita", "Perdita di ritorno SVG\u2026", FormatoEsportazione::SvgPerdita},
                          Voce{"EsportaPngPerdita", "Perdita di ritorno PNG\u2026", FormatoEsportazione::PngPerdita}}) {
        aggiungi(v);
    }
    menu->addSeparator();
    aggiungi({"EsportaPdf", "Foglio di costruzione PDF\u2026", FormatoEsportazione::Pdf});
    // The same sheet on paper: the program asks for the printer.
    aggiungi({"Stampa", "Stampa il foglio di costruzione\u2026", FormatoEsportazione::Stampa});
    // With a menu set, pressing the button opens it, which is why this button has no clicked
    // connection like the other two.
    esporta_->setMenu(menu);

    // In a dialog, push buttons are auto-default, and Enter pressed in a text field could then
    // click one of them.
    for (QPushButton* pulsante : {apri_, salva_, esporta_}) {
        pulsante->setAutoDefault(false);
    }
}

// The name is stored before the heading is rewritten, because ScriviIntestazione reads it from
// nomeFile_. An empty name restores the plain title and drops the project part of the heading.
void FinestraAnalisi::MostraNomeFile(const QString& nome)
{
    nomeFile_ = nome;
    setWindowTitle(nome.isEmpty() ? Titolo : Titolo + QStringLiteral(" \u2014 ") + nome);
    ScriviIntestazione();
}

// Rebuilds the whole heading from nomeFile_ and ultima_, so it has to run again after either
// changes. Each part is optional: with both, the name comes first and a dash joins them; with one,
// no dash appears; with neither, the heading is written empty.
void FinestraAnalisi::ScriviIntestazione()
{
    QStringList righe;
    if (!nomeFile_.isEmpty()) {
        righe.append(QStringLiteral("Progetto: ") + nomeFile_);
    }
    if (ultima_) {
        righe.append(FraseIntestazione(ultima_->Progetto));
    }
    intestazione_->Scrivi(righe.join(QStringLiteral(" \u2014 ")));
}

}  // namespace finestra_analisi
