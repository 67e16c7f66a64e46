#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace analisi {

// Threads kept from one piece of work to the next: starting them anew for
// each took ten times longer than waking them, and a spread is worked out
// at every edit.
class Squadra {
public:
    // At most aiutanti threads beside the caller's; fewer where the system starts fewer.
    explicit Squadra(int aiutanti);
    ~Squadra();
    Squadra(const Squadra&) = delete;
    Squadra& operator=(const Squadra&) = delete;

    // The team the program shares, one thread a core beside the caller's.
    static Squadra& Comune();

    // Runs lavoro(k) once for each k in [0, parti) and returns when all have
    // run: part 0 and any beyond the team on this thread, the rest on the
    // team's. A team busy with another caller's work, or with none, leaves
    // every part to this thread. lavoro must not throw.
    void Esegui(int parti, const std::function<void(int)>& lavoro);

    // How many runs of consecutive indices PerOgniTratto cuts quanti into:
    // one for each thread, none empty.
    int Tratti(std::size_t quanti) const
    {
        return static_cast<int>(std::min(static_cast<std::size_t>(Aiutanti()) + 1, quanti));
    }
    // Runs lavoro(tratto, da, a) once for each of the Tratti(quanti) runs
    // [da, a), which cover [0, quanti) once and in order, as Esegui runs its parts.
    void PerOgniTratto(std::size_t quanti, const std::function<void(int, std::size_t, std::size_t)>& lavoro);
    // Runs lavoro(i) once for each i in [0, quanti), a run of them at a time.
    void PerOgniIndice(std::size_t quanti, const std::function<void(std::size_t)>& lavoro);

    int Aiutanti() const { return static_cast<int>(fili_.size()); }

private:
    void Lavora(int numero, std::binary_semaphore& chiamata);

    std::mutex occupata_;  // held by the caller whose work the team is doing
    std::mutex stato_;
    std::condition_variable finito_;
    // One call for each thread: a piece of work of few parts wakes only the
    // threads it has parts for, and waking a thread costs more than a part.
    std::vector<std::unique_ptr<std::binary_semaphore>> chiamate_;
    const std::function<void(int)>* lavoro_ = nullptr;
    int inCorso_ = 0;  // team threads still on their parts
    std::atomic<bool> chiusa_ = false;
    std::vector<std::thread> fili_;
};

}  // namespace analisi
