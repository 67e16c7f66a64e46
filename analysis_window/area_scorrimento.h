#pragma once

#include <QScrollArea>

#include <optional>

#include "analysis_window/richiesta_layout.h"

namespace finestra_analisi {

// A scroll area that lays itself out again only when what its widget asks
// for has changed: Qt's repaints both bars at every layout request of the
// widget, and every new text in the window makes one.
class AreaScorrimento : public QScrollArea {
public:
    explicit AreaScorrimento(QWidget* genitore = nullptr);

protected:
    bool event(QEvent* evento) override;

private:
    std::optional<RichiestaLayout> ultima_;
};

}  // namespace finestra_analisi
