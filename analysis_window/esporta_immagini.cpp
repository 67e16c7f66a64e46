/*
 * Turns either plot into the bytes of an SVG or a PNG held in memory. The four public functions
 * pair a drawing function, and for SVG a title, with one of two helpers. Each helper sets up a
 * paint device of the asked size, has the plot drawn on it from the origin and returns the encoded
 * bytes.
 */
#include "analysis_window/esporta_immagini.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "analysis_window/disegno_grafici.h"

namespace finestra_analisi {

namespace {

using Disegno = void (*)(QPainter&, QPoint, QSize, const analisi::AnalisiProgetto&);

QByteArray Svg(Disegno disegna, const QString& titolo, const analisi::AnalisiProgetto& a, QSize dimensione)
{
    QByteArray byte;
    QBuffer buffer(&byte);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(dimensione);
    svg.setViewBox(QRect(QPoint(), dimensione));
    svg.setResolution(96);  // a logical pixel as CSS takes it, so the picture has its window size
    svg.setTitle(titolo);
    svg.setDescription(QStringLiteral("Brelvano"));
    QPainter pittore(&svg);
    disegna(pittore, QPoint(), dimensione, a);
    // The SVG document reaches the buffer when painting ends, so byte is complete only after this.
    pittore.end();
    return byte;
}

QByteArray Png(Disegno disegna, const analisi::AnalisiProgetto& a, QSize dimensione)
{
    QImage immagine(dimensione * PixelPerPunto, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so the plot is still laid out in logical pixels: 600 by 400
    // fills an image of 1200 by 800.
    immagine.setDevicePixelRatio(PixelPerPunto);
    // A new image's pixels are uninitialised.
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    disegna(pittore, QPoint(), dimensione, a);
    pittore.end();
    QByteArray byte;
    QBuffer buffer(&byte);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "PNG");
    return byte;
}

}  // namespace

QByteArray SvgCartaSmith(const analisi::AnalisiProgetto& a, QSize dimensione)
{
    return Svg(&DisegnaCartaSmith, QStringLiteral("Carta di Smith"), a, dimensione);
}

QByteArray PngCartaSmith(const analisi::AnalisiProgetto& a, QSize dimensione)
{
    return Png(&DisegnaCartaSmith, a, dimensione);
}

QByteArray SvgGraficoPerdita(const analisi::AnalisiProgetto& a, QSize dimensione)
{
    return Svg(&DisegnaGraficoPerdita, QStringLiteral("Perdita di ritorno"), a, dimensione);
}

QByteArray PngGraficoPerdita(const analisi::AnalisiProgetto& a, QSize dimensione)
{
    return Png(&DisegnaGraficoPerdita, a, dimensione);
}

}  // namespace finestra_analisi
