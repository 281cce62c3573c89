#pragma once

#include "engine/scene/component.hpp"

namespace Engine {

/// A component that is advanced in the animation stage while it has something to do, and costs nothing otherwise.
/// It runs in scaled time, or in real time on an overlay.
class AnimatedComponent : public Component {
protected:
    void SetAnimating(bool animating);
    virtual void Advance(float seconds) = 0;

private:
    void Tick();
};

}  // namespace Engine
