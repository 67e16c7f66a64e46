// Build-time tool: renders the SVG icon to a square PNG of the given side, so
// that the package ships the sizes a menu asks for without checking them in.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <charconv>
#include <iostream>
#include <string_view>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::cerr << "usage: rendi_icona ICON.svg SIDE OUT.png\n";
        return 2;
    }
    const std::string_view testoLato = argv[2];
    int lato = 0;
    const auto [fine, errore] = std::from_chars(testoLato.data(), testoLato.data() + testoLato.size(), lato);
    if (errore != std::errc() || fine != testoLato.data() + testoLato.size() || lato <= 0) {
        std::cerr << "rendi_icona: the side must be a positive whole number, not " << testoLato << "\n";
        return 2;
    }
    QSvgRenderer disegno(QString::fromLocal8Bit(argv[1]));
    if (!disegno.isValid()) {
        std::cerr << "rendi_icona: cannot read " << argv[1] << "\n";
        return 1;
    }
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    disegno.render(&pittore);
    pittore.end();
    if (!immagine.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::cerr << "rendi_icona: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
