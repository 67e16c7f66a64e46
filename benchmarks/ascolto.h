#pragma once

#include <QMetaMethod>
#include <QObject>

#include <cstddef>
#include <optional>

// Hears a plot's signal that carries a sweep index (PuntatoSpazzata,
// Cliccato), found by name so that a plot without it is told apart from one
// that has it, rather than failing to build.
class Ascolto : public QObject {
    Q_OBJECT

public:
    // False where the sender has no such signal with one index.
    bool Ascolta(QObject* emittente, const char* segnale)
    {
        const QMetaObject* tipo = emittente->metaObject();
        const QMetaMethod ricevi = staticMetaObject.method(staticMetaObject.indexOfSlot("Ricevi(std::size_t)"));
        for (int i = 0; i < tipo->methodCount(); ++i) {
            const QMetaMethod metodo = tipo->method(i);
            if (metodo.methodType() == QMetaMethod::Signal && metodo.name() == segnale &&
                metodo.parameterCount() == 1) {
                return static_cast<bool>(connect(emittente, metodo, this, ricevi));
            }
        }
        return false;
    }

    int ricevuti = 0;
    std::optional<std::size_t> ultimo;

public slots:
    void Ricevi(std::size_t indice)
    {
        ++ricevuti;
        ultimo = indice;
    }
};
