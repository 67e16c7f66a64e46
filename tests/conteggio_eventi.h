/*
 * Counts the events of one type, chosen at construction, that reach each watched widget, and for
 * paints also gathers the painted area. Osserva installs the object as an event filter,
 * eventFilter fills two maps keyed by widget, and Di and Dipinto read them without adding entries.
 */
#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <map>

// How many events of one type each watched widget received.
class Conteggio : public QObject {
public:
    explicit Conteggio(QEvent::Type tipo) : tipo_(tipo) {}
    void Osserva(QWidget* widget) { widget->installEventFilter(this); }
    int Di(const QObject* widget) const
    {
        const auto trovato = conteggi_.find(widget);
        return trovato == conteggi_.end() ? 0 : trovato->second;
    }
    // Where the paints of a widget fell, in its own coordinates.
    QRegion Dipinto(const QObject* widget) const
    {
        const auto trovato = dipinti_.find(widget);
        return trovato == dipinti_.end() ? QRegion() : trovato->second;
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == tipo_) {
            ++conteggi_[oggetto];
            if (tipo_ == QEvent::Paint) {
                // The cast holds because the type was just found to be Paint; += unites the
                // regions, so overlapping paints merge.
                dipinti_[oggetto] += static_cast<QPaintEvent*>(evento)->region();
            }
        }
        // False lets the event go on to the widget, which behaves as if unwatched.
        return false;
    }

private:
    QEvent::Type tipo_;
    std::map<const QObject*, int> conteggi_;
    std::map<const QObject*, QRegion> dipinti_;
};
