#include "analysis/squadra.h"

#include <algorithm>
#include <system_error>

namespace analisi {

Squadra::Squadra(int aiutanti)
{
    for (int numero = 1; numero <= aiutanti; ++numero) {
        try {
            fili_.emplace_back(&Squadra::Lavora, this, numero);
        } catch (const std::system_error&) {
            break;  // the parts of a thread that cannot start run on the caller's
        }
    }
}

Squadra::~Squadra()
{
    {
        const std::lock_guard blocco(stato_);
        chiusa_ = true;
    }
    chiamata_.notify_all();
    for (std::thread& filo : fili_) {
        filo.join();
    }
}

Squadra& Squadra::Comune()
{
    static Squadra comune(std::max(1, static_cast<int>(std::thread::hardware_concurrency())) - 1);
    return comune;
}

void Squadra::Esegui(int parti, const std::function<void(int)>& lavoro)
{
    std::unique_lock occupata(occupata_, std::try_to_lock);
    if (!occupata.owns_lock() || fili_.empty() || parti <= 1) {
        for (int k = 0; k < parti; ++k) {
            lavoro(k);
        }
        return;
    }
    const int aiutate = std::min(parti - 1, Aiutanti());
    {
        const std::lock_guard blocco(stato_);
        lavoro_ = &lavoro;
        parti_ = parti;
        inCorso_ = aiutate;
        ++turno_;
    }
    chiamata_.notify_all();
    lavoro(0);
    for (int k = aiutate + 1; k < parti; ++k) {
        lavoro(k);
    }
    std::unique_lock blocco(stato_);
    finito_.wait(blocco, [this] { return inCorso_ == 0; });
    lavoro_ = nullptr;
}

void Squadra::PerOgniTratto(std::size_t quanti, const std::function<void(int, std::size_t, std::size_t)>& lavoro)
{
    const int tratti = Tratti(quanti);
    const auto parti = static_cast<std::size_t>(tratti);
    Esegui(tratti, [&](int k) {
        const auto parte = static_cast<std::size_t>(k);
        lavoro(k, parte * quanti / parti, (parte + 1) * quanti / parti);
    });
}

void Squadra::PerOgniIndice(std::size_t quanti, const std::function<void(std::size_t)>& lavoro)
{
    PerOgniTratto(quanti, [&](int, std::size_t da, std::size_t a) {
        for (std::size_t i = da; i < a; ++i) {
            lavoro(i);
        }
    });
}

void Squadra::Lavora(int numero)
{
    int visto = 0;
    for (;;) {
        const std::function<void(int)>* lavoro = nullptr;
        {
            std::unique_lock blocco(stato_);
            chiamata_.wait(blocco, [&] { return chiusa_ || turno_ != visto; });
            if (chiusa_) {
                return;
            }
            visto = turno_;
            if (numero < parti_) {
                lavoro = lavoro_;
            }
        }
        if (lavoro == nullptr) {
            continue;  // a turn with fewer parts than the team
        }
        (*lavoro)(numero);
        {
            const std::lock_guard blocco(stato_);
            --inCorso_;
        }
        finito_.notify_one();
    }
}

}  // namespace analisi
