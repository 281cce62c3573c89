#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

/// Something whose end others can notice. Subscriptions, tweens and `Ref`s hang on an owner and end with it.
/// Derive from it, or keep one as a member. A copy is a new owner.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }
    ~Owner() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// The owner of what lasts as long as the process.
const Owner& Forever();

/// Thrown on reaching through an empty `Ref`. The engine logs it and abandons that one callback.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A checked weak handle: it reads as empty once its target is destroyed. `T` may be incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
        if (target) alive_ = static_cast<const Owner*>(target)->alive_;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.Get()), alive_(other.alive_) {}

    T* Get() const { return target_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace Engine
