/*
 * One event filter serves the whole set of result labels: it answers a context-menu request with a
 * copy menu and a left double click with a full selection, and passes other events on. Values are
 * read from the labels when needed, so the clipboard gets the text on screen and no second copy of
 * the results has to be kept in step. The filter belongs to the parent it is given and does not
 * own the labels.
 */
#include "window/copia_risultati.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>

#include <algorithm>

namespace finestra_principale {

namespace {

class CopiaRisultati : public QObject {
public:
    CopiaRisultati(std::vector<RisultatoCopiabile> risultati, QObject* genitore)
        : QObject(genitore), risultati_(std::move(risultati))
    {
        for (const RisultatoCopiabile& r : risultati_) {
            r.etichetta->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // Not a label any more while it is being destroyed.
        auto* etichetta = qobject_cast<QLabel*>(oggetto);
        if (etichetta == nullptr) {
            return QObject::eventFilter(oggetto, evento);
        }
        if (evento->type() == QEvent::ContextMenu) {
            MostraMenu(etichetta, static_cast<QContextMenuEvent*>(evento)->globalPos());
            // Handled here, so the label's built-in menu for selectable text does not open as
            // well.
            return true;
        }
        // A word-wise double click would take "87E" out of "-24.87E-15".
        if (evento->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            etichetta->setSelection(0, static_cast<int>(etichetta->text().size()));
            return true;
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    void MostraMenu(QLabel* etichetta, QPoint dove)
    {
        QMenu menu(etichetta);
        menu.setObjectName(QStringLiteral("MenuRisultato"));
        // Copied before the menu opens, so "Copia" yields the value that was clicked, while "Copia
        // tutti i risultati" reads the labels only when chosen.
        const QString valore = etichetta->text();
        QAction* copia = menu.addAction(QStringLiteral("Copia"), [valore] { Copia(valore); });
        copia->setObjectName(QStringLiteral("Copia"));
        copia->setEnabled(!valore.isEmpty());
        const bool tuttiMostrati = std::none_of(risultati_.begin(), risultati_.end(), [](const RisultatoCopiabile& r) {
            return r.etichetta->text().isEmpty();
        });
        QAction* tutti = menu.addAction(QStringLiteral("Copia tutti i risultati"), [this] { Copia(Tutti()); });
        tutti->setObjectName(QStringLiteral("CopiaTutti"));
        tutti->setEnabled(tuttiMostrati);
        // Blocks until the menu closes, which keeps the local menu and its actions alive long
        // enough.
        menu.exec(dove);
    }

    // A line each, parted by a newline and with none after the last.
    QString Tutti() const
    {
        QStringList righe;
        for (const RisultatoCopiabile& r : risultati_) {
            righe << r.nome + QStringLiteral(" = ") + r.etichetta->text() + QLatin1Char(' ') + r.unita;
        }
        return righe.join(QLatin1Char('\n'));
    }

    static void Copia(const QString& testo) { QGuiApplication::clipboard()->setText(testo); }

    std::vector<RisultatoCopiabile> risultati_;
};

}  // namespace

void RendiCopiabili(std::vector<RisultatoCopiabile> risultati, QObject* genitore)
{
    // The parent deletes this object, so the pointer is not kept; a null parent would leave it
    // without an owner.
    new CopiaRisultati(std::move(risultati), genitore);
}

}  // namespace finestra_principale
