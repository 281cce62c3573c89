#pragma once

#include <utility>

#include "engine/core/signal.hpp"

namespace ZizudaRovaz::Ostrand {

/// A value that tells its subscribers when it changes. Main thread only.
template <class T>
class Observable {
public:
    using Handler = typename Engine::Signal<const T&>::Handler;

    Observable() = default;
    explicit Observable(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }
    operator const T&() const { return value_; }

    /// A value equal to the held one raises nothing.
    void SetValue(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        ValueChanged.Emit(value_);
    }

    /// The subscription ends with `owner`. An empty handler is ignored.
    void Subscribe(const Engine::Owner& owner, const Handler& handler, bool notifyOnSubscribe) {
        if (!handler) return;
        ValueChanged.Connect(owner, handler);
        if (notifyOnSubscribe) handler(value_);
    }
    void Unsubscribe(const Engine::Owner& owner) { ValueChanged.Disconnect(owner); }

    Engine::Signal<const T&> ValueChanged;

private:
    T value_{};
};

}  // namespace ZizudaRovaz::Ostrand
