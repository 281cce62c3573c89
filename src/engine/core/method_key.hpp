#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine {

/// The identity of a member function, so that what was scheduled or subscribed by it can be found by it again.
class MethodKey {
public:
    MethodKey() = default;
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    explicit MethodKey(Method method) {
        static_assert(sizeof method == sizeof words_);
        std::memcpy(words_.data(), &method, sizeof method);
    }

    bool operator==(const MethodKey&) const = default;

private:
    std::array<std::uintptr_t, 2> words_{};
};

}  // namespace Engine
