#include "window/testo_centrato.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <cstdlib>

namespace finestra_principale {

namespace {

// The line edit centres its whole line box, descent included, and rounds half
// a pixel down; digits, which have no descent, then sit low. The field can
// only lift its text by whole pixels, through a bottom margin, so this works
// out on the device pixel grid where the digits' middle falls with each
// margin, and keeps the nearer one.
int MargineInferiore(const QLineEdit& campo)
{
    QStyleOptionFrame opzioni;
    opzioni.initFrom(&campo);
    opzioni.rect = campo.rect();
    opzioni.lineWidth = campo.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzioni, &campo);
    const QRect contenuto = campo.style()->subElementRect(QStyle::SE_LineEditContents, &opzioni, &campo);
    const QFontMetricsF misure(campo.font());
    const int riga = campo.fontMetrics().height();
    const qreal rapporto = campo.devicePixelRatioF();
    const qreal mezzo = std::round(rapporto * campo.height()) / 2;

    int migliore = 0;
    qreal scarto = 0;
    for (const int margine : {0, 1}) {
        const int alto = contenuto.top() + (contenuto.height() - margine - riga + 1) / 2;
        const qreal base = std::round(rapporto * (alto + misure.ascent()));
        const qreal distanza = std::abs(base - rapporto * misure.capHeight() / 2 - mezzo);
        if (margine == 0 || distanza < scarto) {
            migliore = margine;
            scarto = distanza;
        }
    }
    return migliore;
}

// Worked out afresh on every paint: the ratio changes when the window moves
// to another screen.
class TestoCentrato : public QObject {
public:
    explicit TestoCentrato(QLineEdit* campo) : QObject(campo) { campo->installEventFilter(this); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint) {
            auto* campo = static_cast<QLineEdit*>(oggetto);
            const int margine = MargineInferiore(*campo);
            if (campo->textMargins().bottom() != margine) {
                campo->setTextMargins(0, 0, 0, margine);
            }
        }
        return QObject::eventFilter(oggetto, evento);
    }
};

}  // namespace

void CentraTesto(QLineEdit* campo) { new TestoCentrato(campo); }

}  // namespace finestra_principale
