#pragma once

#include <QLabel>
#include <QString>

#include <utility>
#include <vector>

namespace finestra_analisi {

// A word-wrapped label whose text can be selected. Such a label lays its text
// out again in a document each time a layout asks its height for a width;
// this one answers again from what it measured for the same text and font.
// Its two size hints, which lay the text out at several widths, are shared
// by every such label with the same text and settings: each new window
// shows the same placeholders.
class EtichettaACapo : public QLabel {
public:
    explicit EtichettaACapo(QWidget* genitore = nullptr);

    int heightForWidth(int larghezza) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* evento) override;

private:
    mutable QString misurato_;                          // the text the heights are for
    mutable std::vector<std::pair<int, int>> altezze_;  // width, height
};

}  // namespace finestra_analisi
