#pragma once

#include <QLabel>
#include <QString>

namespace finestra_analisi {

// A label whose two size hints are shared by every such label with the same
// text and settings: a label measures its text again for each new window,
// and each new window shows the same captions.
class EtichettaCondivisa : public QLabel {
public:
    explicit EtichettaCondivisa(QWidget* genitore = nullptr);
    EtichettaCondivisa(const QString& testo, QWidget* genitore);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

}  // namespace finestra_analisi
