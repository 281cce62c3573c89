#pragma once

#include <functional>
#include <utility>

#include "engine/async/task.hpp"

namespace Tavrin {

class ThreadInfo {
public:
    static bool IsMainThread() { return Engine::IsMainThread(); }

    /// Runs `work` at once on the main thread, and posts it there from any other.
    static void RunOnMainThread(std::function<void()> work) {
        IsMainThread() ? work() : Engine::PostToMainThread(std::move(work));
    }
};

}  // namespace Tavrin
