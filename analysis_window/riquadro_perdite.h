#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

#include "analysis/analisi_perdite.h"
#include "analysis/rete.h"
#include "analysis_window/messaggi_perdite.h"

class QHBoxLayout;
class QGridLayout;
class QLineEdit;

namespace finestra_analisi {

class EtichettaStatica;

// The match as built with lossy parts: a row of fields for the parts' Q and
// the drive, the results "Con le perdite" and the stress on each part. Its
// fields update it as the user types, and take the decimal comma too; a
// field at fault is framed red, its sentence goes out through FraseCambiata
// and the figures stay as they were.
//
// Object names: the fields CampoQL1, CampoQC, CampoQTrimmer, CampoPotenza;
// the results PerditeIngresso, PerditeInserzione, PerditeRiadattamento,
// PerditeInserzioneRiadattata, PerditeBanda, PerditeQCaricato; the stress
// table's SollecitazioniRete and, for each part P of L1, C, C1, C2, the
// cells CorrenteP, TensioneP, TensionePiccoP, PotenzaP.
class RiquadroPerdite : public QWidget {
    Q_OBJECT

public:
    explicit RiquadroPerdite(QWidget* genitore = nullptr);

    // A new design, or none to show.
    void Mostra(const analisi::Rete& rete);
    void Svuota();

    // The fields as written, for a project file (keys ql1, qc, qtrimmer,
    // potenza). Setting them updates the figures once, for all four.
    struct Testi {
        QString QL1, QC, QTrimmer, Potenza;
    };
    Testi TestiCampi() const;
    void ImpostaTestiCampi(const Testi& testi);

    // What is wrong with a field, or nothing.
    QString Frase() const { return frase_; }

    // The results and the stress table, one line each (the table's cells
    // apart by tabs), for "Copia"; none while there is no design.
    QStringList RigheCopia() const;

    // The figures shown, for the curves beside the ideal ones; none while
    // there is no design or its fields have never been good.
    const std::optional<analisi::AnalisiConPerdite>& Figure() const { return ultima_; }
    // The parts' Q as last read good, while there is a design.
    std::optional<analisi::Perdite> Parti() const;

signals:
    void FraseCambiata(const QString& frase);
    // The parts' Q have changed the figures, or the figures have gone.
    void PerditeCambiate();

private:
    enum Indice { IndiceQL1, IndiceQC, IndiceQTrimmer, IndicePotenza, NumeroCampi };
    struct Campo {
        QLineEdit* casella;
        const messaggi::FrasiCampoPerdite* frasi;
    };
    struct Valori {
        analisi::Perdite perdite;
        double potenza;
    };
    enum Colonna { ColonnaCorrente, ColonnaTensione, ColonnaPicco, ColonnaPotenza, NumeroColonne };
    enum Parte { ParteL1, ParteC, ParteC1, ParteC2, NumeroParti };

    void CreaCampi(QHBoxLayout* riga);
    void CreaRisultati(QGridLayout* griglia);
    void CreaTabella(QGridLayout* griglia);
    void Aggiorna();
    std::optional<Valori> LeggiCampi();
    void Segnala(const QString& frase);
    void ScriviRisultati();
    void ScriviTabella();
    void CancellaFigure();

    std::optional<analisi::Rete> rete_;
    std::optional<analisi::AnalisiConPerdite> ultima_;
    QString frase_;

    std::array<Campo, NumeroCampi> campi_{};
    EtichettaStatica* ingresso_ = nullptr;
    EtichettaStatica* inserzione_ = nullptr;
    EtichettaStatica* riadattamento_ = nullptr;
    EtichettaStatica* inserzioneRiadattata_ = nullptr;
    EtichettaStatica* banda_ = nullptr;
    EtichettaStatica* fattoreQ_ = nullptr;
    EtichettaStatica* reteSollecitazioni_ = nullptr;
    std::array<std::array<EtichettaStatica*, NumeroColonne>, NumeroParti> celle_{};
};

}  // namespace finestra_analisi
