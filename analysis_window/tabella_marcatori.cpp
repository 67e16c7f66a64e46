#include "analysis_window/tabella_marcatori.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include "analysis_window/cella_testo.h"
#include "analysis_window/colori_marcatori.h"
#include "analysis_window/intestazione_tabella.h"

namespace finestra_analisi {

namespace {

constexpr int RigheVisibili = 4;

enum Colonna { ColonnaNumero, ColonnaF, ColonnaZ, ColonnaY, ColonnaGamma, ColonnaPerdita, ColonnaVswr, ColonnaSerie };

// A small square of the marker's colour, beside its number.
QIcon Campione(const QColor& colore, int lato)
{
    QPixmap quadrato(lato, lato);
    quadrato.fill(Qt::transparent);
    QPainter p(&quadrato);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(colore);
    p.drawRect(QRectF(0.5, 0.5, lato - 1, lato - 1));
    return QIcon(quadrato);
}

}  // namespace

// The columns fit their contents, measured once when a change is done: measured
// at each cell's change instead, every cell is laid out again for every cell.
// The widths are found as the change ends, and the rows' layout and the scroll
// bars with them: left to the header's next paint, the table would be painted
// with the old ones, then again.
class TabellaMarcatori::UnaMisura {
public:
    explicit UnaMisura(TabellaMarcatori& tabella) : tabella_(tabella)
    {
        tabella_.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    ~UnaMisura()
    {
        tabella_.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tabella_.executeDelayedItemsLayout();
        tabella_.updateGeometries();
    }
    UnaMisura(const UnaMisura&) = delete;
    UnaMisura& operator=(const UnaMisura&) = delete;

private:
    TabellaMarcatori& tabella_;
};

TabellaMarcatori::TabellaMarcatori(QWidget* genitore) : QTableWidget(0, ColonnaSerie + 1, genitore)
{
    setHorizontalHeader(new IntestazioneTabella(Qt::Horizontal, this));
    setAccessibleName(QStringLiteral("Marcatori"));
    setHorizontalHeaderLabels({QStringLiteral("N."), QStringLiteral("f [MHz]"), QStringLiteral("Zin [\u03A9]"),
                               QStringLiteral("Y [mS]"), QStringLiteral("|\u0393|\u2220\u03C6"),
                               QStringLiteral("Perdita [dB]"), QStringLiteral("VSWR"),
                               QStringLiteral("L o C serie")});
    horizontalHeaderItem(ColonnaPerdita)->setToolTip(QStringLiteral("Perdita di ritorno [dB]"));
    horizontalHeaderItem(ColonnaSerie)->setToolTip(QStringLiteral("Induttanza o capacit\u00E0 serie equivalente"));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    // A column that changes width is repainted with the rest of the change,
    // not at a timer's tick after it, which would paint the table twice. The
    // columns fit their contents, found as a change ends (see UnaMisura); a
    // new font or size lays the table out again by itself.
    QObject::disconnect(horizontalHeader(), &QHeaderView::sectionResized, this, nullptr);
    connect(horizontalHeader(), &QHeaderView::sectionResized, viewport(), qOverload<>(&QWidget::update));
    setItemDelegate(new CellaTesto(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // Tab leaves the table, as it leaves every other control.
    setTabKeyNavigation(false);
    setIconSize(QSize(fontMetrics().height() - 4, fontMetrics().height() - 4));
    // The header and four rows, the same height empty or full: the plot above keeps its room,
    // and the last markers scroll into view.
    setFixedHeight(horizontalHeader()->sizeHint().height() + RigheVisibili * verticalHeader()->defaultSectionSize() +
                   2 * frameWidth());
}

void TabellaMarcatori::Mostra(const std::vector<Riga>& righe)
{
    // An edit that leaves the markers' figures as they were rewrites no cell, each of which would repaint.
    if (righe == righe_) {
        return;
    }
    righe_ = righe;
    const UnaMisura misura(*this);
    setRowCount(static_cast<int>(righe.size()));
    QStringList frasi;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const Riga& r = righe[i];
        const int riga = static_cast<int>(i);
        const QString celle[] = {QLocale::c().toString(static_cast<qulonglong>(i + 1)),
                                 r.Testi.F,
                                 r.Testi.Z,
                                 r.Testi.Y,
                                 r.Testi.Gamma,
                                 r.Testi.Perdita,
                                 r.Testi.Vswr,
                                 r.Testi.Serie};
        for (int colonna = 0; colonna <= ColonnaSerie; ++colonna) {
            QTableWidgetItem* cella = item(riga, colonna);
            if (cella == nullptr) {
                cella = new QTableWidgetItem;
                cella->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                setItem(riga, colonna, cella);
            }
            cella->setText(celle[colonna]);
            cella->setData(Qt::AccessibleDescriptionRole, r.Frase);
            cella->setTextAlignment(colonna == ColonnaNumero ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        }
        item(riga, ColonnaNumero)->setIcon(Campione(ColoreMarcatore(i + 1), iconSize().width()));
        frasi.append(r.Frase);
    }
    setAccessibleDescription(frasi.join(QLatin1Char('\n')));
    Colora();
}

void TabellaMarcatori::ImpostaAttenuato(bool attenuato)
{
    if (attenuato != attenuato_) {
        attenuato_ = attenuato;
        const UnaMisura misura(*this);
        Colora();
    }
}

void TabellaMarcatori::Colora()
{
    const QColor testo = palette().color(attenuato_ ? QPalette::Disabled : QPalette::Active, QPalette::Text);
    for (int riga = 0; riga < rowCount(); ++riga) {
        for (int colonna = 0; colonna < columnCount(); ++colonna) {
            if (QTableWidgetItem* cella = item(riga, colonna)) {
                cella->setForeground(testo);
            }
        }
    }
}

void TabellaMarcatori::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Delete || evento->key() == Qt::Key_Backspace) {
        const QModelIndexList scelte = selectionModel()->selectedRows();
        if (!scelte.isEmpty()) {
            emit RimozioneChiesta(static_cast<std::size_t>(scelte.front().row()) + 1);
            evento->accept();
            return;
        }
    }
    QTableWidget::keyPressEvent(evento);
}

}  // namespace finestra_analisi
