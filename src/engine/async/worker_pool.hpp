#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// Threads that take work from one queue. They are started as they are needed.
class WorkerPool {
public:
    ~WorkerPool() { Stop(); }

    void Submit(std::function<void()> work);
    bool WaitUntilIdle(std::chrono::duration<double> limit);
    /// Finishes the queue and joins the threads. Later work is dropped.
    void Stop();

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable workQueued_;
    std::condition_variable workEnded_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    std::size_t unfinished_ = 0;
    bool stopping_ = false;
};

}  // namespace Engine
