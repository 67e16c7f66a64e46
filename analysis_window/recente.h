#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace finestra_analisi {

// A short memory, the newest entry last: the entry uguale picks, moved to
// the end; or, with none, the one crea makes, added at the end, the oldest
// dropped beyond quante. The reference holds until the memory is next asked.
template <typename Voce, typename Uguale, typename Crea>
Voce& Recente(std::vector<Voce>& memoria, std::size_t quante, Uguale uguale, Crea crea)
{
    const auto trovata = std::find_if(memoria.begin(), memoria.end(), uguale);
    if (trovata != memoria.end()) {
        std::rotate(trovata, trovata + 1, memoria.end());
        return memoria.back();
    }
    if (memoria.size() >= quante) {
        memoria.erase(memoria.begin());
    }
    return memoria.emplace_back(crea());
}

}  // namespace finestra_analisi
