#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Engine {

/// How a cancelled task ends.
class CancelledError : public std::runtime_error {
public:
    CancelledError() : std::runtime_error("The operation was cancelled.") {}
};

/// Tells whether its source has been cancelled. A default one never is.
class CancelToken {
public:
    CancelToken() = default;

    /// Any thread may ask.
    bool IsCancelled() const { return state_ && state_->cancelled; }
    void ThrowIfCancelled() const;
    /// Calls back on cancellation, or at once if that has happened, provided that `lifetime` has not expired.
    void OnCancel(std::weak_ptr<const void> lifetime, std::function<void()> callback) const;

private:
    friend class CancelSource;
    struct State {
        std::atomic<bool> cancelled = false;
        std::vector<std::pair<std::weak_ptr<const void>, std::function<void()>>> callbacks;
    };
    std::shared_ptr<State> state_;
};

/// Cancels the work that was given its token. Copies share one state. Main thread only.
class CancelSource {
public:
    CancelSource();

    CancelToken Token() const { return token_; }
    bool IsCancelled() const { return token_.IsCancelled(); }
    void Cancel() const;

private:
    CancelToken token_;
};

}  // namespace Engine
