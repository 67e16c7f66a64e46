#pragma once

#include <QFrame>
#include <QSvgRenderer>

namespace finestra_principale {

// The circuit's schematic, drawn from its vector source on every paint so it
// stays sharp at any device pixel ratio.
class Schema : public QFrame {
public:
    explicit Schema(QWidget* genitore = nullptr);

    static constexpr QSize Dimensione{428, 214};

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QSvgRenderer disegno_;
};

}  // namespace finestra_principale
