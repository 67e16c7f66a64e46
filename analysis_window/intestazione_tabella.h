#pragma once

#include <QFont>
#include <QHeaderView>
#include <QSize>
#include <QString>

#include <vector>

namespace finestra_analisi {

// A table's header that measures each title once per text, font and style:
// a header whose sections fit their contents asks the style for every
// title at every change of the table, and each answer shapes the text anew.
// A section with an icon or a sort indicator is measured each time.
class IntestazioneTabella : public QHeaderView {
public:
    explicit IntestazioneTabella(Qt::Orientation orientamento, QWidget* genitore = nullptr);

protected:
    QSize sectionSizeFromContents(int sezione) const override;

private:
    struct Misura {
        QString testo;
        QFont carattere;
        const QStyle* stile = nullptr;
        QSize ingombro;
    };
    mutable std::vector<Misura> misure_;  // by logical section
};

}  // namespace finestra_analisi
