#pragma once

#include "art/prelude.hpp"
#include "engine/scene/scene_object.hpp"

namespace Art::Kit {

enum class Motion {
    PopIn,   ///< Springs up to its size, once each time it is shown.
    Pulse,   ///< Breathes, to ask for a press.
    Spin,    ///< Turns slowly.
    Wiggle,  ///< Shakes now and then, like a present.
    Bob,     ///< Floats up and down.
    Swipe,   ///< Slides from side to side.
};

/// Decoration that runs by itself, on real time, while its object is shown. It takes over the object's scale, turn or
/// position, so put it on a child of whatever the game tweens.
void AddMotion(SceneObject& object, Motion motion);

/// Gives a widget a motion and returns it.
template <class AnyWidget>
AnyWidget& Animate(AnyWidget& widget, Motion motion) {
    AddMotion(widget.Object(), motion);
    return widget;
}

}  // namespace Art::Kit
