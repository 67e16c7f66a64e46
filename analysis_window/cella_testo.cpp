#include "analysis_window/cella_testo.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QString>
#include <QStyle>

#include <vector>

#include "analysis_window/recente.h"

namespace finestra_analisi {

namespace {

// Each design brings a few new figures: a bound keeps a long session small.
constexpr qsizetype IngombriRicordati = 512;

// The fonts and styles of the tables on show, and a few more.
constexpr std::size_t IngombriCondivisi = 4;

const QStyle* StileDi(const QStyleOptionViewItem& opzione)
{
    return opzione.widget != nullptr ? opzione.widget->style() : QApplication::style();
}

// The style's size of each plain cell's text in this font and style. The
// style is known by its address and its name, so that one made where an old
// one was is seldom taken for it.
QHash<QString, QSize>& IngombriPer(const QFont& carattere, const QStyle& stile)
{
    struct Ingombri {
        QFont carattere;
        const QStyle* stile;
        QString nome;
        QHash<QString, QSize> misure;
    };
    static std::vector<Ingombri> tutti;  // the newest last
    const QString nome = stile.name();
    QHash<QString, QSize>& misure =
        Recente(
            tutti, IngombriCondivisi,
            [&](const Ingombri& i) { return i.carattere == carattere && i.stile == &stile && i.nome == nome; },
            [&] { return Ingombri{carattere, &stile, nome, {}}; })
            .misure;
    if (misure.size() >= IngombriRicordati) {
        misure.clear();
    }
    return misure;
}

}  // namespace

void CellaTesto::paint(QPainter* p, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const
{
    QStyleOptionViewItem o(opzione);
    initStyleOption(&o, indice);
    const QWidget* vista = o.widget;
    const QStyle* stile = StileDi(o);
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
        misure_ = MisureCondivise(o.font);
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

QSize CellaTesto::sizeHint(const QStyleOptionViewItem& opzione, const QModelIndex& indice) const
{
    // Only a line of text alone measures the same wherever it is. What the
    // size hangs on is read from the cell's data as the style option would
    // take it, without the whole option, which sets up a palette per cell.
    if (opzione.features.testFlag(QStyleOptionViewItem::WrapText) || indice.data(Qt::DecorationRole).isValid() ||
        indice.data(Qt::CheckStateRole).isValid() || indice.data(Qt::SizeHintRole).isValid()) {
        return QStyledItemDelegate::sizeHint(opzione, indice);
    }
    QFont carattere = opzione.font;
    if (const QVariant proprio = indice.data(Qt::FontRole); proprio.isValid()) {
        carattere = qvariant_cast<QFont>(proprio).resolve(opzione.font);
    }
    const QVariant dato = indice.data(Qt::DisplayRole);
    const QString testo = dato.isValid() && !dato.isNull() ? displayText(dato, opzione.locale) : QString();
    // The style's own measure asks no table's memory, so the reference holds across it.
    QHash<QString, QSize>& misure = IngombriPer(carattere, *StileDi(opzione));
    if (const auto nota = misure.constFind(testo); nota != misure.cend()) {
        return *nota;
    }
    const QSize misura = QStyledItemDelegate::sizeHint(opzione, indice);
    misure.insert(testo, misura);
    return misura;
}

}  // namespace finestra_analisi
