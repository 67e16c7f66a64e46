#pragma once

#include <QTabWidget>

#include <optional>
#include <utility>

#include "analysis_window/richiesta_layout.h"

namespace finestra_analisi {

// Tabs that lay themselves out again only when what they or their bar ask
// for has changed: Qt's repaint themselves whole, pages and all, at every
// layout request, and a new figure on a page makes one.
class Schede : public QTabWidget {
public:
    explicit Schede(QWidget* genitore = nullptr);

protected:
    bool event(QEvent* evento) override;

private:
    std::optional<std::pair<RichiestaLayout, RichiestaLayout>> ultima_;  // the tabs', the bar's
};

}  // namespace finestra_analisi
