#include "analysis_window/finestra_analisi.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>
#include <string>

#include "analysis_window/carta_smith.h"
#include "analysis_window/grafico_perdita.h"
#include "analysis_window/testi_analisi.h"
#include "analysis_window/testo_numero_qt.h"
#include "fieldtext/controllo_casella_testo.h"
#include "fieldtext/leggi_numero.h"

namespace finestra_analisi {

namespace {

constexpr double FMinRelativa = 0.75;  // of f
constexpr double FMaxRelativa = 1.25;
constexpr int CifreEstremi = 9;        // enough for any f typed, few enough to read
const QSize DimensioneIniziale(1000, 700);
const QSize DimensioneMinima(720, 560);
const QString CorniceRossa = QStringLiteral("QLineEdit { border: 2px solid rgb(220, 0, 0); padding: 1px; }");
const QColor Rosso(200, 0, 0);

QLabel* Risultato(QWidget* genitore, const char* nome, const char* nomeAccessibile)
{
    auto* etichetta = new QLabel(genitore);
    etichetta->setObjectName(QString::fromLatin1(nome));
    etichetta->setAccessibleName(QString::fromUtf8(nomeAccessibile));
    // Whole lines: the window's minimum width grows with them rather than wrap them.
    etichetta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return etichetta;
}

// The name says which result it is; the description carries what it reads.
void Scrivi(QLabel* etichetta, const QString& testo)
{
    etichetta->setText(testo);
    etichetta->setAccessibleDescription(testo);
}

void ColoraTesto(QWidget* controllo, const QColor& colore)
{
    QPalette tavolozza = controllo->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    controllo->setPalette(tavolozza);
}

}  // namespace

FinestraAnalisi::FinestraAnalisi(QWidget* genitore) : QWidget(genitore, Qt::Window)
{
    CreaControlli();
}

void FinestraAnalisi::CreaControlli()
{
    setObjectName(QStringLiteral("FinestraAnalisi"));
    setWindowTitle(QStringLiteral("Brelvano \u2014 analisi"));
    setMinimumSize(DimensioneMinima);
    // Whole on the screen, wherever a window manager would have put it.
    QRect posto(QPoint(), DimensioneIniziale);
    if (const QScreen* schermo = screen()) {
        const QRect disponibile = schermo->availableGeometry();
        posto.setSize(posto.size().boundedTo(disponibile.size()).expandedTo(DimensioneMinima));
        posto.moveCenter(disponibile.center());
    }
    resize(posto.size());
    move(posto.topLeft());

    auto* colonna = new QVBoxLayout(this);

    intestazione_ = new QLabel(this);
    intestazione_->setObjectName(QStringLiteral("Intestazione"));
    intestazione_->setAccessibleName(QStringLiteral("Progetto"));
    intestazione_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    intestazione_->setWordWrap(true);
    QFont grassetto = intestazione_->font();
    grassetto.setBold(true);
    intestazione_->setFont(grassetto);
    colonna->addWidget(intestazione_);

    auto* rigaCampi = new QHBoxLayout;
    struct DatiCampo {
        Indice indice;
        const char* nome;
        const messaggi::FrasiCampo* frasi;
    };
    for (const DatiCampo& d : {DatiCampo{IndiceFMin, "CampoFMin", &messaggi::CampoFMin},
                               DatiCampo{IndiceFMax, "CampoFMax", &messaggi::CampoFMax},
                               DatiCampo{IndiceVswr, "CampoVswr", &messaggi::CampoVswr},
                               DatiCampo{IndiceDispersione, "CampoDispersione", &messaggi::CampoDispersione},
                               DatiCampo{IndiceTolleranza, "CampoTolleranza", &messaggi::CampoTolleranza}}) {
        auto* casella = new QLineEdit(this);
        casella->setObjectName(QString::fromLatin1(d.nome));
        casella->setAccessibleName(QString::fromUtf8(d.frasi->Didascalia));
        casella->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        casella->setMaximumWidth(casella->fontMetrics().horizontalAdvance(QStringLiteral("0000.00000")) + 12);
        auto* didascalia = new QLabel(QString::fromUtf8(d.frasi->Didascalia), this);
        didascalia->setBuddy(casella);
        rigaCampi->addWidget(didascalia);
        rigaCampi->addWidget(casella);
        rigaCampi->addSpacing(10);
        campi_[d.indice] = {casella, d.frasi};
    }
    rigaCampi->addStretch();
    colonna->addLayout(rigaCampi);
    campi_[IndiceVswr].casella->setText(QStringLiteral("2"));
    campi_[IndiceDispersione].casella->setText(QStringLiteral("20"));
    campi_[IndiceTolleranza].casella->setText(QStringLiteral("5"));

    auto* rigaGrafici = new QHBoxLayout;
    carta_ = new CartaSmith(this);
    carta_->setObjectName(QStringLiteral("CartaSmith"));
    rigaGrafici->addWidget(carta_, 2);
    auto* colonnaPerdita = new QVBoxLayout;
    grafico_ = new GraficoPerdita(this);
    grafico_->setObjectName(QStringLiteral("GraficoPerdita"));
    colonnaPerdita->addWidget(grafico_, 1);
    auto* lettura = new QLabel(this);
    lettura->setObjectName(QStringLiteral("LetturaPuntatore"));
    lettura->setAccessibleName(QStringLiteral("Lettura del puntatore"));
    lettura->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for a reading even while there is none, so the plot does not jump.
    lettura->setMinimumHeight(lettura->fontMetrics().height());
    connect(grafico_, &GraficoPerdita::Lettura, lettura, &QLabel::setText);
    colonnaPerdita->addWidget(lettura);
    rigaGrafici->addLayout(colonnaPerdita, 3);
    colonna->addLayout(rigaGrafici, 1);

    auto* modello = new QLabel(FraseModello, this);
    modello->setObjectName(QStringLiteral("Modello"));
    modello->setWordWrap(true);
    colonna->addWidget(modello);

    auto* riquadro = new QGroupBox(QStringLiteral("Risultati"), this);
    auto* griglia = new QGridLayout(riquadro);
    banda_ = Risultato(riquadro, "RisultatoBanda", "Banda");
    trimmerC1_ = Risultato(riquadro, "RisultatoTrimmerC1", "Trimmer C1");
    avvisoC1_ = Risultato(riquadro, "AvvisoTrimmerC1", "Avviso trimmer C1");
    trimmerC2_ = Risultato(riquadro, "RisultatoTrimmerC2", "Trimmer C2");
    avvisoC2_ = Risultato(riquadro, "AvvisoTrimmerC2", "Avviso trimmer C2");
    ritaratura_ = Risultato(riquadro, "RisultatoRitaratura", "Ritaratura con la dispersione");
    senzaAdattamento_ = Risultato(riquadro, "RisultatoSenzaAdattamento", "Casi senza adattamento");
    peggiore_ = Risultato(riquadro, "RisultatoPeggiore", "Perdita di ritorno peggiore");
    normalizzati_ = Risultato(riquadro, "RisultatoNormalizzati", "Valori normalizzati");
    for (QLabel* avviso : {avvisoC1_, avvisoC2_}) {
        ColoraTesto(avviso, Rosso);
    }
    // One item a row; a trimmer's warning beside it.
    struct Riga {
        QLabel* voce;
        QLabel* avviso;
    };
    int riga = 0;
    for (const Riga& r : {Riga{banda_, nullptr}, Riga{trimmerC1_, avvisoC1_}, Riga{trimmerC2_, avvisoC2_},
                          Riga{ritaratura_, nullptr}, Riga{senzaAdattamento_, nullptr}, Riga{peggiore_, nullptr},
                          Riga{normalizzati_, nullptr}}) {
        if (r.avviso != nullptr) {
            griglia->addWidget(r.voce, riga, 0);
            griglia->addWidget(r.avviso, riga, 1);
        } else {
            griglia->addWidget(r.voce, riga, 0, 1, 2);
        }
        ++riga;
    }
    griglia->setColumnStretch(1, 1);
    colonna->addWidget(riquadro);

    auto* rigaPulsanti = new QHBoxLayout;
    usa_ = new QPushButton(QStringLiteral("Usa questi valori"), this);
    usa_->setObjectName(QStringLiteral("UsaValori"));
    usa_->setAccessibleDescription(QStringLiteral("Scrive L1 e C normalizzati nella finestra principale e ricalcola"));
    connect(usa_, &QPushButton::clicked, this, [this] {
        if (ultima_) {
            emit UsaValori(TestoDecimale(ultima_->L1Normalizzata), TestoDecimale(ultima_->CNormalizzata));
        }
    });
    copia_ = new QPushButton(QStringLiteral("Copia"), this);
    copia_->setObjectName(QStringLiteral("Copia"));
    copia_->setAccessibleDescription(QStringLiteral("Copia il riepilogo negli appunti"));
    connect(copia_, &QPushButton::clicked, this, &FinestraAnalisi::Copia);
    for (QPushButton* pulsante : {usa_, copia_}) {
        pulsante->setAutoDefault(false);
        rigaPulsanti->addWidget(pulsante);
    }
    rigaPulsanti->addStretch();
    colonna->addLayout(rigaPulsanti);

    stato_ = new QLabel(this);
    stato_->setObjectName(QStringLiteral("RigaStato"));
    stato_->setAccessibleName(QStringLiteral("Stato"));
    stato_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stato_->setWordWrap(true);
    stato_->setMinimumHeight(stato_->fontMetrics().height());
    ColoraTesto(stato_, Rosso);
    colonna->addWidget(stato_);

    QWidget* ordine[] = {campi_[IndiceFMin].casella, campi_[IndiceFMax].casella, campi_[IndiceVswr].casella,
                         campi_[IndiceDispersione].casella, campi_[IndiceTolleranza].casella, usa_, copia_};
    for (std::size_t i = 1; i < std::size(ordine); ++i) {
        setTabOrder(ordine[i - 1], ordine[i]);
    }
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    usa_->setEnabled(false);
    copia_->setEnabled(false);
    // Only now: every edit updates controls that all exist.
    for (const Campo& campo : campi_) {
        connect(campo.casella, &QLineEdit::textChanged, this, &FinestraAnalisi::Aggiorna);
    }
}

void FinestraAnalisi::Mostra(const analisi::Rete& rete)
{
    if (!rete_ || rete_->f != rete.f) {
        // Both at once, so that no half-changed range is ever read.
        const QSignalBlocker bloccoMin(campi_[IndiceFMin].casella);
        const QSignalBlocker bloccoMax(campi_[IndiceFMax].casella);
        campi_[IndiceFMin].casella->setText(TestoDecimale(rete.f * FMinRelativa, CifreEstremi));
        campi_[IndiceFMax].casella->setText(TestoDecimale(rete.f * FMaxRelativa, CifreEstremi));
    }
    rete_ = rete;
    Aggiorna();
}

void FinestraAnalisi::Svuota()
{
    rete_.reset();
    ultima_.reset();
    Scrivi(intestazione_, QString());
    carta_->Svuota();
    carta_->setAccessibleDescription(QString());
    grafico_->Svuota();
    for (QLabel* risultato : {banda_, trimmerC1_, avvisoC1_, trimmerC2_, avvisoC2_, ritaratura_, senzaAdattamento_,
                              peggiore_, normalizzati_}) {
        Scrivi(risultato, QString());
    }
    usa_->setEnabled(false);
    copia_->setEnabled(false);
    // The press's news, even over a field of this window still at fault.
    stato_->setText(QString::fromUtf8(messaggi::NessunAdattamento));
}

void FinestraAnalisi::Segnala(std::initializer_list<Indice> errati, const QString& frase)
{
    for (const Indice i : errati) {
        campi_[i].casella->setStyleSheet(CorniceRossa);
    }
    stato_->setText(frase);
}

std::optional<analisi::Impostazioni> FinestraAnalisi::LeggiImpostazioni()
{
    for (const Campo& campo : campi_) {
        if (!campo.casella->styleSheet().isEmpty()) {
            campo.casella->setStyleSheet(QString());
        }
    }
    std::array<double, NumeroCampi> valori{};
    for (int i = 0; i < NumeroCampi; ++i) {
        const Campo& campo = campi_[i];
        const std::string testo = campo.casella->text().toStdString();
        // The same check as Form1's fields, with the sentence in the status
        // line instead of a box: these fields react as the user types.
        std::string frase;
        std::int16_t Bandierina = 0;
        fieldtext::ControlloCasellaTesto(testo, campo.frasi->Vuoto, campo.frasi->Carattere, Bandierina,
                                         [&frase](std::string_view messaggio) { frase = messaggio; });
        if (Bandierina != 0) {
            Segnala({static_cast<Indice>(i)}, QString::fromStdString(frase));
            return std::nullopt;
        }
        valori[i] = fieldtext::LeggiNumero(testo);
        if (!std::isfinite(valori[i])) {
            Segnala({static_cast<Indice>(i)},
                    QString::fromUtf8(campo.frasi->Didascalia) + QString::fromUtf8(messaggi::TroppoGrande));
            return std::nullopt;
        }
    }
    const auto percentuale = [](double p) { return p >= 0 && p < 100; };
    struct Regola {
        bool rispettata;
        Indice campo;
    };
    for (const Regola& r : {Regola{valori[IndiceFMin] > 0, IndiceFMin}, Regola{valori[IndiceVswr] > 1, IndiceVswr},
                            Regola{percentuale(valori[IndiceDispersione]), IndiceDispersione},
                            Regola{percentuale(valori[IndiceTolleranza]), IndiceTolleranza}}) {
        if (!r.rispettata) {
            Segnala({r.campo}, QString::fromUtf8(campi_[r.campo].frasi->FuoriIntervallo));
            return std::nullopt;
        }
    }
    if (!(valori[IndiceFMin] < valori[IndiceFMax])) {
        Segnala({IndiceFMin, IndiceFMax}, QString::fromUtf8(messaggi::CampoFMax.FuoriIntervallo));
        return std::nullopt;
    }
    return analisi::Impostazioni{.FMin = valori[IndiceFMin],
                                 .FMax = valori[IndiceFMax],
                                 .VswrLimite = valori[IndiceVswr],
                                 .DispersioneTransistor = valori[IndiceDispersione],
                                 .TolleranzaLC = valori[IndiceTolleranza]};
}

void FinestraAnalisi::Aggiorna()
{
    const auto impostazioni = LeggiImpostazioni();
    if (!impostazioni) {
        return;  // everything else keeps its last good drawing
    }
    if (!rete_) {
        stato_->setText(QString::fromUtf8(messaggi::NessunAdattamento));
        return;
    }
    ultima_ = analisi::AggiornaAnalisi(ultima_, *rete_, *impostazioni);
    carta_->Mostra(ultima_);
    grafico_->Mostra(ultima_);
    ScriviRisultati(*ultima_);
    stato_->clear();
}

void FinestraAnalisi::ScriviRisultati(const analisi::AnalisiProgetto& a)
{
    const analisi::Rete& r = a.Progetto;
    Scrivi(intestazione_, FraseIntestazione(r));
    const QString banda = FraseBanda(a);
    Scrivi(banda_, banda);
    carta_->setAccessibleDescription(banda);
    Scrivi(trimmerC1_, FraseTrimmer("C1", a.TrimmerC1, r.f));
    Scrivi(avvisoC1_, FraseAvvisoTrimmer("C1", a.TrimmerC1, r.f));
    Scrivi(trimmerC2_, FraseTrimmer("C2", a.TrimmerC2, r.f));
    Scrivi(avvisoC2_, FraseAvvisoTrimmer("C2", a.TrimmerC2, r.f));
    Scrivi(ritaratura_, FraseRitaratura(a));
    Scrivi(senzaAdattamento_, FraseCasiSenzaAdattamento(a));
    Scrivi(peggiore_, FrasePerditaPeggiore(a));
    Scrivi(normalizzati_, FraseValoriNormalizzati(a));
    usa_->setEnabled(true);
    copia_->setEnabled(true);
}

void FinestraAnalisi::Copia()
{
    QStringList righe;
    for (const QLabel* voce : {intestazione_, banda_, trimmerC1_, avvisoC1_, trimmerC2_, avvisoC2_, ritaratura_,
                               senzaAdattamento_, peggiore_, normalizzati_}) {
        if (!voce->text().isEmpty()) {
            righe.append(voce->text());
        }
    }
    QApplication::clipboard()->setText(righe.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

}  // namespace finestra_analisi
