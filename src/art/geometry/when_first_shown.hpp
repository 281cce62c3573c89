#pragma once

#include <functional>
#include <utility>

#include "art/prelude.hpp"
#include "engine/scene/component.hpp"

namespace Art {

/// Runs a piece of set-up when its object is first active, so that what is never seen is never built.
class WhenFirstShown : public Component {
public:
    std::function<void()> action;

    void OnCreate() override { Run(); }
    void Run() {
        if (action) std::exchange(action, nullptr)();
    }
};

}  // namespace Art
