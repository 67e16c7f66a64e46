#pragma once

#include <QAccessible>
#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#include "analysis_window/impaginazione_riga.h"

namespace finestra_analisi {

// A label of fixed height and plain text: its lines are laid out to its own
// width, and what does not fit in them ends in "…" with the whole text as
// its tooltip. A new text is painted, never laid out, so that no other
// widget moves or resizes when it changes. Its accessible description
// always holds the whole text. Its text is laid out once per text, font and
// width, for every line of every window, and a paint only draws it.
class RigaTesto : public QWidget {
    Q_OBJECT
    // As a label's, for tools that read any text control.
    Q_PROPERTY(QString text READ Testo)

public:
    RigaTesto(int righe, QAccessible::Role ruolo, QWidget* genitore = nullptr);
    ~RigaTesto() override;

    // Room beyond a text's advance that keeps it on one line: glyphs' edges round outward.
    static constexpr int Agio = 4;

    // The text shown and the accessible description, changed together.
    void Scrivi(const QString& testo);
    const QString& Testo() const { return testo_; }
    // Whether it does not fit, and ends in "…".
    bool Troncato() const;

    // Whether it asks its layout for the room its text takes: for a line that
    // shares a row with another, and changes with the design, not the pointer.
    void ImpostaLarghezzaDalTesto(bool segue);
    // A colour of its own instead of the palette's.
    void ImpostaColore(const QColor& colore);
    // Figures older than the fields: drawn greyed.
    void ImpostaAttenuato(bool attenuato);

    QAccessible::Role Ruolo() const { return ruolo_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Misura();
    // A new text or font: what was laid out for the old one goes.
    void Dimentica();
    // Now if it is on show, else when it shows: a hidden line, as one in a
    // window being built, changes width and text many times before.
    void Ridisponi();
    void Disponi();
    int Altezza() const;

    QString testo_;
    int righe_;
    QAccessible::Role ruolo_;
    std::shared_ptr<const Impaginazione> mostrata_;  // as painted; none while empty or of no width
    // The narrowest width the whole text was seen to fit on its first line
    // at: any wider one lays it out the same. Negative while unknown.
    int interaDa_ = -1;
    int avanzamento_ = 0;  // the text's advance, for a width that follows it
    bool daDisporre_ = false;
    std::optional<QColor> colore_;
    bool attenuato_ = false;
    bool larghezzaDalTesto_ = false;
};

}  // namespace finestra_analisi
