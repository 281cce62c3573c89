#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

#include "engine/async/workers.hpp"

namespace Tavrin {

/// Runs jobs off the main thread, one at a time and in order, so what only its jobs touch needs no lock. It finishes
/// them as it ends: declare it after the members that they use. Called on the main thread.
class WorkQueue {
public:
    WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    ~WorkQueue() { Finish(); }

    /// What the job throws is logged.
    void Post(std::function<void()> job);

    /// The job's result or exception is handed over at the start of a frame.
    template <class Job, class Result = std::invoke_result_t<Job&>>
    Engine::Task<Result> Run(Job job) {
        const auto packaged = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        const std::shared_future<Result> outcome = packaged->get_future();
        Add([packaged] { (*packaged)(); });
        return Engine::Workers::Run([jobs = jobs_, outcome]() -> Result {
            Drain(*jobs);
            return outcome.get();
        });
    }

    /// Some job is waiting or under way.
    bool IsBusy() const;
    /// Blocks until every job has ended. Those that no worker has taken yet are run by the caller.
    void Finish() { Drain(*jobs_); }

private:
    struct Jobs;

    /// True when no other job was waiting.
    bool Add(std::function<void()> job);
    static void Drain(Jobs& jobs);

    std::shared_ptr<Jobs> jobs_;
};

}  // namespace Tavrin
