/*
 * Runs queued work on threads that start on demand and live until `Stop`. `Submit` fills the queue
 * and `Serve` is the loop of each thread; one mutex guards the queue, the count and the stop flag.
 */
#include "engine/async/worker_pool.hpp"

#include "engine/core/log.hpp"

namespace Engine {
namespace {

// The threads mostly wait on the network, so this is no count of cores: slow requests must not starve file work.
constexpr std::size_t kMostThreads = 16;

}  // namespace

void WorkerPool::Submit(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(work));
    ++unfinished_;
    // The count includes work that is running, so with two threads both busy, a third piece of
    // work starts a third thread.
    if (threads_.size() < std::min(unfinished_, kMostThreads)) threads_.emplace_back(&WorkerPool::Serve, this);
    workQueued_.notify_one();
}

bool WorkerPool::WaitUntilIdle(std::chrono::duration<double> limit) {
    std::unique_lock lock(mutex_);
    return workEnded_.wait_for(lock, limit, [this] { return unfinished_ == 0; });
}

void WorkerPool::Stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    workQueued_.notify_all();
    // Joined without the lock, which `Serve` needs to finish the queue.
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

void WorkerPool::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        workQueued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // An empty queue gets past the wait only when stopping, so queued work is run first.
        if (queue_.empty()) return;
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        Log::Guard(work);
        // Destroys the captures while unlocked, as a destructor might call `Submit`, and before
        // the work counts as ended.
        work = nullptr;
        lock.lock();
        if (--unfinished_ == 0) workEnded_.notify_all();
    }
}

}  // namespace Engine
