#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/method_key.hpp"
#include "engine/core/owner.hpp"

namespace Engine {

/// A list of handlers, called in the order of connecting. Each ends with its owner. Main thread only.
///
/// A handler may connect, disconnect or destroy anything, the signal included. One connected during an emission is
/// first called by the next; one disconnected during it is not called any more.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void Connect(const Owner& owner, Handler handler) { Add(owner, MethodKey(), std::move(handler)); }

    /// Connecting the same method of the same object again does nothing.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Connect(T& object, Method method) {
        const MethodKey key(method);
        for (const auto& slot : slots_) {
            if (slot->Is(object) && slot->key == key) return;
        }
        Add(object, key, [&object, method](Args... args) { (object.*method)(std::forward<Args>(args)...); });
    }

    template <class Method>
    void Disconnect(const Owner& owner, Method method) {
        Remove([&, key = MethodKey(method)](const Slot& slot) { return slot.Is(owner) && slot.key == key; });
    }
    void Disconnect(const Owner& owner) {
        Remove([&](const Slot& slot) { return slot.Is(owner); });
    }
    void Clear() {
        Remove([](const Slot&) { return true; });
    }

    bool IsEmpty() const {
        for (const auto& slot : slots_) {
            if (slot->owner) return false;
        }
        return true;
    }

    /// A handler's exception reaches the caller, and the later handlers are not called.
    void Emit(Args... args) const {
        for (const auto& slot : Slots(slots_)) {
            if (slot->owner) slot->handler(args...);
        }
    }

    /// Hands each handler's exception to `onError(const std::exception&)` and goes on.
    template <class OnError>
    void EmitGuarded(const OnError& onError, Args... args) const {
        for (const auto& slot : Slots(slots_)) {
            try {
                if (slot->owner) slot->handler(args...);
            } catch (const std::exception& error) {
                onError(error);
            }
        }
    }

private:
    struct Slot {
        Ref<const Owner> owner;
        MethodKey key;
        Handler handler;

        bool Is(const Owner& other) const { return owner.Get() == &other; }
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    void Add(const Owner& owner, MethodKey key, Handler handler) {
        Remove([](const Slot& slot) { return !slot.owner; });
        slots_.push_back(std::make_shared<Slot>(Slot{owner, key, std::move(handler)}));
    }

    template <class Predicate>
    void Remove(const Predicate& matches) {
        std::erase_if(slots_, [&](const std::shared_ptr<Slot>& slot) {
            if (!matches(*slot)) return false;
            slot->owner = nullptr;
            return true;
        });
    }

    Slots slots_;
};

}  // namespace Engine
