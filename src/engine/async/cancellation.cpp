/*
 * Shares one flag and one callback list between a source and its tokens; cancelling sets the flag
 * once and then empties the list.
 */
#include "engine/async/cancellation.hpp"

#include <utility>

namespace Engine {

void CancelToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw CancelledError();
}

void CancelToken::OnCancel(std::weak_ptr<const void> lifetime, std::function<void()> callback) const {
    if (!state_ || lifetime.expired()) return;
    if (IsCancelled()) return callback();
    // Swept on each addition, so a long-lived token doesn't gather the entries of dead owners.
    std::erase_if(state_->callbacks, [](const auto& entry) { return entry.first.expired(); });
    state_->callbacks.emplace_back(std::move(lifetime), std::move(callback));
}

CancelSource::CancelSource() { token_.state_ = std::make_shared<CancelToken::State>(); }

void CancelSource::Cancel() const {
    if (token_.state_->cancelled.exchange(true)) return;
    // The list is taken out first, as a callback may call OnCancel; with the flag already set,
    // that one runs at once.
    for (const auto& [lifetime, callback] : std::exchange(token_.state_->callbacks, {})) {
        if (const auto alive = lifetime.lock()) callback();
    }
}

}  // namespace Engine
