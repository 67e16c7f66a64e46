#pragma once

#include <QLabel>
#include <QSize>
#include <QStaticText>
#include <QString>

namespace finestra_analisi {

// A plain label of one line whose text is laid out once, when it is first
// measured or painted, and drawn from that layout: a label lays a new text
// out to measure it, and again at every paint; one on a page not shown lays
// out none of the texts written to it. Written through Scrivi, which also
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
    // The text laid out, if it has not been since it was written.
    void Prepara() const;

    mutable QStaticText statico_;
    mutable QSize misura_;  // of the text, as the layout has it
    mutable bool preparata_ = false;
};

}  // namespace finestra_analisi
