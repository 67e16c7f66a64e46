/*
 * Shares a piece of work among threads that sleep on their semaphores between calls. Esegui
 * publishes the work and the count of helpers under stato_, wakes those it needs, runs its own
 * parts and waits until the count is back to zero; Lavora is the other side of that exchange.
 * PerOgniIndice rests on PerOgniTratto, and that on Esegui.
 */
#include "analysis/squadra.h"

#include <algorithm>
#include <system_error>

namespace analisi {

Squadra::Squadra(int aiutanti)
{
    for (int numero = 1; numero <= aiutanti; ++numero) {
        chiamate_.push_back(std::make_unique<std::binary_semaphore>(0));
        try {
            // The thread keeps a reference to its semaphore, which stays valid as chiamate_ grows
            // because the vector holds only pointers.
            fili_.emplace_back(&Squadra::Lavora, this, numero, std::ref(*chiamate_.back()));
        } catch (const std::system_error&) {
            chiamate_.pop_back();
            break;  // the parts of a thread that cannot start run on the caller's
        }
    }
}

Squadra::~Squadra()
{
    // Set before the releases: a woken thread looks at it first, and would otherwise go on to run
    // work that is not there.
    chiusa_ = true;
    for (const auto& chiamata : chiamate_) {
        chiamata->release();
    }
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
    // With 3 helpers and 10 parts, the helpers take parts 1 to 3 and this thread takes 0 and then
    // 4 to 9.
    const int aiutate = std::min(parti - 1, Aiutanti());
    {
        const std::lock_guard blocco(stato_);
        lavoro_ = &lavoro;
        inCorso_ = aiutate;
    }
    for (int numero = 1; numero <= aiutate; ++numero) {
        chiamate_[static_cast<std::size_t>(numero - 1)]->release();
    }
    lavoro(0);
    for (int k = aiutate + 1; k < parti; ++k) {
        lavoro(k);
    }
    std::unique_lock blocco(stato_);
    // lavoro_ points at the caller's object, so returning earlier could leave a helper calling a
    // function already destroyed.
    finito_.wait(blocco, [this] { return inCorso_ == 0; });
    lavoro_ = nullptr;
}

void Squadra::PerOgniTratto(std::size_t quanti, const std::function<void(int, std::size_t, std::size_t)>& lavoro)
{
    const int tratti = Tratti(quanti);
    const auto parti = static_cast<std::size_t>(tratti);
    Esegui(tratti, [&](int k) {
        const auto parte = static_cast<std::size_t>(k);
        // Neighbouring runs share a bound, so no index is lost or repeated: 10 indices in 4 parts
        // give [0, 2), [2, 5), [5, 7) and [7, 10).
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

void Squadra::Lavora(int numero, std::binary_semaphore& chiamata)
{
    for (;;) {
        chiamata.acquire();  // after the caller set the work and this thread's part in it
        if (chiusa_) {
            return;
        }
        (*lavoro_)(numero);
        {
            const std::lock_guard blocco(stato_);
            --inCorso_;
        }
        finito_.notify_one();
    }
}

}  // namespace analisi
