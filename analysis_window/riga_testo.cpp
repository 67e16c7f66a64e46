/*
 * Draws a short plain text from a layout kept ready beforehand. Changes of text, font or width go
 * through Ridisponi to Disponi, which fetches the layout into mostrata_, and paintEvent only reads
 * it. While the line is hidden, daDisporre_ marks the work as owed, and showEvent does it, or
 * Troncato if it is asked sooner.
 */
#include "analysis_window/riga_testo.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace finestra_analisi {

namespace {

// Screen readers take the line for a label, or the status line for one.
QAccessibleInterface* Accessibile(const QString& classe, QObject* oggetto)
{
    if (classe == QLatin1String(RigaTesto::staticMetaObject.className())) {
        if (auto* riga = qobject_cast<RigaTesto*>(oggetto)) {
            return new QAccessibleWidget(riga, riga->Ruolo());
        }
    }
    // Qt asks with the name of each class up the inheritance chain, so null here lets another
    // factory or a base class answer.
    return nullptr;
}

}  // namespace

RigaTesto::RigaTesto(int righe, QAccessible::Role ruolo, QWidget* genitore)
    : QWidget(genitore), righe_(righe), ruolo_(ruolo)
{
    static const bool installata = [] {
        QAccessible::installFactory(Accessibile);
        return true;
    }();
    (void)installata;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

RigaTesto::~RigaTesto() = default;

int RigaTesto::Altezza() const
{
    const QFontMetrics misure(font());
    // The 2 leaves a pixel above and one below, which is why paintEvent starts at y = 1: two rows
    // spaced 15 apart make 32.
    return righe_ * misure.lineSpacing() + 2;
}

QSize RigaTesto::sizeHint() const
{
    // Unless the width follows the text, the hint rests on the font alone, so a new text cannot
    // change it.
    const int larghezza = larghezzaDalTesto_ ? avanzamento_ + Agio : fontMetrics().averageCharWidth() * 40;
    return {larghezza, Altezza()};
}

void RigaTesto::ImpostaLarghezzaDalTesto(bool segue)
{
    larghezzaDalTesto_ = segue;
    Misura();
    updateGeometry();
}

// Any width will do: what does not fit is elided, never clipped.
QSize RigaTesto::minimumSizeHint() const { return {fontMetrics().averageCharWidth() * 4, Altezza()}; }

void RigaTesto::Scrivi(const QString& testo)
{
    if (testo == testo_) {
        return;
    }
    testo_ = testo;
    setAccessibleDescription(testo);
    // A layout takes no less than the minimum: a text within it moves nothing.
    const QSize prima = sizeHint().expandedTo(minimumSize());
    // avanzamento_ holds the old text's advance until here, so prima has to be taken first. With a
    // minimum width of 200, advances of 120 and then 150 both give 200, and no layout is asked.
    Misura();
    if (sizeHint().expandedTo(minimumSize()) != prima) {
        updateGeometry();
    }
    // A hidden line lays nothing out in Ridisponi, so the old text's layout has to be dropped
    // here.
    Dimentica();
    Ridisponi();
    update();
}

void RigaTesto::ImpostaColore(const QColor& colore)
{
    colore_ = colore;
    update();
}

void RigaTesto::ImpostaAttenuato(bool attenuato)
{
    if (attenuato != attenuato_) {
        attenuato_ = attenuato;
        update();
    }
}

void RigaTesto::Misura() { avanzamento_ = larghezzaDalTesto_ ? fontMetrics().horizontalAdvance(testo_) : 0; }

bool RigaTesto::Troncato() const
{
    if (daDisporre_) {
        const_cast<RigaTesto*>(this)->Disponi();  // asked before it has shown
    }
    return mostrata_ && mostrata_->Troncata;
}

void RigaTesto::Ridisponi()
{
    if (isVisible()) {
        Disponi();
    } else {
        daDisporre_ = true;
    }
}

void RigaTesto::Dimentica()
{
    mostrata_.reset();
    interaDa_ = -1;
}

void RigaTesto::Disponi()
{
    // Cleared before anything else: Troncato, called below for the tooltip, would otherwise call
    // Disponi again without end.
    daDisporre_ = false;
    mostrata_.reset();
    const int larghezza = width();
    if (!testo_.isEmpty() && larghezza > 0) {
        mostrata_ = ImpaginazioneCondivisa(testo_, font(), larghezza, righe_);
        if (mostrata_->Linee.size() == 1 && !mostrata_->Troncata && (interaDa_ < 0 || larghezza < interaDa_)) {
            interaDa_ = larghezza;
        }
    }
    setToolTip(Troncato() ? testo_ : QString());
}

void RigaTesto::paintEvent(QPaintEvent*)
{
    if (!mostrata_) {
        return;
    }
    QPainter p(this);
    QColor colore = colore_.value_or(palette().color(QPalette::WindowText));
    // Greying wins over a colour of the line's own, which comes back when attenuato_ is cleared.
    if (attenuato_) {
        colore = palette().color(QPalette::Disabled, QPalette::WindowText);
    }
    p.setPen(colore);
    const int passo = QFontMetrics(font()).lineSpacing();
    // Centred in its row on a whole device pixel, as drawText rounds it.
    const QTransform trasformazione = p.transform();
    // Rounding to device pixels makes sense only where the painter moves or scales; 0 skips it
    // under rotation or shear.
    const qreal scala = trasformazione.type() <= QTransform::TxScale ? trasformazione.m22() : 0;
    int y = 1;
    for (const LineaImpaginata& linea : mostrata_->Linee) {
        const QRectF fila(0, y, width(), passo);
        qreal scostamento = (passo - linea.Misura.height()) / 2;
        if (scala != 0) {
            // At a scale of 1.25, an offset of 1.4 is 1.75 device pixels, rounded to 2, which
            // gives 1.6.
            scostamento = -qRound(-scostamento * scala) / scala;
        }
        const QRectF occupato(QPointF(0, y + scostamento), linea.Misura);
        const bool ritaglia = !fila.contains(occupato);
        if (ritaglia) {
            p.save();
            p.setClipRect(fila, Qt::IntersectClip);
        }
        if (linea.Riga < linea.Testo->lineCount()) {
            linea.Testo->lineAt(linea.Riga).draw(&p, occupato.topLeft());
        }
        if (ritaglia) {
            // Without this the next row's clip would intersect this one's, and nothing of that row
            // would be drawn.
            p.restore();
        }
        y += passo;
    }
}

void RigaTesto::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    if (interaDa_ < 0 || width() < interaDa_) {
        Ridisponi();
    }
}

void RigaTesto::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (daDisporre_) {
        Disponi();
    }
}

void RigaTesto::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) {
        // Measured before updateGeometry, since sizeHint reads the advance.
        Misura();
        updateGeometry();
        Dimentica();
        Ridisponi();
    }
}

}  // namespace finestra_analisi
