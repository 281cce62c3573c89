#include "sdk/services/foundation/work_queue.hpp"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace Tavrin {

struct WorkQueue::Jobs {
    std::mutex turn;  ///< Held for as long as jobs run. The main thread waits for it only in `Finish`.
    std::mutex waitingMutex;
    std::vector<std::function<void()>> waiting;
    std::atomic<int> unfinished = 0;

    std::vector<std::function<void()>> TakeWaiting() {
        const std::scoped_lock lock(waitingMutex);
        return std::exchange(waiting, {});
    }
};

WorkQueue::WorkQueue() : jobs_(std::make_shared<Jobs>()) {}

void WorkQueue::Post(std::function<void()> job) {
    // A worker is already on its way for any job that waits.
    if (Add(std::move(job))) Engine::Workers::Submit([jobs = jobs_] { Drain(*jobs); });
}

bool WorkQueue::IsBusy() const { return jobs_->unfinished > 0; }

bool WorkQueue::Add(std::function<void()> job) {
    const std::scoped_lock lock(jobs_->waitingMutex);
    ++jobs_->unfinished;
    jobs_->waiting.push_back(std::move(job));
    return jobs_->waiting.size() == 1;
}

void WorkQueue::Drain(Jobs& jobs) {
    const std::scoped_lock lock(jobs.turn);
    for (const auto& job : jobs.TakeWaiting()) {
        Engine::Log::Guard(job);
        --jobs.unfinished;
    }
}

}  // namespace Tavrin
