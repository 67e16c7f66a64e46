#pragma once

#include <QWidget>

// A red rectangle outline, transparent inside and to the mouse, that frames
// controls lying above it.
class Contorno : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* evento) override;
};
