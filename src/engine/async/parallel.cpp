/*
 * Shares out indices through one atomic counter, so a thread that draws quick items simply takes
 * more of them, and the calling thread works too.
 */
#include "engine/async/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace Engine {

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    constexpr unsigned kMostThreads = 6;
    // The core count may be reported as 0, in which case the caller does all the work alone.
    static const std::size_t threads = std::min(std::thread::hardware_concurrency(), kMostThreads);

    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min(count, threads)) others.push_back(std::async(std::launch::async, takeTurns));
    takeTurns();
    // Waits for each thread, and rethrows what its work threw.
    for (std::future<void>& other : others) other.get();
}

}  // namespace Engine
