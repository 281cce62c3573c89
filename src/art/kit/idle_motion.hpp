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
    Sweep,   ///< Crosses its parent from left to right every few seconds.
};

/// Decoration that runs by itself, on real time, while its object is shown. It takes over the object's scale, turn or
/// position, so put it on a child of whatever the game tweens.
class IdleMotion : public Component {
public:
    explicit IdleMotion(Motion motion) : motion_(motion) {}

    void OnEnable() override;
    void OnFrame() override;

private:
    void Shift(Vec2 offset);

    Motion motion_;
    double shownAt_ = 0;
    Vec2 offset_{0};
};

/// Gives a widget a motion and returns it.
template <class AnyWidget>
AnyWidget& Animate(AnyWidget& widget, Motion motion) {
    widget.Object().template Add<IdleMotion>(motion);
    return widget;
}

}  // namespace Art::Kit
