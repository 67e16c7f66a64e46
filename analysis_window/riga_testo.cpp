#include "analysis_window/riga_testo.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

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
    return righe_ * misure.lineSpacing() + 2;
}

QSize RigaTesto::sizeHint() const
{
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
    Misura();
    if (sizeHint().expandedTo(minimumSize()) != prima) {
        updateGeometry();
    }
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
    return troncato_;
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
    mostrate_.clear();
    impaginato_.reset();
    interaDa_ = -1;
}

void RigaTesto::Disponi()
{
    daDisporre_ = false;
    mostrate_.clear();
    troncato_ = false;
    const int larghezza = width();
    if (!testo_.isEmpty() && larghezza > 0) {
        if (!impaginato_) {
            impaginato_ = std::make_unique<QTextLayout>(testo_, font());
            impaginato_->setCacheEnabled(true);  // shaped once, laid out again at each width
            QTextOption opzioni;
            opzioni.setWrapMode(QTextOption::WordWrap);
            impaginato_->setTextOption(opzioni);
        }
        // Its lines are drawn as they are where a line alone would look the
        // same: no tab or line break, and no space to trim at the start.
        const bool soloSpazi = std::none_of(testo_.begin(), testo_.end(), [](QChar c) {
            return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
        });
        const QFontMetrics misure(font());
        impaginato_->beginLayout();
        for (int n = 0; n < righe_; ++n) {
            QTextLine linea = impaginato_->createLine();
            if (!linea.isValid()) {
                break;
            }
            linea.setLineWidth(larghezza);
            const bool ultima = n == righe_ - 1;
            const int fine = linea.textStart() + linea.textLength();
            if (ultima && !testo_.mid(fine).trimmed().isEmpty()) {
                // The rest of the text on the last line, cut short.
                mostrate_.push_back(Impagina(
                    misure.elidedText(testo_.mid(linea.textStart()).simplified(), Qt::ElideRight, larghezza)));
                troncato_ = true;
            } else if (soloSpazi && !testo_.at(linea.textStart()).isSpace()) {
                mostrate_.push_back({impaginato_.get(), n, {linea.naturalTextWidth(), linea.height()}, nullptr});
            } else {
                mostrate_.push_back(Impagina(testo_.mid(linea.textStart(), linea.textLength()).trimmed()));
            }
        }
        impaginato_->endLayout();
        if (mostrate_.size() == 1 && !troncato_ && (interaDa_ < 0 || larghezza < interaDa_)) {
            interaDa_ = larghezza;
        }
    }
    setToolTip(troncato_ ? testo_ : QString());
}

// One line as QPainter::drawText lays it out, so that a paint from the cache
// looks as one that lays the text out afresh.
RigaTesto::Linea RigaTesto::Impagina(const QString& testo) const
{
    QString unaRiga = testo;
    for (const QChar spazio : {QLatin1Char('\n'), QLatin1Char('\r'), QLatin1Char('\t')}) {
        unaRiga.replace(spazio, QLatin1Char(' '));
    }
    auto impaginazione = std::make_unique<QTextLayout>(unaRiga, font());
    impaginazione->setCacheEnabled(true);
    QTextOption opzioni;
    opzioni.setTextDirection(Qt::LeftToRight);
    opzioni.setAlignment(Qt::AlignLeft);
    impaginazione->setTextOption(opzioni);
    impaginazione->beginLayout();
    QTextLine linea = impaginazione->createLine();
    QSizeF misura;
    if (linea.isValid()) {
        linea.setLineWidth(0x01000000);
        linea.setPosition(QPointF(0, 0));
        misura = {linea.naturalTextWidth(), linea.height()};
    }
    impaginazione->endLayout();
    const QTextLayout* testoProprio = impaginazione.get();
    return {testoProprio, 0, misura, std::move(impaginazione)};
}

void RigaTesto::paintEvent(QPaintEvent*)
{
    if (mostrate_.empty()) {
        return;
    }
    QPainter p(this);
    QColor colore = colore_.value_or(palette().color(QPalette::WindowText));
    if (attenuato_) {
        colore = palette().color(QPalette::Disabled, QPalette::WindowText);
    }
    p.setPen(colore);
    const int passo = QFontMetrics(font()).lineSpacing();
    // Centred in its row on a whole device pixel, as drawText rounds it.
    const QTransform trasformazione = p.transform();
    const qreal scala = trasformazione.type() <= QTransform::TxScale ? trasformazione.m22() : 0;
    int y = 1;
    for (const Linea& linea : mostrate_) {
        const QRectF fila(0, y, width(), passo);
        qreal scostamento = (passo - linea.misura.height()) / 2;
        if (scala != 0) {
            scostamento = -qRound(-scostamento * scala) / scala;
        }
        const QRectF occupato(QPointF(0, y + scostamento), linea.misura);
        const bool ritaglia = !fila.contains(occupato);
        if (ritaglia) {
            p.save();
            p.setClipRect(fila, Qt::IntersectClip);
        }
        if (linea.riga < linea.testo->lineCount()) {
            linea.testo->lineAt(linea.riga).draw(&p, occupato.topLeft());
        }
        if (ritaglia) {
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
        Misura();
        updateGeometry();
        Dimentica();
        Ridisponi();
    }
}

}  // namespace finestra_analisi
