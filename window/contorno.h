#pragma once

#include <QWidget>

namespace finestra_principale {

// A red rectangle outline, transparent inside and to the mouse, that frames
// controls lying above it.
class Contorno : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* evento) override;
};

}  // namespace finestra_principale
