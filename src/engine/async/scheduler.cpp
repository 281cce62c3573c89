#include "engine/async/scheduler.hpp"

#include <atomic>
#include <utility>

#include "engine/async/workers.hpp"
#include "engine/core/log.hpp"

namespace Engine {
namespace {

// Apart from the scheduler and never destroyed, so that a foreign thread can post at any moment.
struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    Scheduler* scheduler = nullptr;
    std::atomic<std::thread::id> mainThread = std::this_thread::get_id();
};

Mailbox& TheMailbox() {
    static Mailbox* const mailbox = new Mailbox;
    return *mailbox;
}

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(TheMailbox().mutex);
    return std::exchange(TheMailbox().work, {});
}

void SetRecipient(Scheduler* scheduler) {
    const std::scoped_lock lock(TheMailbox().mutex);
    TheMailbox().scheduler = scheduler;
}

}  // namespace

bool IsMainThread() { return TheMailbox().mainThread == std::this_thread::get_id(); }

void PostToMainThread(std::function<void()> work) {
    const std::scoped_lock lock(TheMailbox().mutex);
    if (TheMailbox().scheduler) TheMailbox().work.push_back(std::move(work));
}

void Workers::Submit(std::function<void()> work) {
    const std::scoped_lock lock(TheMailbox().mutex);
    if (Scheduler* scheduler = TheMailbox().scheduler) scheduler->workers.Submit(std::move(work));
}

CancelToken Workers::QuitToken() { return Service<Scheduler>().quit.Token(); }

bool Workers::WaitUntilIdle(std::chrono::duration<double> limit) {
    return Service<Scheduler>().workers.WaitUntilIdle(limit);
}

Scheduler::Scheduler() {
    TheMailbox().mainThread = std::this_thread::get_id();
    SetRecipient(this);
    Runtime::Current().On(Stage::Tasks).Connect(*this, &Scheduler::RunDue);
}

Scheduler::~Scheduler() { Stop(); }

void Scheduler::CompleteAfter(double seconds, CompletionSource<> source) {
    delays_.emplace(Time::Now(TimeBase::Real) + (seconds > 0 ? seconds : 0), std::move(source));
}

std::uint64_t Scheduler::RememberFrame(std::coroutine_handle<> frame) {
    frames_.emplace(++lastFrameId_, frame);
    return lastFrameId_;
}

void Scheduler::RunDue() {
    // Both lists are taken first, so that whatever their work schedules waits for the next frame.
    std::vector<CompletionSource<>> due;
    const auto end = delays_.upper_bound(Time::Now(TimeBase::Real) + Time::kTolerance);
    for (auto delay = delays_.begin(); delay != end; delay = delays_.erase(delay)) due.push_back(delay->second);

    for (const auto& work : TakePosted()) Log::Guard(work);
    for (const auto& source : due) source.SetResult();
}

void Scheduler::Stop() {
    quit.Cancel();
    SetRecipient(nullptr);
    workers.Stop();
    TakePosted();
    delays_.clear();
    // The newest first: a task may refer to the locals of the one that called it.
    while (!frames_.empty()) frames_.extract(std::prev(frames_.end())).mapped().destroy();
}

}  // namespace Engine
