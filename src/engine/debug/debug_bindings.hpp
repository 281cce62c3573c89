#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/owner.hpp"

namespace Engine {

/// A command without arguments.
using DebuggableAction = std::function<void()>;

/// A live value. For a number, `min` and `max` are the ends of its slider.
template <class T>
struct DebuggableField {
    std::function<T()> get;
    std::function<void(T)> set;
    T min{};
    T max{};
};

/// One thing that a debug console can drive.
struct DebugBinding {
    std::string path;    ///< Its group, with "/" between the levels.
    std::string member;  ///< Unique among all bindings.
    std::variant<DebuggableAction, DebuggableField<bool>, DebuggableField<int>, DebuggableField<float>,
                 DebuggableField<Color>>
        control;
    int order = 10;  ///< Lower comes first within its group.
};

/// The service where the game offers its bindings and a console finds them. Each ends with its owner.
class DebugBindings {
public:
    void Add(const Owner& owner, std::vector<DebugBinding> bindings);

    /// By path, then by order, then as they were added. Valid until the next `Add`.
    std::vector<const DebugBinding*> All() const;
    /// Null when there is none of that name.
    const DebugBinding* Find(std::string_view member) const;

private:
    struct Offer {
        Ref<const Owner> owner;
        std::vector<DebugBinding> bindings;
    };

    std::vector<Offer> offers_;
};

}  // namespace Engine
