#include "analysis_window/etichetta_statica.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTransform>

#include <cmath>

namespace finestra_analisi {

EtichettaStatica::EtichettaStatica(QWidget* genitore) : QLabel(genitore)
{
    setTextFormat(Qt::PlainText);
    statico_.setTextFormat(Qt::PlainText);
    statico_.setPerformanceHint(QStaticText::AggressiveCaching);
}

void EtichettaStatica::Scrivi(const QString& testo)
{
    if (testo == text()) {
        return;  // each new text lays the label and the window out again
    }
    setText(testo);
    setAccessibleDescription(testo);
    preparata_ = false;
}

void EtichettaStatica::Prepara() const
{
    if (preparata_) {
        return;
    }
    preparata_ = true;
    statico_.setText(text());
    statico_.prepare(QTransform(), font());
    const QSizeF misura = statico_.size();
    misura_ = QSize(static_cast<int>(std::ceil(misura.width())), QFontMetrics(font()).height());
}

QSize EtichettaStatica::sizeHint() const
{
    // No text: the room a label keeps for one, which it remembers.
    if (text().isEmpty()) {
        return QLabel::sizeHint();
    }
    Prepara();
    return misura_.grownBy(contentsMargins());
}

void EtichettaStatica::paintEvent(QPaintEvent*)
{
    if (text().isEmpty()) {
        return;
    }
    Prepara();
    QPainter p(this);
    // Where and in the colour the style writes a label's text: its line on
    // whole pixels, its run along it from the text's own advance.
    const QRect riquadro = contentsRect();
    const Qt::Alignment verso = QStyle::visualAlignment(layoutDirection(), alignment());
    const QRect riga = QStyle::alignedRect(layoutDirection(), verso, misura_, riquadro);
    const double largo = statico_.size().width();
    double x = riquadro.left();
    if (verso & Qt::AlignRight) {
        x = riquadro.left() + riquadro.width() - largo;
    } else if (verso & Qt::AlignHCenter) {
        x = riquadro.left() + (riquadro.width() - largo) / 2;
    }
    p.setPen(QPen(palette().brush(foregroundRole()), 1));
    p.setFont(font());
    p.drawStaticText(QPointF(x, riga.top()), statico_);
}

void EtichettaStatica::changeEvent(QEvent* evento)
{
    QLabel::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) {
        preparata_ = false;
        updateGeometry();
    }
}

}  // namespace finestra_analisi
