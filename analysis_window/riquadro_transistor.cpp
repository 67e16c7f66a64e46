/*
 * Shows what a transistor's Touchstone file and a measurement of the built network say about Zi,
 * and offers either Zi to the main window through UsaZi. Each half keeps its file in an optional,
 * transistor_ or misura_. A change stores the new state first, then Aggiorna rewrites labels and
 * buttons from it, and only then does the change signal go out. The transistor's figures follow
 * the current design, progetto_, while the measurement's stay with costruita_, the design it was
 * tied to.
 */
#include "analysis_window/riquadro_transistor.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string_view>
#include <utility>

#include "analysis/ritaratura.h"
#include "analysis_window/etichetta_a_capo.h"
#include "analysis_window/testi_transistor.h"
#include "analysis_window/testo_numero_qt.h"

namespace finestra_analisi {

namespace {

constexpr int CifreZi = 6;  // as Form1's Ri and Xi take them
const QColor Rosso(200, 0, 0);

QLabel* Voce(QWidget* genitore, const char* nome, const char* nomeAccessibile)
{
    auto* etichetta = new EtichettaACapo(genitore);
    etichetta->setObjectName(QString::fromLatin1(nome));
    // The accessible names hold letters such as à, hence UTF-8 here and Latin-1 for the plain
    // object names.
    etichetta->setAccessibleName(QString::fromUtf8(nomeAccessibile));
    return etichetta;
}

// The name says which figure it is; the description carries what it reads.
// An empty one takes no room: the panel is as tall as what it has to say.
// A placeholder has nothing worth copying, and a label whose text can be
// selected lays it out in a document a dozen times over to be measured.
enum class Copiabile { Si, No };
void Scrivi(QLabel* etichetta, const QString& testo, Copiabile copiabile = Copiabile::Si)
{
    const Qt::TextInteractionFlags interazione =
        copiabile == Copiabile::Si ? Qt::TextSelectableByMouse : Qt::NoTextInteraction;
    // The flags go before the text, so that a placeholder taking the place of a file's line is not
    // laid out as selectable.
    if (etichetta->textInteractionFlags() != interazione) {
        etichetta->setTextInteractionFlags(interazione);
    }
    etichetta->setText(testo);
    etichetta->setAccessibleDescription(testo);
    // Relies on the label having a parent already: showing one without would open it as a window
    // of its own.
    etichetta->setVisible(!testo.isEmpty());
}

void Rossa(QLabel* etichetta)
{
    QPalette tavolozza = etichetta->palette();
    // Without a colour group, setColor sets the active, inactive and disabled ones alike, so the
    // line stays red in a window that loses the focus. The rest of the label's palette is kept.
    tavolozza.setColor(QPalette::WindowText, Rosso);
    etichetta->setPalette(tavolozza);
}

QPushButton* Pulsante(QWidget* genitore, const char* nome, const char* testo, const char* descrizione)
{
    auto* pulsante = new QPushButton(QString::fromUtf8(testo), genitore);
    pulsante->setObjectName(QString::fromLatin1(nome));
    pulsante->setAccessibleDescription(QString::fromUtf8(descrizione));
    // In a dialog, a button left auto-default could be pressed by Enter typed in a field.
    pulsante->setAutoDefault(false);
    return pulsante;
}

const QString SenzaProgetto =
    QStringLiteral("Nessun progetto risolto: le cifre a f arrivano col prossimo adattamento");

}  // namespace

RiquadroTransistor::RiquadroTransistor(QWidget* genitore) : QWidget(genitore)
{
    // Importa reaches the file dialog and the message box only through these two functions, and
    // knows nothing of either window.
    scelta_ = [this](const QString& titolo) { return ScegliFileTouchstone(this, titolo); };
    mostra_ = [this](std::string_view messaggio) {
        QMessageBox::information(this, QStringLiteral("brelvano"), QString::fromUtf8(messaggio));
    };
    CreaControlli();
    // Last, since it writes to controls that CreaControlli has just made; it also puts the
    // placeholders in place and disables the buttons that have nothing to act on.
    Aggiorna();
}

void RiquadroTransistor::CreaControlli()
{
    setObjectName(QStringLiteral("RiquadroTransistor"));
    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);

    auto* gruppo = new QGroupBox(QStringLiteral("Transistor"), this);
    auto* colonna = new QVBoxLayout(gruppo);
    auto* pulsanti = new QHBoxLayout;
    auto* importa = Pulsante(gruppo, "ImportaSParametri", "Importa S-parametri\u2026",
                             "Legge i parametri S del transistore da un file Touchstone");
    scollega_ = Pulsante(gruppo, "Scollega", "Scollega", "Torna a Ri e Xi dei campi della finestra principale");
    usaZiFile_ = Pulsante(gruppo, "UsaZiFile", "Usa Zi del file",
                          "Scrive Ri e Xi del file nella finestra principale e calcola C1 e C2");
    for (QPushButton* pulsante : {importa, scollega_}) {
        pulsanti->addWidget(pulsante);
    }
    pulsanti->addStretch();
    colonna->addLayout(pulsanti);
    fileTransistor_ = Voce(gruppo, "FileTransistor", "File del transistore");
    colonna->addWidget(fileTransistor_);
    auto* scelte = new QHBoxLayout;
    uscitaChiusa_ = new QRadioButton(QStringLiteral("uscita chiusa su R"), gruppo);
    uscitaChiusa_->setObjectName(QStringLiteral("SceltaUscitaChiusa"));
    uscitaChiusa_->setAccessibleDescription(QStringLiteral("Zi da S11 soltanto"));
    simultaneo_ = new QRadioButton(QStringLiteral("adattamento simultaneo"), gruppo);
    simultaneo_->setObjectName(QStringLiteral("SceltaAdattamentoSimultaneo"));
    simultaneo_->setAccessibleDescription(QStringLiteral("Zi per l'adattamento coniugato simultaneo"));
    auto* gruppoScelte = new QButtonGroup(gruppo);
    gruppoScelte->addButton(uscitaChiusa_);
    gruppoScelte->addButton(simultaneo_);
    // Checked before buttonToggled is connected: the toggle would otherwise run Aggiorna while the
    // measurement's labels are still null.
    uscitaChiusa_->setChecked(true);
    scelte->addWidget(uscitaChiusa_);
    scelte->addWidget(simultaneo_);
    scelte->addStretch();
    colonna->addLayout(scelte);
    ziFileTesto_ = Voce(gruppo, "ZiFile", "Zi dal file");
    stabilita_ = Voce(gruppo, "StabilitaFile", "Stabilit\u00E0");
    avvisoStabilita_ = Voce(gruppo, "AvvisoStabilita", "Avviso di stabilit\u00E0");
    senzaSimultaneo_ = Voce(gruppo, "SenzaAdattamentoSimultaneo", "Adattamento simultaneo");
    statoTransistor_ = Voce(gruppo, "StatoTransistor", "Stato del file del transistore");
    for (QLabel* voce : {ziFileTesto_, stabilita_, avvisoStabilita_, senzaSimultaneo_, statoTransistor_}) {
        colonna->addWidget(voce);
    }
    colonna->addWidget(usaZiFile_, 0, Qt::AlignLeft);
    Rossa(avvisoStabilita_);
    Rossa(statoTransistor_);
    colonna->addStretch();
    riga->addWidget(gruppo, 1);

    auto* gruppoMisura = new QGroupBox(QStringLiteral("Misura della rete"), this);
    auto* colonnaMisura = new QVBoxLayout(gruppoMisura);
    auto* pulsantiMisura = new QHBoxLayout;
    auto* importaMisura = Pulsante(gruppoMisura, "ImportaMisura", "Importa misura della rete\u2026",
                                   "Legge l'ingresso della rete misurato, da un file Touchstone");
    scollegaMisura_ = Pulsante(gruppoMisura, "ScollegaMisura", "Scollega", "Lascia la misura della rete");
    usaZiMisurata_ = Pulsante(gruppoMisura, "UsaZiMisurata", "Usa Zi misurata",
                              "Scrive Ri e Xi reali nella finestra principale e calcola C1 e C2");
    for (QPushButton* pulsante : {importaMisura, scollegaMisura_}) {
        pulsantiMisura->addWidget(pulsante);
    }
    pulsantiMisura->addStretch();
    colonnaMisura->addLayout(pulsantiMisura);
    fileMisura_ = Voce(gruppoMisura, "FileMisura", "File della misura");
    ziReale_ = Voce(gruppoMisura, "ZiReale", "Zi reale");
    ritaratoC1_ = Voce(gruppoMisura, "RitaraturaMisuraC1", "C1 per la Zi reale");
    ritaratoC2_ = Voce(gruppoMisura, "RitaraturaMisuraC2", "C2 per la Zi reale");
    statoMisura_ = Voce(gruppoMisura, "StatoMisura", "Stato della misura");
    Rossa(statoMisura_);
    for (QLabel* voce : {fileMisura_, ziReale_, ritaratoC1_, ritaratoC2_, statoMisura_}) {
        colonnaMisura->addWidget(voce);
    }
    colonnaMisura->addWidget(usaZiMisurata_, 0, Qt::AlignLeft);
    colonnaMisura->addStretch();
    riga->addWidget(gruppoMisura, 1);

    connect(importa, &QPushButton::clicked, this, [this] {
        // A cancelled dialog or a file at fault gives nothing, and the file already loaded stays
        // with its figures. On success Aggiorna runs before the signal, so a listener finds the
        // panel up to date.
        if (auto file = Importa(QStringLiteral("Importa S-parametri del transistore"))) {
            transistor_ = std::move(file);
            Aggiorna();
            emit TransistorCambiato();
        }
    });
    connect(importaMisura, &QPushButton::clicked, this, [this] {
        if (auto file = Importa(QStringLiteral("Importa misura della rete"))) {
            misura_ = std::move(file);
            // Ties the measurement to the design on show now. With none on show costruita_ stays
            // empty, and Mostra fills it with the first design to come.
            costruita_ = progetto_;
            Aggiorna();
            emit MisuraCambiata();
        }
    });
    connect(scollega_, &QPushButton::clicked, this, [this] {
        transistor_.reset();
        Aggiorna();
        emit TransistorCambiato();
    });
    connect(scollegaMisura_, &QPushButton::clicked, this, [this] {
        misura_.reset();
        // Goes with the measurement, so that costruita_ holds a design only while there is a
        // measurement to compare with it.
        costruita_.reset();
        Aggiorna();
        emit MisuraCambiata();
    });
    connect(gruppoScelte, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool acceso) {
        // A change of choice toggles two buttons, one off and one on. Acting on the second alone
        // recalculates once, and Scelta already reads the new choice by then.
        if (acceso) {
            Aggiorna();
            emit TransistorCambiato();
        }
    });
    // The lambda reads ziFile_ at the click, not when connected, so it sends the figure of the
    // latest update.
    connect(usaZiFile_, &QPushButton::clicked, this, [this] { Usa(ziFile_); });
    connect(usaZiMisurata_, &QPushButton::clicked, this, [this] { Usa(ziMisurata_); });
}

std::optional<FileTouchstone> RiquadroTransistor::Importa(const QString& titolo)
{
    const QString percorso = scelta_(titolo);
    if (percorso.isEmpty()) {
        return std::nullopt;
    }
    auto letto = ApriTouchstone(percorso);
    if (const auto* frase = std::get_if<QString>(&letto)) {
        // The UTF-8 copy lives only until this call returns: mostra_ may read its view during the
        // call but must not keep it.
        mostra_(frase->toStdString());
        return std::nullopt;
    }
    return std::get<FileTouchstone>(std::move(letto));
}

// Takes the text already read, and hands a fault back as a sentence instead of showing it; an
// empty result means success. On a fault the earlier file stays and no signal goes out.
std::optional<QString> RiquadroTransistor::CaricaTransistor(const QString& nome, std::string testo)
{
    auto letto = LeggiTouchstone(nome, std::move(testo));
    if (const auto* frase = std::get_if<QString>(&letto)) {
        return *frase;
    }
    transistor_ = std::get<FileTouchstone>(std::move(letto));
    Aggiorna();
    emit TransistorCambiato();
    return std::nullopt;
}

std::optional<QString> RiquadroTransistor::CaricaMisura(const QString& nome, std::string testo)
{
    auto letto = LeggiTouchstone(nome, std::move(testo));
    if (const auto* frase = std::get_if<QString>(&letto)) {
        return *frase;
    }
    misura_ = std::get<FileTouchstone>(std::move(letto));
    // As with the import button, the measurement belongs to the design of this moment, or to the
    // next one shown if there is none.
    costruita_ = progetto_;
    Aggiorna();
    emit MisuraCambiata();
    return std::nullopt;
}

void RiquadroTransistor::Scollega()
{
    // Noted before the resets, so that a signal goes out only for a file that was there. Both
    // files are gone before the first signal, so its listener cannot find one half still loaded.
    const bool conTransistor = transistor_.has_value();
    const bool conMisura = misura_.has_value();
    transistor_.reset();
    misura_.reset();
    costruita_.reset();
    Aggiorna();
    if (conTransistor) {
        emit TransistorCambiato();
    }
    if (conMisura) {
        emit MisuraCambiata();
    }
}

void RiquadroTransistor::ImpostaPerdite(const std::optional<analisi::Perdite>& perdite)
{
    // Equal losses stop here, which spares a new calculation and a second Stato for a frequency
    // outside the data.
    if (perdite == perdite_) {
        return;
    }
    perdite_ = perdite;
    // Only the measurement's half reads perdite_, so the transistor's figures need no update.
    AggiornaMisura();
}

// A snapshot of file and choice at the time of the call; TransistorCambiato goes out when either
// changes, and is the moment to ask again.
std::optional<analisi::TransistorDaFile> RiquadroTransistor::TransistorAttivo() const
{
    if (!transistor_) {
        return std::nullopt;
    }
    return analisi::TransistorDaFile{.Dati = transistor_->Dati, .Scelta = Scelta()};
}

analisi::SceltaZi RiquadroTransistor::Scelta() const
{
    return simultaneo_->isChecked() ? analisi::SceltaZi::AdattamentoSimultaneo : analisi::SceltaZi::UscitaChiusaSuR;
}

// The simultaneous choice is taken only while its button is enabled, that is with a 2-port file
// loaded; otherwise the closed output is chosen. A saved choice has therefore to be set after the
// file is loaded. Setting the choice already in force toggles nothing and emits nothing.
void RiquadroTransistor::ImpostaScelta(analisi::SceltaZi scelta)
{
    (scelta == analisi::SceltaZi::AdattamentoSimultaneo && simultaneo_->isEnabled() ? simultaneo_ : uscitaChiusa_)
        ->setChecked(true);
}

void RiquadroTransistor::Mostra(const analisi::Rete& progetto)
{
    progetto_ = progetto;
    // Only the first design after a measurement that came without one is taken. If the measurement
    // came with design A and B is shown later, the transistor's figures move to B's frequency
    // while the measurement's stay on A.
    if (misura_ && !costruita_) {
        costruita_ = progetto;
    }
    Aggiorna();
}

// Leaves costruita_ alone: the measurement's figures stay on show, while a loaded transistor falls
// back to the sentence that asks for a design.
void RiquadroTransistor::Svuota()
{
    progetto_.reset();
    Aggiorna();
}

void RiquadroTransistor::Aggiorna()
{
    AggiornaTransistor();
    AggiornaMisura();
}

void RiquadroTransistor::AggiornaTransistor()
{
    // Emptied first, like the labels below, so that each branch writes only what it has to say. A
    // branch that finds no Zi leaves the button disabled at the end.
    ziFile_.reset();
    for (QLabel* voce : {ziFileTesto_, stabilita_, avvisoStabilita_, senzaSimultaneo_, statoTransistor_}) {
        Scrivi(voce, QString());
    }
    scollega_->setEnabled(transistor_.has_value());
    uscitaChiusa_->setEnabled(transistor_.has_value());
    // The simultaneous match depends on all four S-parameters, which a 1-port file does not have.
    simultaneo_->setEnabled(transistor_ && transistor_->Dati->Porte == 2);
    if (!simultaneo_->isEnabled() && simultaneo_->isChecked()) {
        // The toggle runs Aggiorna once more inside this call. It goes no deeper, since
        // simultaneo_ is unchecked by then, and this run afterwards writes its labels again from
        // the same state.
        uscitaChiusa_->setChecked(true);  // toggles back here with the choice a 1-port has
    }
    if (!transistor_) {
        Scrivi(fileTransistor_, QStringLiteral("Nessun file: Ri e Xi dai campi della finestra principale"),
               Copiabile::No);
    } else if (!progetto_) {
        Scrivi(fileTransistor_, FraseFile(*transistor_));
        Scrivi(ziFileTesto_, SenzaProgetto);
    } else {
        const touchstone::Dati& dati = *transistor_->Dati;
        const double f = progetto_->f;
        Scrivi(fileTransistor_, FraseFile(*transistor_));
        // Outside the file's data no Zi is worked out: the sentence goes to the red label and out
        // through Stato, and ziFile_ stays empty. Stato goes out again at each update that finds
        // the frequency still outside.
        if (const QString fuori = FraseFuoriDati(*transistor_, f); !fuori.isEmpty()) {
            Scrivi(statoTransistor_, fuori);
            emit Stato(fuori);
        } else {
            // Read only here, after the correction above, so that a 1-port file is never worked
            // out with the simultaneous choice.
            const auto scelta = Scelta();
            ziFile_ = analisi::ZiDalFile(dati, scelta, f);
            const auto stabilita = analisi::StabilitaA(dati, f);
            Scrivi(ziFileTesto_, FraseZiFile(ziFile_, scelta, f));
            Scrivi(stabilita_, FraseStabilita(stabilita, dati.Porte, f));
            Scrivi(avvisoStabilita_, FraseAvvisoStabilita(stabilita, f));
            Scrivi(senzaSimultaneo_, FraseSenzaAdattamentoSimultaneo(stabilita, dati.Porte, f));
        }
    }
    usaZiFile_->setEnabled(ziFile_.has_value());
}

void RiquadroTransistor::AggiornaMisura()
{
    ziMisurata_.reset();
    for (QLabel* voce : {ziReale_, ritaratoC1_, ritaratoC2_, statoMisura_}) {
        Scrivi(voce, QString());
    }
    scollegaMisura_->setEnabled(misura_.has_value());
    if (!misura_) {
        Scrivi(fileMisura_, QStringLiteral("Nessuna misura: si importa l'ingresso della rete costruita (S11)"),
               Copiabile::No);
    } else if (!costruita_) {
        Scrivi(fileMisura_, FraseFile(*misura_));
        Scrivi(ziReale_, SenzaProgetto);
    } else {
        Scrivi(fileMisura_, FraseFile(*misura_));
        // The frequency checked is that of the design the measurement is tied to, which may differ
        // from the one now on show.
        if (const QString fuori = FraseFuoriDati(*misura_, costruita_->f); !fuori.isEmpty()) {
            Scrivi(statoMisura_, fuori);
            emit Stato(fuori);
        } else {
            // With known losses the retuning takes them into account; without them it works from
            // the design and the measurement alone.
            const auto ritaratura = perdite_ ? analisi::RitaraDaMisura(*costruita_, *perdite_, *misura_->Dati)
                                             : analisi::RitaraDaMisura(*costruita_, *misura_->Dati);
            // With no result ziMisurata_ stays empty and its button disabled; the sentences below
            // are given the empty result too, and still have their say.
            if (ritaratura) {
                ziMisurata_ = ritaratura->ZiReale;
            }
            Scrivi(ziReale_, FraseZiReale(ritaratura, *costruita_));
            Scrivi(ritaratoC1_, FraseTrimmerRitarato("C1", ritaratura, *costruita_));
            Scrivi(ritaratoC2_, FraseTrimmerRitarato("C2", ritaratura, *costruita_));
        }
    }
    usaZiMisurata_->setEnabled(ziMisurata_.has_value());
}

// Takes its Zi by value: a listener that answers UsaZi with a new design comes back through
// Mostra, which resets ziFile_ and may reset ziMisurata_ while the signal is still going out.
void RiquadroTransistor::Usa(std::optional<analisi::Impedenza> zi)
{
    if (zi) {
        emit UsaZi(TestoDecimale(zi->real(), CifreZi), TestoDecimale(zi->imag(), CifreZi));
    }
}

}  // namespace finestra_analisi
