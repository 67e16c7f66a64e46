#pragma once

#include <QSize>
#include <QStyledItemDelegate>

#include <memory>

#include "analysis_window/misure_testi.h"

namespace finestra_analisi {

// A cell of plain text on one line, drawn as the style draws it but for
// the text itself, laid out once and drawn from that layout: the style lays
// each one out twice with a text layout of its own at every paint, and a
// table of figures is painted whole at every new design. A cell with an icon or the focus, or
// one its text does not fit, is the style's. A plain cell's size is the
// style's too, measured once per text, font and style for every table: a
// column that fits its contents asks every cell again at every change of the
// table, and a window opened again shows the same figures.
class CellaTesto : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override;

private:
    // Each text laid out once, in the font the cells last had.
    mutable std::shared_ptr<MisureTesti> misure_;
};

}  // namespace finestra_analisi
