#pragma once

#include <QLabel>
#include <QSize>
#include <QStaticText>
#include <QString>

namespace finestra_analisi {

// A plain label of one line whose text is laid out once, when it is
// written, and drawn from that layout: a label lays a new text out to
// measure it, and again at every paint. Written through Scrivi, which also
// makes the text its accessible description.
class EtichettaStatica : public QLabel {
public:
    explicit EtichettaStatica(QWidget* genitore = nullptr);

    void Scrivi(const QString& testo);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Prepara();

    QStaticText statico_;
    QSize misura_;  // of the text, as the layout has it
};

}  // namespace finestra_analisi
