#pragma once

#include <QString>

#include <utility>
#include <vector>

#include "analysis_window/etichetta_condivisa.h"

namespace finestra_analisi {

// A word-wrapped label whose text can be selected. Such a label lays its text
// out again in a document each time a layout asks its height for a width;
// this one answers again from what it measured for the same text and font.
// Its two size hints lay the text out at several widths, and are shared.
class EtichettaACapo : public EtichettaCondivisa {
public:
    explicit EtichettaACapo(QWidget* genitore = nullptr);

    int heightForWidth(int larghezza) const override;

protected:
    bool event(QEvent* evento) override;

private:
    mutable QString misurato_;                          // the text the heights are for
    mutable std::vector<std::pair<int, int>> altezze_;  // width, height
};

}  // namespace finestra_analisi
