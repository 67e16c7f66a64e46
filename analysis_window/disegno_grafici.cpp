#include "analysis_window/disegno_grafici.h"

#include <QCoreApplication>
#include <QPainter>

#include <memory>
#include <type_traits>

#include "analysis_window/carta_smith.h"
#include "analysis_window/grafico_perdita.h"

namespace finestra_analisi {

namespace {

template <class Grafico>
void Disegna(QPainter& pittore, QPoint dove, QSize dimensione, const analisi::AnalisiProgetto& a)
{
    Grafico grafico;
    grafico.setAttribute(Qt::WA_DontShowOnScreen);
    grafico.Mostra(std::make_shared<const analisi::AnalisiProgetto>(a));
    grafico.resize(dimensione);
    // Shown off screen and its posted layout run, so that it stands as a
    // window would have it.
    grafico.show();
    QCoreApplication::sendPostedEvents();
    if constexpr (std::is_same_v<Grafico, CartaSmith>) {
        // On screen the chart blits cached pictures; elsewhere it draws vectors.
        pittore.save();
        pittore.translate(dove);
        grafico.DisegnaVettori(pittore);
        pittore.restore();
    } else {
        grafico.render(&pittore, dove, QRegion(), QWidget::DrawChildren);
    }
}

}  // namespace

void DisegnaCartaSmith(QPainter& pittore, QPoint dove, QSize dimensione, const analisi::AnalisiProgetto& a)
{
    Disegna<CartaSmith>(pittore, dove, dimensione, a);
}

void DisegnaGraficoPerdita(QPainter& pittore, QPoint dove, QSize dimensione, const analisi::AnalisiProgetto& a)
{
    Disegna<GraficoPerdita>(pittore, dove, dimensione, a);
}

}  // namespace finestra_analisi
