#include "analysis_window/riquadro_perdite.h"

#include "analysis_window/campi_predefiniti.h"
#include "analysis_window/etichetta_condivisa.h"
#include "analysis_window/etichetta_statica.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <string_view>

#include "analysis_window/impostazioni_campi.h"
#include "analysis_window/testi_perdite.h"

namespace finestra_analisi {

namespace {

const QString CorniceRossa = QStringLiteral("QLineEdit { border: 2px solid rgb(220, 0, 0); padding: 1px; }");
const QChar Tabulazione = QLatin1Char('\t');

// Plain and not selectable: a label whose text can be selected lays out a
// document of its own at every change, which would take an edit of a Q past
// a few milliseconds. "Copia" takes every line and the whole table instead.
// The name says which item it is; the description carries what it reads.
template <typename Tipo = EtichettaStatica>
Tipo* Etichetta(QWidget* genitore, const QString& nome, const QString& nomeAccessibile)
{
    auto* etichetta = new Tipo(genitore);
    etichetta->setObjectName(nome);
    etichetta->setAccessibleName(nomeAccessibile);
    return etichetta;
}

// A cell of the stress table, of fixed size with room for any figure: a new
// one asks no layout, nor a measure of its text.
class Cella : public EtichettaStatica {
public:
    using EtichettaStatica::EtichettaStatica;
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }
};

// A caption or heading that never changes: named by its own text.
QLabel* Fissa(QWidget* genitore, const QString& testo)
{
    auto* etichetta = new EtichettaCondivisa(genitore);
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setAccessibleName(testo);
    etichetta->setText(testo);
    etichetta->setAccessibleDescription(testo);
    return etichetta;
}

// The grid's column where the stress table starts, past the results and the room between.
constexpr int ColonnaTabella = 2;

// The stress table's rows, as the schematic names the parts.
constexpr const char* NomiParti[] = {"L1", "C", "C1", "C2"};

}  // namespace

RiquadroPerdite::RiquadroPerdite(QWidget* genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("RiquadroPerdite"));
    auto* esterno = new QVBoxLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    // One group, the fields on top; its tab names it.
    auto* gruppo = new QGroupBox(this);
    gruppo->setAccessibleName(QStringLiteral("Con le perdite"));
    esterno->addWidget(gruppo);
    // One grid, so that the six results and the table's six rows line up.
    auto* griglia = new QGridLayout(gruppo);
    griglia->setHorizontalSpacing(14);
    auto* rigaCampi = new QHBoxLayout;
    rigaCampi->setSpacing(6);
    CreaCampi(rigaCampi);
    griglia->addLayout(rigaCampi, 0, 0, 1, ColonnaTabella + 1 + NumeroColonne);
    CreaRisultati(griglia);
    CreaTabella(griglia);
    griglia->setColumnStretch(1, 1);  // the room left over lies between the two

    campi_[IndiceQL1].casella->setText(QString::fromUtf8(predefiniti::QL1));
    campi_[IndiceQC].casella->setText(QString::fromUtf8(predefiniti::QC));
    campi_[IndiceQTrimmer].casella->setText(QString::fromUtf8(predefiniti::QTrimmer));
    campi_[IndicePotenza].casella->setText(QString::fromUtf8(predefiniti::Potenza));
    // Only now: every edit updates controls that all exist.
    for (const Campo& campo : campi_) {
        connect(campo.casella, &QLineEdit::textChanged, this, &RiquadroPerdite::Aggiorna);
    }
}

void RiquadroPerdite::CreaCampi(QHBoxLayout* riga)
{
    struct DatiCampo {
        Indice indice;
        const char* nome;
        const messaggi::FrasiCampoPerdite* frasi;
    };
    for (const DatiCampo& d : {DatiCampo{IndiceQL1, "CampoQL1", &messaggi::CampoQL1},
                               DatiCampo{IndiceQC, "CampoQC", &messaggi::CampoQC},
                               DatiCampo{IndiceQTrimmer, "CampoQTrimmer", &messaggi::CampoQTrimmer},
                               DatiCampo{IndicePotenza, "CampoPotenza", &messaggi::CampoPotenza}}) {
        auto* casella = new QLineEdit(this);
        casella->setObjectName(QString::fromLatin1(d.nome));
        const QString didascalia = QString::fromUtf8(d.frasi->Didascalia);
        casella->setAccessibleName(didascalia);
        casella->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel* etichetta = Fissa(this, didascalia);
        etichetta->setBuddy(casella);
        riga->addWidget(etichetta);
        riga->addWidget(casella);
        riga->addSpacing(10);
        campi_[d.indice] = {casella, d.frasi};
    }
    // The fields share a font: measured once for all four.
    const int larghezza = campi_.front().casella->fontMetrics().horizontalAdvance(QStringLiteral("0000.00000")) + 12;
    for (const Campo& campo : campi_) {
        campo.casella->setMaximumWidth(larghezza);
    }
    riga->addStretch();
}

void RiquadroPerdite::CreaRisultati(QGridLayout* griglia)
{
    QWidget* gruppo = griglia->parentWidget();
    ingresso_ = Etichetta(gruppo, QStringLiteral("PerditeIngresso"), QStringLiteral("Zin con le perdite"));
    inserzione_ = Etichetta(gruppo, QStringLiteral("PerditeInserzione"), QStringLiteral("Perdita di inserzione"));
    riadattamento_ = Etichetta(gruppo, QStringLiteral("PerditeRiadattamento"),
                               QStringLiteral("C1', C2' con le perdite"));
    inserzioneRiadattata_ = Etichetta(gruppo, QStringLiteral("PerditeInserzioneRiadattata"),
                                      QStringLiteral("Perdita di inserzione con C1', C2'"));
    banda_ = Etichetta(gruppo, QStringLiteral("PerditeBanda"), QStringLiteral("Banda a \u22123 dB"));
    fattoreQ_ = Etichetta(gruppo, QStringLiteral("PerditeQCaricato"), QStringLiteral("Q caricato"));
    int riga = 1;
    for (EtichettaStatica* voce : {ingresso_, inserzione_, riadattamento_, inserzioneRiadattata_, banda_, fattoreQ_}) {
        griglia->addWidget(voce, riga++, 0);
    }
}

void RiquadroPerdite::CreaTabella(QGridLayout* griglia)
{
    QWidget* gruppo = griglia->parentWidget();
    reteSollecitazioni_ = Etichetta(gruppo, QStringLiteral("SollecitazioniRete"),
                                    QStringLiteral("Potenza e rete delle sollecitazioni"));
    griglia->addWidget(reteSollecitazioni_, 1, ColonnaTabella, 1, NumeroColonne + 1);
    QLabel* titoloParti = Fissa(gruppo, QStringLiteral("Parte"));
    griglia->addWidget(titoloParti, 2, ColonnaTabella);
    // Each column as wide as its heading or the longest figure, measured once for all its cells.
    const QFontMetrics misure = titoloParti->fontMetrics();
    const int cifre = misure.horizontalAdvance(QStringLiteral("-8.888E-888"));
    std::array<int, NumeroColonne> larghezze{};
    const QStringList intestazioni = IntestazioniSollecitazioni();
    for (int c = 0; c < NumeroColonne; ++c) {
        QLabel* intestazione = Fissa(gruppo, intestazioni[c]);
        intestazione->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        griglia->addWidget(intestazione, 2, ColonnaTabella + 1 + c);
        larghezze[c] = std::max(cifre, misure.horizontalAdvance(intestazioni[c]));
    }
    // The cells' object and accessible names, column by column.
    const char* const oggetti[] = {"Corrente", "Tensione", "TensionePicco", "Potenza"};
    const char* const descritti[] = {"Corrente in ", "Tensione efficace su ", "Tensione di picco su ",
                                     "Potenza dissipata in "};
    for (int p = 0; p < NumeroParti; ++p) {
        const QString parte = QString::fromLatin1(NomiParti[p]);
        griglia->addWidget(Fissa(gruppo, parte), 3 + p, ColonnaTabella);
        for (int c = 0; c < NumeroColonne; ++c) {
            Cella* cella = Etichetta<Cella>(gruppo, QString::fromLatin1(oggetti[c]) + parte,
                                            QString::fromLatin1(descritti[c]) + parte);
            cella->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            griglia->addWidget(cella, 3 + p, ColonnaTabella + 1 + c);
            celle_[p][c] = cella;
        }
    }
    // A new figure then asks no layout of the tabs, which would paint them all
    // again. The cells are alike but for their width: their height is measured once.
    const int altezza = celle_[0][0]->QLabel::sizeHint().height();
    for (const auto& riga : celle_) {
        for (int c = 0; c < NumeroColonne; ++c) {
            riga[c]->setFixedSize(larghezze[c], altezza);
        }
    }
}

void RiquadroPerdite::Mostra(const analisi::Rete& rete)
{
    // Written over, not emptied first: each label then changes once, and the news goes out once.
    const bool calcolate = ultima_.has_value();
    ultima_.reset();
    rete_ = rete;
    Aggiorna();
    if (!ultima_) {
        // A field at fault shows nothing of the new design rather than the old one's figures.
        CancellaFigure();
        if (calcolate) {
            emit PerditeCambiate();
        }
    }
}

void RiquadroPerdite::Svuota()
{
    rete_.reset();
    if (ultima_) {
        ultima_.reset();
        emit PerditeCambiate();
    }
    CancellaFigure();
}

void RiquadroPerdite::CancellaFigure()
{
    for (EtichettaStatica* voce :
         {ingresso_, inserzione_, riadattamento_, inserzioneRiadattata_, banda_, fattoreQ_, reteSollecitazioni_}) {
        voce->Scrivi(QString());
    }
    for (const auto& riga : celle_) {
        for (EtichettaStatica* cella : riga) {
            cella->Scrivi(QString());
        }
    }
}

RiquadroPerdite::Testi RiquadroPerdite::TestiCampi() const
{
    return {.QL1 = campi_[IndiceQL1].casella->text(),
            .QC = campi_[IndiceQC].casella->text(),
            .QTrimmer = campi_[IndiceQTrimmer].casella->text(),
            .Potenza = campi_[IndicePotenza].casella->text()};
}

void RiquadroPerdite::ImpostaTestiCampi(const Testi& testi)
{
    for (const auto& [indice, testo] : {std::pair{IndiceQL1, &testi.QL1}, std::pair{IndiceQC, &testi.QC},
                                        std::pair{IndiceQTrimmer, &testi.QTrimmer},
                                        std::pair{IndicePotenza, &testi.Potenza}}) {
        const QSignalBlocker blocco(campi_[indice].casella);
        campi_[indice].casella->setText(*testo);
    }
    Aggiorna();
}

void RiquadroPerdite::Segnala(const QString& frase)
{
    if (frase != frase_) {
        frase_ = frase;
        emit FraseCambiata(frase_);
    }
}

std::optional<RiquadroPerdite::Valori> RiquadroPerdite::LeggiCampi()
{
    for (const Campo& campo : campi_) {
        if (!campo.casella->styleSheet().isEmpty()) {
            campo.casella->setStyleSheet(QString());
        }
    }
    std::array<double, NumeroCampi> valori{};
    for (int i = 0; i < NumeroCampi; ++i) {
        const Campo& campo = campi_[i];
        const CampoPerditeLetto letto =
            LeggiCampoPerdite(campo.casella->text().toStdString(), *campo.frasi, i == IndicePotenza);
        if (!letto.Frase.empty()) {
            campo.casella->setStyleSheet(CorniceRossa);
            Segnala(QString::fromUtf8(letto.Frase.data(), static_cast<qsizetype>(letto.Frase.size())));
            return std::nullopt;
        }
        valori[i] = letto.Valore;
    }
    Segnala(QString());
    return Valori{.perdite = {.QL1 = valori[IndiceQL1], .QC = valori[IndiceQC], .QTrimmer = valori[IndiceQTrimmer]},
                  .potenza = valori[IndicePotenza]};
}

void RiquadroPerdite::Aggiorna()
{
    const auto valori = LeggiCampi();
    if (!valori || !rete_) {
        return;  // the figures keep their last good values
    }
    const analisi::Perdite& p = valori->perdite;
    if (ultima_ && ultima_->Parti == p) {
        // The same parts: only the drive can have changed, and with it only the stress.
        if (ultima_->Sollecitazioni.Potenza != valori->potenza) {
            ultima_->Sollecitazioni = analisi::SollecitazioniAllaPotenza(ultima_->Riferimento, p, valori->potenza);
            ScriviTabella();
        }
        return;
    }
    ultima_ = analisi::AnalizzaConPerdite(*rete_, p, valori->potenza);
    ScriviRisultati();
    ScriviTabella();
    emit PerditeCambiate();
}

std::optional<analisi::Perdite> RiquadroPerdite::Parti() const
{
    if (!ultima_) {
        return std::nullopt;
    }
    return ultima_->Parti;
}

void RiquadroPerdite::ScriviRisultati()
{
    const analisi::AnalisiConPerdite& a = *ultima_;
    ingresso_->Scrivi(FraseIngressoPerdite(a));
    inserzione_->Scrivi(FraseInserzione(a));
    riadattamento_->Scrivi(FraseRiadattamento(a));
    inserzioneRiadattata_->Scrivi(FraseInserzioneRiadattata(a));
    banda_->Scrivi(FraseBandaMezzaPotenza(a));
    fattoreQ_->Scrivi(FraseQCaricato(a));
}

void RiquadroPerdite::ScriviTabella()
{
    const analisi::AnalisiConPerdite& a = *ultima_;
    reteSollecitazioni_->Scrivi(FraseSollecitazioni(a));
    const analisi::TabellaSollecitazioni& t = a.Sollecitazioni;
    const std::optional<analisi::Sollecitazione> righe[] = {t.L1, t.C, t.C1, t.C2};
    for (int p = 0; p < NumeroParti; ++p) {
        const QStringList testi = CelleSollecitazione(righe[p]);
        for (int c = 0; c < NumeroColonne; ++c) {
            celle_[p][c]->Scrivi(testi[c]);
        }
    }
}

QStringList RiquadroPerdite::RigheCopia() const
{
    if (!ultima_) {
        return {};
    }
    QStringList righe;
    for (const QLabel* voce : {ingresso_, inserzione_, riadattamento_, inserzioneRiadattata_, banda_, fattoreQ_}) {
        righe.append(voce->text());
    }
    righe.append(reteSollecitazioni_->text());
    righe.append(FrasePotenzaDisponibile(*ultima_));
    righe.append(QStringLiteral("Parte") + Tabulazione + IntestazioniSollecitazioni().join(Tabulazione));
    for (int p = 0; p < NumeroParti; ++p) {
        QStringList riga{QString::fromLatin1(NomiParti[p])};
        for (const QLabel* cella : celle_[p]) {
            riga.append(cella->text());
        }
        righe.append(riga.join(Tabulazione));
    }
    return righe;
}

}  // namespace finestra_analisi
