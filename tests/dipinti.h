/*
 * Counts the paint events that reach each watched widget: Osserva installs the object as an event
 * filter, eventFilter adds to a map keyed by widget, and Di reads it, giving 0 for one without an
 * entry.
 */
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <map>

// How many paints each watched widget received.
class Dipinti : public QObject {
public:
    void Osserva(QWidget* widget) { widget->installEventFilter(this); }
    int Di(const QObject* widget) const
    {
        const auto trovato = conteggi_.find(widget);
        return trovato == conteggi_.end() ? 0 : trovato->second;
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint) {
            ++conteggi_[oggetto];
        }
        return false;
    }

private:
    std::map<const QObject*, int> conteggi_;
};
