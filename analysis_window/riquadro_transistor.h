#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <utility>

#include "analysis/perdite.h"
#include "analysis/rete.h"
#include "analysis/transistor_file.h"
#include "analysis_window/file_touchstone.h"
#include "fieldtext/controllo_casella_testo.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace finestra_analisi {

// The measured data beside a design: the transistor's S-parameters from its
// maker, and a measurement of the built network's input to retune it from.
// The transistor's figures are at the design's f, and there are none with no
// design. A measurement belongs to the network that was built: the design
// shown when it came (or the first one after), whatever Form1 solves later.
//
// Object names: under "Transistor" ImportaSParametri, Scollega,
// FileTransistor, SceltaUscitaChiusa, SceltaAdattamentoSimultaneo, ZiFile,
// StabilitaFile, AvvisoStabilita, SenzaAdattamentoSimultaneo, UsaZiFile,
// StatoTransistor; under "Misura della rete" ImportaMisura, ScollegaMisura,
// FileMisura, ZiReale, RitaraturaMisuraC1, RitaraturaMisuraC2, UsaZiMisurata,
// StatoMisura.
class RiquadroTransistor : public QWidget {
    Q_OBJECT

public:
    explicit RiquadroTransistor(QWidget* genitore = nullptr);

    // The file dialog and the message box, which tests answer without waiting;
    // until set, the real ones.
    void ImpostaSceltaFile(SceltaFile scelta) { scelta_ = std::move(scelta); }
    void ImpostaMessaggio(fieldtext::MostraMessaggio mostra) { mostra_ = std::move(mostra); }

    void Mostra(const analisi::Rete& progetto);
    void Svuota();

    // The files loaded, as a project keeps them.
    const std::optional<FileTouchstone>& FileTransistor() const { return transistor_; }
    const std::optional<FileTouchstone>& FileMisura() const { return misura_; }
    // A file from its text, as a project restores it: the sentence why not,
    // and then nothing changes.
    std::optional<QString> CaricaTransistor(const QString& nome, std::string testo);
    std::optional<QString> CaricaMisura(const QString& nome, std::string testo);
    // Both files let go, as a project without them has it.
    void Scollega();
    // The parts' Q of the lossy tab: the measurement is then worked back
    // through the lossy ladder and retuned with the lossy match; none, the
    // ideal one.
    void ImpostaPerdite(const std::optional<analisi::Perdite>& perdite);

    // The loaded transistor file as the sweep follows it: with the impedance
    // chosen, or nothing while none is loaded.
    std::optional<analisi::TransistorDaFile> TransistorAttivo() const;
    // The impedance chosen of the file; a 1-port always gives its S11 alone.
    analisi::SceltaZi Scelta() const;
    void ImpostaScelta(analisi::SceltaZi scelta);

signals:
    // "Usa Zi del file", "Usa Zi misurata": Ri and Xi as a field takes them.
    void UsaZi(const QString& Ri, const QString& Xi);
    // f has left a loaded file's frequencies.
    void Stato(const QString& frase);
    // A transistor file loaded or let go, or its impedance chosen anew.
    void TransistorCambiato();
    // A measurement loaded or let go.
    void MisuraCambiata();

private:
    void CreaControlli();
    // Asks for a file and reads it; a failure is one message and changes nothing.
    std::optional<FileTouchstone> Importa(const QString& titolo);
    void Aggiorna();
    void AggiornaTransistor();
    void AggiornaMisura();
    void Usa(std::optional<analisi::Impedenza> zi);

    SceltaFile scelta_;
    fieldtext::MostraMessaggio mostra_;
    std::optional<analisi::Rete> progetto_;
    std::optional<analisi::Rete> costruita_;  // the network the measurement was taken on
    std::optional<FileTouchstone> transistor_;
    std::optional<FileTouchstone> misura_;
    std::optional<analisi::Impedenza> ziFile_;
    std::optional<analisi::Impedenza> ziMisurata_;
    std::optional<analisi::Perdite> perdite_;

    QPushButton* scollega_ = nullptr;
    QLabel* fileTransistor_ = nullptr;
    QRadioButton* uscitaChiusa_ = nullptr;
    QRadioButton* simultaneo_ = nullptr;
    QLabel* ziFileTesto_ = nullptr;
    QLabel* stabilita_ = nullptr;
    QLabel* avvisoStabilita_ = nullptr;
    QLabel* senzaSimultaneo_ = nullptr;
    QPushButton* usaZiFile_ = nullptr;
    QLabel* statoTransistor_ = nullptr;

    QPushButton* scollegaMisura_ = nullptr;
    QLabel* fileMisura_ = nullptr;
    QLabel* ziReale_ = nullptr;
    QLabel* ritaratoC1_ = nullptr;
    QLabel* ritaratoC2_ = nullptr;
    QPushButton* usaZiMisurata_ = nullptr;
    QLabel* statoMisura_ = nullptr;
};

}  // namespace finestra_analisi
