/*
 * Links Tick to the animation stage only while animating is on. Tick skips frames in which the
 * component isn't running or its object is paused, and passes the others' time to Advance.
 */
#include "engine/animation/animated_component.hpp"

#include "engine/core/runtime.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

void AnimatedComponent::SetAnimating(bool animating) {
    Signal<>& stage = Runtime::Current().On(Stage::Animation);
    if (animating) {
        stage.Connect(*this, &AnimatedComponent::Tick);
    } else {
        stage.Disconnect(*this, &AnimatedComponent::Tick);
    }
}

void AnimatedComponent::Tick() {
    if (!IsRunning() || Object().IsPaused()) return;
    Advance(Time::Delta(Object().IsOverlay() ? TimeBase::Real : TimeBase::Scaled));
}

}  // namespace Engine
