/*
 * Builds the analysis window and keeps its figures in step with the design passed to Mostra and
 * with the fields the user edits. Both paths end in Aggiorna, which checks the fields, keeps their
 * last valid values in validi_, brings ultima_ up to date and passes it to the plots, the result
 * lines and the markers. AggiornaCurve then adds the lossy and measured curves, which also change
 * on their own when their panes report it. Nearly everything shown is read from ultima_, so it is
 * set or reset before anything is redrawn.
 */
#include "analysis_window/finestra_analisi.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "analysis_window/area_scorrimento.h"
#include "analysis_window/campi_predefiniti.h"
#include "analysis_window/carta_smith.h"
#include "analysis_window/colori_marcatori.h"
#include "analysis_window/etichetta_condivisa.h"
#include "analysis_window/grafico_perdita.h"
#include "analysis_window/riquadro_perdite.h"
#include "analysis_window/riquadro_transistor.h"
#include "analysis_window/posto_analisi.h"
#include "analysis_window/riga_testo.h"
#include "analysis_window/schede.h"
#include "analysis_window/tabella_marcatori.h"
#include "analysis_window/testi_analisi.h"
#include "analysis_window/testo_numero_qt.h"
#include "fieldtext/numero_con_virgola.h"

namespace finestra_analisi {

namespace {

const QSize DimensioneIniziale(1000, 760);
const QString CorniceRossa = QStringLiteral("QLineEdit { border: 2px solid rgb(220, 0, 0); padding: 1px; }");
const QColor Rosso(200, 0, 0);

// The length is passed along because a string_view need not end in a null character.
QString Frase(std::string_view frase)
{
    return QString::fromUtf8(frase.data(), static_cast<qsizetype>(frase.size()));
}

// The object name is plain Latin-1 for finding the widget in code; the accessible name is UTF-8
// and is what a screen reader says. The line is owned by genitore.
RigaTesto* Riga(QWidget* genitore, const char* nome, const char* nomeAccessibile, int righe = 1,
                QAccessible::Role ruolo = QAccessible::StaticText)
{
    auto* riga = new RigaTesto(righe, ruolo, genitore);
    riga->setObjectName(QString::fromLatin1(nome));
    riga->setAccessibleName(QString::fromUtf8(nomeAccessibile));
    return riga;
}

}  // namespace

// The controls must exist before they are laid out, as DisponiControlli uses the pointers
// CreaControlli fills. assenza_ is the sentence Aggiorna writes while there is no design and no
// field is at fault.
FinestraAnalisi::FinestraAnalisi(QWidget* genitore) : QWidget(genitore, Qt::Window), assenza_(messaggi::NessunAdattamento)
{
    CreaControlli();
    DisponiControlli();
}

// Creates the controls, gives them their starting texts and connects them, in that order. The
// three buttons for files are not among them: they come later, from CreaPulsantiFile, while the
// layout is being built.
void FinestraAnalisi::CreaControlli()
{
    setObjectName(QStringLiteral("FinestraAnalisi"));
    setWindowTitle(QStringLiteral("Brelvano \u2014 analisi"));

    intestazione_ = Riga(this, "Intestazione", "Progetto");
    QFont grassetto = intestazione_->font();
    grassetto.setBold(true);
    intestazione_->setFont(grassetto);

    struct DatiCampo {
        Indice indice;
        const char* nome;
        const messaggi::FrasiCampo* frasi;
    };
    // Room for the longest text the window writes in f min or f max, nine digits in E notation.
    const int larghezzaCampo = fontMetrics().horizontalAdvance(QStringLiteral("-9.25925918E+299")) + 14;
    // Each field goes into campi_ at its own Indice, and the same index is used for its value in
    // Esame and in validi_. A new field therefore needs an entry here, or the loops over campi_
    // would meet a null casella.
    for (const DatiCampo& d : {DatiCampo{IndiceFMin, "CampoFMin", &messaggi::CampoFMin},
                               DatiCampo{IndiceFMax, "CampoFMax", &messaggi::CampoFMax},
                               DatiCampo{IndiceVswr, "CampoVswr", &messaggi::CampoVswr},
                               DatiCampo{IndiceDispersione, "CampoDispersione", &messaggi::CampoDispersione},
                               DatiCampo{IndiceTolleranza, "CampoTolleranza", &messaggi::CampoTolleranza}}) {
        auto* casella = new QLineEdit(this);
        casella->setObjectName(QString::fromLatin1(d.nome));
        casella->setAccessibleName(Frase(d.frasi->Didascalia));
        casella->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        casella->setFixedWidth(larghezzaCampo);
        campi_[d.indice] = {casella, d.frasi};
    }
    // Only these three have fixed defaults. f min and f max stay empty until Mostra works them out
    // from the frequency of the design, so validi_ is not complete before then.
    campi_[IndiceVswr].casella->setText(QString::fromUtf8(predefiniti::Vswr));
    campi_[IndiceDispersione].casella->setText(QString::fromUtf8(predefiniti::Dispersione));
    campi_[IndiceTolleranza].casella->setText(QString::fromUtf8(predefiniti::Tolleranza));

    grigliaY_ = new QCheckBox(QStringLiteral("Griglia Y"), this);
    grigliaY_->setObjectName(QStringLiteral("GrigliaY"));
    grigliaY_->setAccessibleDescription(QStringLiteral("Cerchi di conduttanza e archi di suscettanza costanti"));

    carta_ = new CartaSmith(this);
    carta_->setObjectName(QStringLiteral("CartaSmith"));
    grafico_ = new GraficoPerdita(this);
    grafico_->setObjectName(QStringLiteral("GraficoPerdita"));
    tabella_ = new TabellaMarcatori(this);
    tabella_->setObjectName(QStringLiteral("TabellaMarcatori"));
    lettura_ = Riga(this, "LetturaPuntatore", "Lettura del puntatore", 2);

    risultati_ = new QGroupBox(QStringLiteral("Risultati"), this);
    risultati_->setObjectName(QStringLiteral("Risultati"));
    banda_ = Riga(risultati_, "RisultatoBanda", "Banda");
    trimmerC1_ = Riga(risultati_, "RisultatoTrimmerC1", "Trimmer C1");
    avvisoC1_ = Riga(risultati_, "AvvisoTrimmerC1", "Avviso trimmer C1");
    trimmerC2_ = Riga(risultati_, "RisultatoTrimmerC2", "Trimmer C2");
    avvisoC2_ = Riga(risultati_, "AvvisoTrimmerC2", "Avviso trimmer C2");
    ritaratura_ = Riga(risultati_, "RisultatoRitaratura", "Ritaratura con la dispersione");
    senzaAdattamento_ = Riga(risultati_, "RisultatoSenzaAdattamento", "Casi senza adattamento");
    peggiore_ = Riga(risultati_, "RisultatoPeggiore", "Perdita di ritorno peggiore");
    normalizzati_ = Riga(risultati_, "RisultatoNormalizzati", "Valori normalizzati");
    for (RigaTesto* avviso : {avvisoC1_, avvisoC2_}) {
        avviso->ImpostaColore(Rosso);
    }
    perdite_ = new RiquadroPerdite(this);
    transistor_ = new RiquadroTransistor(this);

    usa_ = new QPushButton(QStringLiteral("Usa questi valori"), this);
    usa_->setObjectName(QStringLiteral("UsaValori"));
    usa_->setAccessibleDescription(QStringLiteral("Scrive L1 e C normalizzati nella finestra principale e ricalcola"));
    copia_ = new QPushButton(QStringLiteral("Copia"), this);
    copia_->setObjectName(QStringLiteral("Copia"));
    copia_->setAccessibleDescription(QStringLiteral("Copia il riepilogo e i marcatori negli appunti"));
    // Both stay disabled until ScriviRisultati has figures to offer; SvuotaCon disables them
    // again.
    for (QPushButton* pulsante : {usa_, copia_}) {
        pulsante->setAutoDefault(false);
        pulsante->setEnabled(false);
    }

    stato_ = Riga(this, "RigaStato", "Stato", 2, QAccessible::StatusBar);
    stato_->ImpostaColore(Rosso);

    // The values are sent as text, taken from ultima_ at the moment of the click. After a field
    // has gone wrong these are still the figures of the last valid settings, the ones shown
    // greyed.
    connect(usa_, &QPushButton::clicked, this, [this] {
        if (ultima_) {
            emit UsaValori(TestoDecimale(ultima_->L1Normalizzata), TestoDecimale(ultima_->CNormalizzata));
        }
    });
    connect(copia_, &QPushButton::clicked, this, &FinestraAnalisi::Copia);
    connect(grigliaY_, &QCheckBox::toggled, carta_, &CartaSmith::MostraGrigliaY);
    connect(grafico_, &GraficoPerdita::PuntatoSpazzata, this, &FinestraAnalisi::MostraPuntato);
    connect(carta_, &CartaSmith::PuntatoSpazzata, this, &FinestraAnalisi::MostraPuntato);
    connect(carta_, &CartaSmith::PuntatoImpedenza, this, &FinestraAnalisi::MostraImpedenzaPuntata);
    // Leaving either plot clears the pointer on both, since MostraPuntato always passes its index
    // to the chart and the graph together.
    connect(grafico_, &GraficoPerdita::PuntatoreUscito, this, [this] { MostraPuntato(std::nullopt); });
    connect(carta_, &CartaSmith::PuntatoreUscito, this, [this] { MostraPuntato(std::nullopt); });
    connect(grafico_, &GraficoPerdita::Cliccato, this, &FinestraAnalisi::AggiungiMarcatore);
    connect(carta_, &CartaSmith::Cliccato, this, &FinestraAnalisi::AggiungiMarcatore);
    connect(grafico_, &GraficoPerdita::RimozioneChiesta, this, &FinestraAnalisi::RimuoviMarcatore);
    connect(carta_, &CartaSmith::RimozioneChiesta, this, &FinestraAnalisi::RimuoviMarcatore);
    connect(tabella_, &TabellaMarcatori::RimozioneChiesta, this, &FinestraAnalisi::RimuoviMarcatore);
    connect(transistor_, &RiquadroTransistor::Stato, this, &FinestraAnalisi::ScriviStato);
    // The model line changes first, naming the file and the choice in use or going back to the
    // fixed sentence. Aggiorna then recomputes, because the active transistor is one of the inputs
    // of AggiornaAnalisi. An active transistor implies that FileTransistor holds a file, as its
    // name is read without a check.
    connect(transistor_, &RiquadroTransistor::TransistorCambiato, this, [this] {
        const auto file = transistor_->TransistorAttivo();
        modello_->Scrivi(file ? FraseModelloFile(transistor_->FileTransistor()->Nome, file->Scelta) : FraseModello);
        Aggiorna();
    });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    // Only now: every edit updates controls that all exist.
    for (const Campo& campo : campi_) {
        connect(campo.casella, &QLineEdit::textChanged, this, &FinestraAnalisi::Aggiorna);
    }
    // A fault of this window's own fields, or the press's news, comes first.
    connect(perdite_, &RiquadroPerdite::PerditeCambiate, this, [this] {
        // The transistor pane gets the new parts before the curves are redrawn, so that both work
        // from the same losses.
        transistor_->ImpostaPerdite(perdite_->Parti());
        AggiornaCurve();
    });
    connect(transistor_, &RiquadroTransistor::MisuraCambiata, this, &FinestraAnalisi::AggiornaCurve);
    connect(perdite_, &RiquadroPerdite::FraseCambiata, this, [this](const QString& frase) {
        // statoCampi_ holds the sentence that has priority on the status line. While it isn't
        // empty, news from the losses pane is not written; Aggiorna fetches it again through
        // perdite_->Frase() once the fields are in order.
        if (rete_ && statoCampi_.isEmpty()) {
            ScriviStato(frase);
        }
    });
}

// Puts the controls made by CreaControlli into nested layouts, then sets the tab order and the
// size and place of the window. Widths are measured from real sentences in the widget's own font,
// so they follow the font of the system.
void FinestraAnalisi::DisponiControlli()
{
    // Everything in a scroll area that shows its bars only where the screen
    // is smaller than the window's minimum: nothing is ever squeezed below
    // it, to overlap.
    auto* esterno = new QVBoxLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    auto* scorrimento = new AreaScorrimento(this);
    scorrimento->setFrameShape(QFrame::NoFrame);
    scorrimento->setWidgetResizable(true);
    scorrimento->setFocusPolicy(Qt::NoFocus);
    auto* contenuto = new QWidget(scorrimento);
    contenuto->setObjectName(QStringLiteral("Contenuto"));
    auto* colonna = new QVBoxLayout(contenuto);
    colonna->addWidget(intestazione_);

    // Two rows of fields, each caption beside its field; the buttons at the end of the second.
    auto* righeCampi = new QGridLayout;
    righeCampi->setHorizontalSpacing(6);
    // A caption takes the given column and its field the next one, so calls on the same row must
    // be two columns apart, as 0, 2 and 4 are. The buddy link ties the caption to its field for
    // shortcuts and screen readers.
    const auto campo = [&](Indice i, int riga, int colonnaGriglia) {
        auto* didascalia = new EtichettaCondivisa(Frase(campi_[i].frasi->Didascalia), this);
        didascalia->setBuddy(campi_[i].casella);
        righeCampi->addWidget(didascalia, riga, colonnaGriglia);
        righeCampi->addWidget(campi_[i].casella, riga, colonnaGriglia + 1);
    };
    campo(IndiceFMin, 0, 0);
    campo(IndiceFMax, 0, 2);
    campo(IndiceVswr, 0, 4);
    campo(IndiceDispersione, 1, 0);
    campo(IndiceTolleranza, 1, 2);
    righeCampi->addWidget(grigliaY_, 0, 6);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(usa_);
    pulsanti->addWidget(copia_);
    // Spans columns 4 to 6, under the VSWR caption, its field and the grid check box.
    righeCampi->addLayout(pulsanti, 1, 4, 1, 3, Qt::AlignLeft);
    // Column 7 holds nothing and takes the spare width, which pushes the files' buttons in column
    // 8 to the right edge.
    righeCampi->setColumnStretch(7, 1);
    // The files' buttons at the rows' end, two above and one below.
    CreaPulsantiFile();
    auto* pulsantiFile = new QHBoxLayout;
    pulsantiFile->addWidget(apri_);
    pulsantiFile->addWidget(salva_);
    righeCampi->addLayout(pulsantiFile, 0, 8);
    righeCampi->addWidget(esporta_, 1, 8, Qt::AlignRight);
    colonna->addLayout(righeCampi);

    auto* rigaGrafici = new QHBoxLayout;
    rigaGrafici->addWidget(carta_, 2);
    auto* colonnaPerdita = new QVBoxLayout;
    colonnaPerdita->addWidget(grafico_, 1);
    colonnaPerdita->addWidget(tabella_);
    rigaGrafici->addLayout(colonnaPerdita, 3);
    colonna->addLayout(rigaGrafici, 1);
    colonna->addWidget(lettura_);

    auto* righeRisultati = new QVBoxLayout(risultati_);
    righeRisultati->setSpacing(2);
    // The window is wide enough for the defaults' longer line with the warning whole beside it.
    const int larghezzaTrimmer =
        trimmerC1_->fontMetrics().horizontalAdvance(QStringLiteral(
            "Trimmer C2: autorisonanza 724.8 MHz, capacit\u00E0 equivalente a 470 MHz 13.86 pF")) +
        RigaTesto::Agio;
    // A sample trimmer, made only to have a warning to measure: its self-resonance of 1 is far
    // below the frequency of 470 passed with it.
    analisi::Trimmer critico{};
    critico.Autorisonanza = 1;
    const int larghezzaAvviso =
        avvisoC1_->fontMetrics().horizontalAdvance(FraseAvvisoTrimmer("C2", critico, 470)) + RigaTesto::Agio;
    // One item a row; a trimmer's warning beside it, in the room its line leaves.
    for (RigaTesto* voce : {banda_, trimmerC1_, trimmerC2_, ritaratura_, senzaAdattamento_, peggiore_, normalizzati_}) {
        RigaTesto* avviso = voce == trimmerC1_ ? avvisoC1_ : voce == trimmerC2_ ? avvisoC2_ : nullptr;
        if (avviso == nullptr) {
            righeRisultati->addWidget(voce);
            continue;
        }
        // The line is as wide as its text, but never narrower than larghezzaTrimmer, so both
        // warnings start at the same place unless a text is longer than the sample. The warning's
        // stretch of 1 gives it the rest of the row.
        voce->ImpostaLarghezzaDalTesto(true);
        voce->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        voce->setMinimumWidth(larghezzaTrimmer);
        avviso->setMinimumWidth(larghezzaAvviso);
        auto* riga = new QHBoxLayout;
        riga->setSpacing(12);
        riga->addWidget(voce);
        riga->addWidget(avviso, 1);
        righeRisultati->addLayout(riga);
    }
    // The measured data share the results' room: the plots keep theirs.
    auto* schede = new Schede(this);
    schede->setObjectName(QStringLiteral("Schede"));
    schede->tabBar()->setObjectName(QStringLiteral("BarraSchede"));
    schede->addTab(risultati_, QStringLiteral("Risultati"));
    schede->addTab(perdite_, QStringLiteral("Con le perdite"));
    schede->addTab(transistor_, QStringLiteral("Transistor e misura"));
    colonna->addWidget(schede);

    modello_ = Riga(this, "Modello", "Modello");
    modello_->Scrivi(FraseModello);
    colonna->addWidget(modello_);
    colonna->addWidget(stato_);

    QWidget* ordine[] = {campi_[IndiceFMin].casella,
                         campi_[IndiceFMax].casella,
                         campi_[IndiceVswr].casella,
                         campi_[IndiceDispersione].casella,
                         campi_[IndiceTolleranza].casella,
                         grigliaY_,
                         usa_,
                         copia_,
                         apri_,
                         salva_,
                         esporta_,
                         tabella_,
                         schede};
    // setTabOrder links two widgets at a time, so the chain has to be built from the first to the
    // last. The 13 widgets take 12 calls, and a control added to the window belongs in this array
    // at its place.
    for (std::size_t i = 1; i < std::size(ordine); ++i) {
        setTabOrder(ordine[i - 1], ordine[i]);
    }

    scorrimento->setWidget(contenuto);
    scorrimento->viewport()->setBackgroundRole(QPalette::Window);
    esterno->addWidget(scorrimento);

    // As small as keeps every caption, field and title whole; never larger
    // than the screen, where the window opens at the size it has room for.
    QSize minimo = colonna->minimumSize();
    QRect posto(QPoint(), DimensioneIniziale);
    if (const QScreen* schermo = screen()) {
        const QRect disponibile = schermo->availableGeometry();
        minimo = minimo.boundedTo(disponibile.size());
        // Grown to the minimum first and cut to the screen last, so the screen wins. With a
        // minimum of 1100 by 650 and 1366 by 700 available, 1000 by 760 becomes 1100 by 760 and
        // then 1100 by 700.
        posto.setSize(posto.size().expandedTo(minimo).boundedTo(disponibile.size()));
        posto.moveCenter(disponibile.center());
    }
    setMinimumSize(minimo);
    resize(posto.size());
    move(posto.topLeft());
    TieniNelloSchermo(this);
}

// Shows a design, which may be a new one or the current one with other values. The frequency range
// is rewritten only for the first design or when the frequency changes, so a range typed by the
// user survives a change of any other value.
void FinestraAnalisi::Mostra(const analisi::Rete& rete)
{
    if (!rete_ || rete_->f != rete.f) {
        // Both at once, so that no half-changed range is ever read.
        const QSignalBlocker bloccoMin(campi_[IndiceFMin].casella);
        const QSignalBlocker bloccoMax(campi_[IndiceFMax].casella);
        campi_[IndiceFMin].casella->setText(
            QString::fromStdString(predefiniti::EstremoDaF(rete.f, predefiniti::FMinRelativa)));
        campi_[IndiceFMax].casella->setText(
            QString::fromStdString(predefiniti::EstremoDaF(rete.f, predefiniti::FMaxRelativa)));
    }
    rete_ = rete;
    // The curves once, when the design and its lossy figures are both in:
    // each change of what the plots show lays them out again.
    const GraficoPerdita::Insieme insieme(*grafico_);
    // While this is set AggiornaCurve returns at once, including when a pane's signal calls it
    // during the three updates below.
    curveRinviate_ = true;
    Aggiorna();
    perdite_->Mostra(rete);
    transistor_->Mostra(rete);  // after the update, whose status line its news must outlast
    // Cleared before the call, which would otherwise do nothing and leave the old curves in place.
    curveRinviate_ = false;
    AggiornaCurve();
}

// Svuota and Azzera clear the same things and differ only in the sentence, which stays in assenza_
// and is shown again when a later edit leaves the fields without faults.
void FinestraAnalisi::Svuota() { SvuotaCon(messaggi::NessunAdattamento); }

void FinestraAnalisi::Azzera() { SvuotaCon(messaggi::NessunProgetto); }

// Goes back to the state without a design. rete_ and ultima_ are reset first, because
// AggiornaCurve, MostraMarcatori and the reading all take an empty ultima_ as the order to show
// nothing. The fields and validi_ are kept, so the next design starts with the same VSWR,
// dispersion and tolerance.
void FinestraAnalisi::SvuotaCon(std::string_view frase)
{
    rete_.reset();
    ultima_.reset();
    assenza_ = frase;
    marcatori_.clear();
    ScriviIntestazione();
    AggiornaCurve();  // with no analysis, none
    carta_->Svuota();
    carta_->setAccessibleDescription(QString());
    grafico_->Svuota();
    perdite_->Svuota();
    for (RigaTesto* risultato : {banda_, trimmerC1_, avvisoC1_, trimmerC2_, avvisoC2_, ritaratura_, senzaAdattamento_,
                                 peggiore_, normalizzati_}) {
        risultato->Scrivi(QString());
    }
    ScriviLettura(QString(), true);
    MostraMarcatori();
    ImpostaAttenuato(false);
    usa_->setEnabled(false);
    copia_->setEnabled(false);
    esporta_->setEnabled(false);
    // The press's news, even over a field of this window still at fault.
    statoCampi_ = Frase(frase);
    ScriviStato(statoCampi_);
    // Comes last, so that a sentence this pane sends through its Stato signal is not overwritten
    // by the one above.
    transistor_->Svuota();
}

// Reads the fields without changing anything on screen. The result has a value for each field that
// passed, a flag for each field to frame in red, and one sentence: the first fault found, or an
// empty string when all is well.
FinestraAnalisi::Esame FinestraAnalisi::EsaminaCampi() const
{
    Esame esame;
    // Faults by kind, each kind in the fields' order: what is not a number,
    // then a number out of its range, then f min not below f max.
    std::array<QString, NumeroCampi> forma;
    std::array<QString, NumeroCampi> intervallo;
    for (int i = 0; i < NumeroCampi; ++i) {
        const Campo& campo = campi_[i];
        const auto letto = fieldtext::LeggiNumeroConVirgola(campo.casella->text().toStdString());
        switch (letto.Esito) {
        case fieldtext::EsitoNumero::Vuoto:
            forma[i] = Frase(campo.frasi->Vuoto);
            break;
        case fieldtext::EsitoNumero::NonNumero:
            forma[i] = Frase(campo.frasi->Carattere);
            break;
        case fieldtext::EsitoNumero::TroppoGrande:
            forma[i] = Frase(campo.frasi->Didascalia) + Frase(messaggi::TroppoGrande);
            break;
        case fieldtext::EsitoNumero::Letto:
            esame.valori[i] = letto.Valore;
            break;
        }
    }
    // 0 is allowed and 100 is not.
    const auto percentuale = [](double p) { return p >= 0 && p < 100; };
    // A rule applies only to a field that gave a number, so a field already at fault doesn't
    // collect a second one. Breaking the rule also removes the value, which keeps it out of the
    // comparison of f min with f max.
    const auto regola = [&](Indice i, bool rispettata) {
        if (esame.valori[i] && !rispettata) {
            intervallo[i] = Frase(campi_[i].frasi->FuoriIntervallo);
            esame.valori[i].reset();
        }
    };
    // f max has no rule of its own: it must be above f min, which is above zero, and Aggiorna
    // accepts the two only together.
    regola(IndiceFMin, esame.valori[IndiceFMin] > 0.0);
    regola(IndiceVswr, esame.valori[IndiceVswr] > 1.0);
    regola(IndiceDispersione, esame.valori[IndiceDispersione] && percentuale(*esame.valori[IndiceDispersione]));
    regola(IndiceTolleranza, esame.valori[IndiceTolleranza] && percentuale(*esame.valori[IndiceTolleranza]));
    QString coppia;
    // Equal ends are refused too: 400 and 400 fail, as 400 is not less than 400. Both fields are
    // framed and both values dropped, since either one could be the mistake.
    if (esame.valori[IndiceFMin] && esame.valori[IndiceFMax] &&
        !(*esame.valori[IndiceFMin] < *esame.valori[IndiceFMax])) {
        coppia = Frase(messaggi::CampoFMax.FuoriIntervallo);
        esame.errati[IndiceFMin] = esame.errati[IndiceFMax] = true;
        esame.valori[IndiceFMin].reset();
        esame.valori[IndiceFMax].reset();
    }
    // All faults of form come before any fault of range, whatever the position of the fields. With
    // f min at 0 and the VSWR field empty, both are framed but the sentence is the one about the
    // VSWR.
    for (const auto* frasi : {&forma, &intervallo}) {
        for (int i = 0; i < NumeroCampi; ++i) {
            if (!(*frasi)[i].isEmpty()) {
                esame.errati[i] = true;
                if (esame.frase.isEmpty()) {
                    esame.frase = (*frasi)[i];
                }
            }
        }
    }
    if (esame.frase.isEmpty()) {
        esame.frase = coppia;
    }
    return esame;
}

// Brings the lossy and measured curves up to date. It describes what they depend on in an
// OrigineCurve, compares that with the one in curve_, and recomputes only the set whose inputs
// have changed. It can therefore be called after any change, at little cost when nothing relevant
// is different.
void FinestraAnalisi::AggiornaCurve()
{
    if (curveRinviate_) {
        return;
    }
    if (!ultima_) {
        // Forgetting the origin makes the next design count as different, so its curves are drawn
        // even if it equals the last one.
        curve_.reset();
        carta_->MostraPerdite({});
        carta_->MostraMisura({});
        grafico_->MostraPerdite({}, {});
        grafico_->MostraMisura({});
        return;
    }
    // The lossy figures of this very design; those of the one before are on their way out.
    std::optional<analisi::AnalisiConPerdite> perdite = perdite_->Figure();
    // The pane's figures can still belong to an earlier design when this runs from Aggiorna. They
    // are ignored here, and PerditeCambiate calls again when the pane has others.
    if (perdite && !analisi::StessoProgetto(perdite->Progetto, ultima_->Progetto)) {
        perdite.reset();
    }
    const std::optional<analisi::TransistorDaFile> file = transistor_->TransistorAttivo();
    const auto& misura = transistor_->FileMisura();
    OrigineCurve origine{.Spazzata = ultima_->Spazzata,
                         .File = file,
                         .Perdite = perdite,
                         .Misura = misura ? misura->Dati : nullptr};
    // The tests on the next lines rely on this one being false when curve_ is empty: they read
    // curve_ only after it.
    const bool stessaSpazzata = curve_ && curve_->Spazzata.Stessa(origine.Spazzata);
    const bool stessePerdite =
        stessaSpazzata && analisi::StessoFile(curve_->File, file) && curve_->Perdite.has_value() == perdite.has_value() &&
        (!perdite || (analisi::StessoProgetto(curve_->Perdite->Riferimento, perdite->Riferimento) &&
                      curve_->Perdite->Parti == perdite->Parti));
    // Comparing the pointers is enough, because the data are const and curve_ shares ownership of
    // them: a new file can't get the address of the old one while it is held here.
    const bool stessaMisura = stessaSpazzata && curve_->Misura == origine.Misura;
    if (!stessePerdite) {
        // The network the band and the stress are for: C1', C2' where the lossy match exists.
        std::vector<analisi::PuntoPerdite> punti;
        std::vector<analisi::Impedenza> zin;
        if (perdite) {
            punti = analisi::SpazzataConPerdite(perdite->Riferimento, perdite->Parti, ultima_->Spazzata, file);
            // The chart needs only the impedances, so they are copied out before the points are
            // moved to the graph. Without figures both lists stay empty, which removes the curves.
            zin.reserve(punti.size());
            for (const analisi::PuntoPerdite& p : punti) {
                zin.push_back(p.Zin);
            }
        }
        carta_->MostraPerdite(std::move(zin));
        grafico_->MostraPerdite(std::move(punti), perdite ? perdite->MezzaPotenza : analisi::Banda{});
    }
    if (!stessaMisura) {
        std::vector<analisi::PuntoMisura> punti;
        std::vector<analisi::Impedenza> zin;
        if (origine.Misura) {
            punti = analisi::CurvaMisurata(*origine.Misura, ultima_->Progetto.Rs, ultima_->Scelte.FMin,
                                           ultima_->Scelte.FMax);
            for (const analisi::PuntoMisura& p : punti) {
                zin.push_back(p.Zin);
            }
        }
        carta_->MostraMisura(std::move(zin));
        grafico_->MostraMisura(std::move(punti));
    }
    // Recorded only after both plots have their curves, as the comparisons above need the previous
    // origin.
    curve_ = std::move(origine);
}

// Runs at each edit, at each new design and when the transistor changes. Faulty fields never stop
// it: the figures are computed from the last valid value of each field and greyed while a fault
// remains. Without a design, or before every field has been valid once, it only frames the fields
// and writes the status line.
void FinestraAnalisi::Aggiorna()
{
    const GraficoPerdita::Insieme insieme(*grafico_);
    const Esame esame = EsaminaCampi();
    for (int i = 0; i < NumeroCampi; ++i) {
        QLineEdit* casella = campi_[i].casella;
        const QString stile = esame.errati[i] ? CorniceRossa : QString();
        // Setting a style sheet makes Qt restyle the widget even if the text is the same, so it is
        // done only on a change.
        if (casella->styleSheet() != stile) {
            casella->setStyleSheet(stile);
        }
    }
    // These three are independent, so each moves as soon as it is valid, even while another field
    // is at fault. A faulty one leaves its earlier value in validi_.
    for (const Indice i : {IndiceVswr, IndiceDispersione, IndiceTolleranza}) {
        if (esame.valori[i]) {
            validi_[i] = esame.valori[i];
        }
    }
    // The range moves only as a pair that holds together.
    if (esame.valori[IndiceFMin] && esame.valori[IndiceFMax]) {
        validi_[IndiceFMin] = esame.valori[IndiceFMin];
        validi_[IndiceFMax] = esame.valori[IndiceFMax];
    }
    const bool inErrore = !esame.frase.isEmpty();
    const bool completi = std::all_of(validi_.begin(), validi_.end(), [](const auto& v) { return v.has_value(); });
    if (!rete_ || !completi) {
        // With a design present this branch is reached only through a fault, since fields that all
        // pass fill validi_ completely. assenza_ is thus written only when there is no design.
        statoCampi_ = inErrore ? esame.frase : Frase(assenza_);
        ScriviStato(statoCampi_);
        return;
    }
    const analisi::Impostazioni scelte{.FMin = *validi_[IndiceFMin],
                                       .FMax = *validi_[IndiceFMax],
                                       .VswrLimite = *validi_[IndiceVswr],
                                       .DispersioneTransistor = *validi_[IndiceDispersione],
                                       .TolleranzaLC = *validi_[IndiceTolleranza]};
    // A keystroke that changes nothing valid leaves the figures as they are;
    // one that changes a part recomputes that part alone.
    if (auto nuova = analisi::AggiornaAnalisi(ultima_, *rete_, scelte, transistor_->TransistorAttivo());
        nuova != ultima_) {
        // ultima_ is replaced first because the calls below read it. The pointer is cleared since
        // its index belonged to the old sweep, and the markers are placed again by frequency on
        // the new one.
        ultima_ = std::move(nuova);
        carta_->Mostra(ultima_);
        grafico_->Mostra(ultima_);
        AggiornaCurve();
        ScriviRisultati(*ultima_);
        MostraPuntato(std::nullopt);
        MostraMarcatori();
    }
    // Example: a VSWR limit changed from 2 to 1 breaks the rule that it be above 1, so validi_
    // keeps 2. The figures for 2 stay, greyed, and the sentence says that they are the previous
    // ones.
    ImpostaAttenuato(inErrore);
    statoCampi_ = inErrore ? esame.frase + QLatin1Char(' ') + Frase(messaggi::RisultatiPrecedenti) : QString();
    // The losses pane's sentence goes to the line but not into statoCampi_, which stays empty so
    // that later news can replace it.
    ScriviStato(inErrore ? statoCampi_ : perdite_->Frase());
}

// Writes every result line from one analysis, so that they all describe the same design and
// settings. The band sentence also serves as the chart's description for screen readers. The
// buttons are enabled here because from now on ultima_ has something to use, copy or export.
void FinestraAnalisi::ScriviRisultati(const analisi::AnalisiProgetto& a)
{
    const analisi::Rete& r = a.Progetto;
    ScriviIntestazione();
    const QString banda = FraseBanda(a);
    banda_->Scrivi(banda);
    carta_->setAccessibleDescription(banda);
    trimmerC1_->Scrivi(FraseTrimmer("C1", a.TrimmerC1, r.f));
    avvisoC1_->Scrivi(FraseAvvisoTrimmer("C1", a.TrimmerC1, r.f));
    trimmerC2_->Scrivi(FraseTrimmer("C2", a.TrimmerC2, r.f));
    avvisoC2_->Scrivi(FraseAvvisoTrimmer("C2", a.TrimmerC2, r.f));
    ritaratura_->Scrivi(FraseRitaratura(a));
    senzaAdattamento_->Scrivi(FraseCasiSenzaAdattamento(a));
    peggiore_->Scrivi(FrasePerditaPeggiore(a));
    normalizzati_->Scrivi(FraseValoriNormalizzati(a));
    usa_->setEnabled(true);
    copia_->setEnabled(true);
    esporta_->setEnabled(true);
}

// Greys or restores all that is computed from the fields. The flag is kept because ScriviLettura
// needs it for each new reading and Copia adds a note to the text when it is set.
void FinestraAnalisi::ImpostaAttenuato(bool attenuato)
{
    attenuato_ = attenuato;
    carta_->ImpostaAttenuato(attenuato);
    grafico_->ImpostaAttenuato(attenuato);
    tabella_->ImpostaAttenuato(attenuato);
    for (RigaTesto* risultato : {banda_, trimmerC1_, avvisoC1_, trimmerC2_, avvisoC2_, ritaratura_, senzaAdattamento_,
                                 peggiore_, normalizzati_}) {
        risultato->ImpostaAttenuato(attenuato);
    }
    // The guide text stays grey even when the figures are current.
    lettura_->ImpostaAttenuato(guidaLettura_ || attenuato);
    // A screen reader hears it where it hears the figures.
    const QString nota = attenuato ? Frase(messaggi::RisultatiPrecedenti) : QString();
    if (risultati_->accessibleDescription() != nota) {
        risultati_->setAccessibleDescription(nota);
    }
}

void FinestraAnalisi::ScriviStato(const QString& frase) { stato_->Scrivi(frase); }

// Gives the index of the sweep point nearest to each marker, in the order of marcatori_, so that
// position n here is marker n + 1 in the table. The search is binary and needs the sweep in rising
// order of frequency; the sweep must also have at least one point.
std::vector<std::size_t> FinestraAnalisi::IndiciMarcatori() const
{
    std::vector<std::size_t> indici;
    if (!ultima_) {
        return indici;
    }
    const auto& spazzata = ultima_->Spazzata;
    for (const double f : marcatori_) {
        const auto dopo = std::lower_bound(spazzata.begin(), spazzata.end(), f,
                                           [](const analisi::PuntoFrequenza& p, double x) { return p.F < x; });
        // A marker above the last point takes that last point.
        if (dopo == spazzata.end()) {
            indici.push_back(spazzata.size() - 1);
        } else if (dopo == spazzata.begin() || dopo->F - f <= f - std::prev(dopo)->F) {
            // With points at 400 and 410, a marker at 404 finds 410 first; 6 is not within 4, so
            // it goes to 400. At 405 the distances are equal and the upper point is taken.
            indici.push_back(static_cast<std::size_t>(dopo - spazzata.begin()));
        } else {
            indici.push_back(static_cast<std::size_t>(dopo - spazzata.begin()) - 1);
        }
    }
    return indici;
}

void FinestraAnalisi::MostraMarcatori()
{
    // A marker keeps its frequency while the sweep covers it, on the point nearest to it.
    if (ultima_) {
        const double fMin = ultima_->Scelte.FMin;
        const double fMax = ultima_->Scelte.FMax;
        // Both ends of the range are kept. A marker removed here is gone for good: widening the
        // range later doesn't bring it back.
        std::erase_if(marcatori_, [fMin, fMax](double f) { return f < fMin || f > fMax; });
    }
    const std::vector<std::size_t> indici = IndiciMarcatori();
    carta_->MostraMarcatori(indici);
    grafico_->MostraMarcatori(indici);
    std::vector<TabellaMarcatori::Riga> righe;
    // Without an analysis indici is empty, so ultima_ is not read in the loop.
    for (std::size_t n = 0; n < indici.size(); ++n) {
        righe.push_back({TestiPunto(*ultima_, indici[n]), FraseMarcatore(n + 1, *ultima_, indici[n])});
    }
    tabella_->Mostra(righe);
}

// Adds a marker at a point of the sweep clicked on either plot. An index outside the current sweep
// is ignored.
void FinestraAnalisi::AggiungiMarcatore(std::size_t indice)
{
    if (!ultima_ || indice >= ultima_->Spazzata.size()) {
        return;
    }
    const std::vector<std::size_t> indici = IndiciMarcatori();
    // Points are compared by index, not by frequency: after a change of range a marker's own
    // frequency may fall between two points, yet it is shown on one of them.
    if (std::find(indici.begin(), indici.end(), indice) != indici.end()) {
        return;  // one marker a point
    }
    if (marcatori_.size() >= MassimoMarcatori) {
        if (statoCampi_.isEmpty()) {
            ScriviStato(Frase(messaggi::MarcatoriEsauriti));  // until the next edit or removal
        }
        return;
    }
    // The frequency is stored, not the index, which would mean another point once the sweep
    // changes.
    marcatori_.push_back(ultima_->Spazzata[indice].F);
    MostraMarcatori();
}

// numero counts from 1, as the table and the plots show it: 3 erases element 2, and the markers
// after it move down by one. Numbers outside the list, zero included, do nothing.
void FinestraAnalisi::RimuoviMarcatore(std::size_t numero)
{
    if (numero < 1 || numero > marcatori_.size()) {
        return;
    }
    marcatori_.erase(marcatori_.begin() + static_cast<std::ptrdiff_t>(numero - 1));
    MostraMarcatori();
    // Takes away the notice that no more markers fit, going back to the fields' sentence or to an
    // empty line.
    ScriviStato(statoCampi_);
}

// Shows the same sweep point on both plots and its figures in the reading line. No index, or one
// the current sweep doesn't have, clears the pointers and puts the guide text back, or nothing at
// all without an analysis.
void FinestraAnalisi::MostraPuntato(std::optional<std::size_t> indice)
{
    if (!ultima_ || (indice && *indice >= ultima_->Spazzata.size())) {
        indice.reset();
    }
    carta_->MostraPuntatore(indice);
    grafico_->MostraPuntatore(indice);
    if (indice) {
        ScriviLettura(FrasePunto(*ultima_, *indice), false);
    } else {
        ScriviLettura(ultima_ ? FraseGuidaLettura : QString(), true);
    }
}

// guida tells a hint from a real reading. It is remembered so that ImpostaAttenuato, when the
// figures become current again, doesn't turn the hint into normal text.
void FinestraAnalisi::ScriviLettura(const QString& testo, bool guida)
{
    lettura_->Scrivi(testo);
    guidaLettura_ = guida;
    lettura_->ImpostaAttenuato(guida || attenuato_);
}

// For a place on the chart given as an impedance, with no sweep point behind it. Both plots lose
// their pointer, as there is no index to mark, and the line shows the impedance in relation to Rs
// of the design.
void FinestraAnalisi::MostraImpedenzaPuntata(analisi::Impedenza z)
{
    if (!ultima_) {
        return;
    }
    carta_->MostraPuntatore(std::nullopt);
    grafico_->MostraPuntatore(std::nullopt);
    ScriviLettura(FraseImpedenzaPuntata(z, ultima_->Progetto.Rs), false);
}

// Copies the lines as they are displayed, then the markers, the rows of the losses pane and, if
// the figures are greyed, the note that they are the previous ones. Empty lines, such as a
// trimmer's warning that doesn't apply, are left out. The text ends with a newline.
void FinestraAnalisi::Copia()
{
    if (!ultima_) {
        return;
    }
    QStringList righe;
    for (const RigaTesto* voce : {intestazione_, banda_, trimmerC1_, avvisoC1_, trimmerC2_, avvisoC2_, ritaratura_,
                                  senzaAdattamento_, peggiore_, normalizzati_}) {
        if (!voce->Testo().isEmpty()) {
            righe.append(voce->Testo());
        }
    }
    const std::vector<std::size_t> indici = IndiciMarcatori();
    for (std::size_t n = 0; n < indici.size(); ++n) {
        righe.append(FraseMarcatore(n + 1, *ultima_, indici[n]));
    }
    righe.append(perdite_->RigheCopia());
    if (attenuato_) {
        righe.append(Frase(messaggi::RisultatiPrecedenti));
    }
    QApplication::clipboard()->setText(righe.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

}  // namespace finestra_analisi
