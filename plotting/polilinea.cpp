#include "plotting/polilinea.h"

#include <utility>

namespace grafica {

std::vector<std::size_t> PuntiEssenziali(std::span<const Punto> punti, double tolleranza)
{
    const std::size_t n = punti.size();
    std::vector<bool> tenuto(n, n <= 2 || !(tolleranza > 0));
    if (n > 2 && tolleranza > 0) {
        tenuto.front() = tenuto.back() = true;
        // A stack of spans still to look at, not recursion: a long curve
        // bending all along would go as deep as it has points.
        std::vector<std::pair<std::size_t, std::size_t>> daVedere{{0, n - 1}};
        while (!daVedere.empty()) {
            const auto [da, a] = daVedere.back();
            daVedere.pop_back();
            // Each point's distance from the segment, squared and times the
            // segment's length squared: compared, never shown, so with no
            // division or root for any point.
            const Punto& inizio = punti[da];
            const Punto& fine = punti[a];
            const double dx = fine.X - inizio.X;
            const double dy = fine.Y - inizio.Y;
            const double lunghezza2 = dx * dx + dy * dy;
            const double scala = lunghezza2 > 0 ? lunghezza2 : 1;
            double lontana = -1;
            std::size_t dove = da;
            for (std::size_t i = da + 1; i < a; ++i) {
                const double px = punti[i].X - inizio.X;
                const double py = punti[i].Y - inizio.Y;
                const double t = px * dx + py * dy;
                double d;
                if (lunghezza2 <= 0 || t <= 0) {
                    d = (px * px + py * py) * scala;  // nearest the start
                } else if (t >= lunghezza2) {
                    const double qx = punti[i].X - fine.X;
                    const double qy = punti[i].Y - fine.Y;
                    d = (qx * qx + qy * qy) * scala;  // nearest the end
                } else {
                    const double c = px * dy - py * dx;
                    d = c * c;
                }
                if (d > lontana) {
                    lontana = d;
                    dove = i;
                }
            }
            if (lontana > tolleranza * tolleranza * scala) {
                tenuto[dove] = true;
                daVedere.emplace_back(da, dove);
                daVedere.emplace_back(dove, a);
            }
        }
    }
    std::vector<std::size_t> indici;
    for (std::size_t i = 0; i < n; ++i) {
        if (tenuto[i]) {
            indici.push_back(i);
        }
    }
    return indici;
}

}  // namespace grafica
