#pragma once

#include <QStyledItemDelegate>

namespace finestra_analisi {

// A cell of plain text on one line, drawn as the style draws it but for
// the text itself, which goes straight to the painter: the style lays each
// one out twice with a text layout of its own, and a table of figures is
// painted whole at every new design. A cell with an icon or the focus, or
// one its text does not fit, is the style's.
class CellaTesto : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override;
};

}  // namespace finestra_analisi
