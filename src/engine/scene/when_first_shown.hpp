#pragma once

#include <functional>
#include <utility>

#include "engine/scene/component.hpp"

namespace Engine {

/// Runs a piece of set-up when its object is first active, so that what is never shown is never built.
class WhenFirstShown : public Component {
public:
    std::function<void()> action;

    void OnCreate() override { Run(); }
    /// Runs it now instead, unless it has run.
    void Run() {
        if (action) std::exchange(action, nullptr)();
    }
};

}  // namespace Engine
