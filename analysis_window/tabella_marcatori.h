#pragma once

#include <QTableWidget>

#include <cstddef>
#include <vector>

#include "analysis_window/testi_analisi.h"

namespace finestra_analisi {

// The fixed markers, one row each, numbered from 1 in the colour they have
// on both plots, with the figures the pointer's readout gives. Its height is
// fixed, so that a new one moves nothing. Del on a selected row asks for
// that marker to go.
//
// Every cell's accessible description is its row's whole sentence, and the
// table's is all the rows, one sentence each.
class TabellaMarcatori : public QTableWidget {
    Q_OBJECT

public:
    explicit TabellaMarcatori(QWidget* genitore = nullptr);

    struct Riga {
        TestiLettura Testi;
        QString Frase;  // the row as one sentence, with its number
        bool operator==(const Riga&) const = default;
    };
    void Mostra(const std::vector<Riga>& righe);
    // Figures older than the fields: drawn greyed.
    void ImpostaAttenuato(bool attenuato);

signals:
    void RimozioneChiesta(std::size_t numero);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    class UnaMisura;

    void Colora();

    bool attenuato_ = false;
    std::vector<Riga> righe_;  // as shown
};

}  // namespace finestra_analisi
