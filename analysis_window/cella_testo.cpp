#include "analysis_window/cella_testo.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace finestra_analisi {

void CellaTesto::paint(QPainter* p, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const
{
    QStyleOptionViewItem o(opzione);
    initStyleOption(&o, indice);
    const QWidget* vista = o.widget;
    const QStyle* stile = vista != nullptr ? vista->style() : QApplication::style();
    // Where the style puts a cell's text.
    const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
    const QRect riquadro = o.rect.adjusted(margine, 0, -margine, 0);
    const QString testo = o.text;
    if (!o.icon.isNull() || o.state.testFlag(QStyle::State_HasFocus) ||
        o.features.testAnyFlags(QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator)) {
        QStyledItemDelegate::paint(p, opzione, indice);
        return;
    }
    if (!misure_ || misure_->Base() != o.font) {
        misure_ = std::make_unique<MisureTesti>(o.font);
    }
    const QStaticText& statico = misure_->Statico(testo, Scrittura::Normale);
    const double largo = statico.size().width();
    if (largo > riquadro.width()) {
        // As the style has it: cut to "…" where it does not fit, its focus frame around the text.
        QStyledItemDelegate::paint(p, opzione, indice);
        return;
    }
    // The background, the selection and the focus as the style has them.
    o.text.clear();
    o.features &= ~QStyleOptionViewItem::HasDisplay;
    stile->drawControl(QStyle::CE_ItemViewItem, &o, p, vista);

    // In the colour the style gives it.
    QPalette::ColorGroup gruppo = o.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (gruppo == QPalette::Normal && !o.state.testFlag(QStyle::State_Active)) {
        gruppo = QPalette::Inactive;
    }
    p->save();
    p->setFont(o.font);
    p->setPen(o.palette.color(gruppo, o.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText
                                                                               : QPalette::Text));
    // Its line placed as the style places a line of text's height, not as
    // the painter centres glyphs; along it, from the text's own advance.
    const QRect riga = QStyle::alignedRect(o.direction, o.displayAlignment,
                                           QSize(riquadro.width(), o.fontMetrics.height()), riquadro);
    const Qt::Alignment verso = QStyle::visualAlignment(o.direction, o.displayAlignment);
    double x = riga.left();
    if (verso & Qt::AlignRight) {
        x = riga.left() + riga.width() - largo;
    } else if (verso & Qt::AlignHCenter) {
        x = riga.left() + (riga.width() - largo) / 2;
    }
    p->drawStaticText(QPointF(x, riga.top()), statico);
    p->restore();
}

}  // namespace finestra_analisi
