/*
 * Places labels around their anchor points greedily: a label once placed is not moved, and blocks
 * those that come after it. PosaEtichette makes one pass per priority, builds trial boxes with
 * Candidato ring by ring, and takes the first that both Contenuto and Libero accept. Each result
 * sits at the index of its label, whatever the order of placing.
 */
#include "plotting/etichette.h"

#include <array>

namespace grafica {

namespace {

constexpr int Anelli = 4;

// Where the box sits around the anchor: −1, 0 or 1 along each axis, in the
// order the candidates are tried.
struct Direzione {
    int x, y;
};
constexpr std::array<Direzione, 8> Direzioni{{{1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}}};

// The box on the side of the anchor that d names, d away from it; centred
// on the anchor along an axis where d is 0.
Rettangolo Candidato(const Etichetta& e, Direzione verso, double d)
{
    // Handles one axis at a time and returns the box's left or top edge: with the anchor at 100, a
    // size of 30 and d = 5, the signs 1, −1 and 0 give 105, 65 and 85.
    const auto lato = [d](int segno, double ancora, double misura) {
        if (segno > 0) {
            return ancora + d;
        }
        if (segno < 0) {
            return ancora - d - misura;
        }
        return ancora - misura / 2;
    };
    return {lato(verso.x, e.Ancora.X, e.Larghezza), lato(verso.y, e.Ancora.Y, e.Altezza), e.Larghezza, e.Altezza};
}

bool Libero(const Rettangolo& r, std::span<const Rettangolo> ostacoli, const std::vector<Rettangolo>& posati)
{
    for (const Rettangolo& o : ostacoli) {
        if (Sovrapposti(r, o)) {
            return false;
        }
    }
    for (const Rettangolo& p : posati) {
        if (Sovrapposti(r, p)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Sovrapposti(const Rettangolo& a, const Rettangolo& b)
{
    return a.Sinistra < b.Sinistra + b.Larghezza && b.Sinistra < a.Sinistra + a.Larghezza &&
           a.Alto < b.Alto + b.Altezza && b.Alto < a.Alto + a.Altezza;
}

bool Contenuto(const Rettangolo& dentro, const Rettangolo& fuori)
{
    return dentro.Sinistra >= fuori.Sinistra && dentro.Alto >= fuori.Alto &&
           dentro.Sinistra + dentro.Larghezza <= fuori.Sinistra + fuori.Larghezza &&
           dentro.Alto + dentro.Altezza <= fuori.Alto + fuori.Altezza;
}

std::vector<std::optional<Rettangolo>> PosaEtichette(std::span<const Etichetta> etichette,
                                                     std::span<const Rettangolo> ostacoli, const Rettangolo& area,
                                                     double scostamento)
{
    std::vector<std::optional<Rettangolo>> esito(etichette.size());
    std::vector<Rettangolo> posati;
    for (const Priorita turno : {Priorita::Principale, Priorita::Griglia}) {
        for (std::size_t i = 0; i < etichette.size(); ++i) {
            if (etichette[i].Importanza != turno) {
                continue;
            }
            // The break below leaves only the loop over directions; the test on esito[i] is what
            // keeps a placed label from trying the wider rings.
            for (int anello = 1; anello <= Anelli && !esito[i]; ++anello) {
                for (const Direzione verso : Direzioni) {
                    const Rettangolo r = Candidato(etichette[i], verso, anello * scostamento);
                    // Contenuto is what turns away a NaN anchor: comparisons with a NaN are false,
                    // so Sovrapposti would report no overlap and Libero alone would accept the
                    // box.
                    if (Contenuto(r, area) && Libero(r, ostacoli, posati)) {
                        esito[i] = r;
                        posati.push_back(r);
                        break;
                    }
                }
            }
        }
    }
    return esito;
}

}  // namespace grafica
