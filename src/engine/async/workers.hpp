#pragma once

#include <chrono>
#include <functional>
#include <type_traits>

#include "engine/async/task.hpp"

/// The pool of threads for blocking work. Work must not touch the scene, the key-value store or a service.
namespace Engine::Workers {

/// Queues work. At quit, what is queued is still run before the threads are joined.
void Submit(std::function<void()> work);
/// Cancelled at quit: long work watches it and returns early.
CancelToken QuitToken();
/// Waits at most that long, in real time, for all work to end; answers whether it has.
bool WaitUntilIdle(std::chrono::duration<double> limit);

/// Runs `work` on the pool. Its result or exception is handed over on the main thread, at the start of a frame.
/// Name the task before awaiting it: g++ 12 destroys a lambda's captures twice inside a `co_await` expression.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> Run(Work work) {
    const CompletionSource<Result> source;
    Submit([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                PostToMainThread([source] { source.SetResult(); });
            } else {
                PostToMainThread([source, result = work()]() mutable { source.SetResult(std::move(result)); });
            }
        } catch (...) {
            PostToMainThread([source, error = std::current_exception()] { source.SetException(error); });
        }
    });
    return source.GetTask();
}

}  // namespace Engine::Workers
