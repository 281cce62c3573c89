#pragma once

#include <coroutine>
#include <cstdint>
#include <map>

#include "engine/async/task.hpp"
#include "engine/async/worker_pool.hpp"
#include "engine/core/runtime.hpp"

namespace Engine {

/// The service behind tasks: the main thread's queue, the delays, the worker pool and the waiting coroutines.
class Scheduler : public Owner {
public:
    Scheduler();
    ~Scheduler();

    void CompleteAfter(double seconds, CompletionSource<> source);
    std::uint64_t RememberFrame(std::coroutine_handle<> frame);
    void ForgetFrame(std::uint64_t id) { frames_.erase(id); }

    /// Joins the workers and destroys every task that still waits.
    void Stop();
    bool HasStopped() const { return quit.IsCancelled(); }

    WorkerPool workers;
    const CancelSource quit;

private:
    void RunDue();

    std::multimap<double, CompletionSource<>> delays_;
    std::map<std::uint64_t, std::coroutine_handle<>> frames_;
    std::uint64_t lastFrameId_ = 0;
};

}  // namespace Engine
