#include "plotting/polilinea.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace grafica {

namespace {

// From p to the segment a–b, not to the line through them, squared: compared, not shown.
double QuadratoDistanzaDaSegmento(const Punto& p, const Punto& a, const Punto& b)
{
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double lunghezza2 = dx * dx + dy * dy;
    double t = 0;
    if (lunghezza2 > 0) {
        t = std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / lunghezza2, 0.0, 1.0);
    }
    const double ex = p.X - (a.X + t * dx);
    const double ey = p.Y - (a.Y + t * dy);
    return ex * ex + ey * ey;
}

}  // namespace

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
            double lontana = -1;
            std::size_t dove = da;
            for (std::size_t i = da + 1; i < a; ++i) {
                const double d = QuadratoDistanzaDaSegmento(punti[i], punti[da], punti[a]);
                if (d > lontana) {
                    lontana = d;
                    dove = i;
                }
            }
            if (lontana > tolleranza * tolleranza) {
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
