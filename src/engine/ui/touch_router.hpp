#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/control.hpp"
#include "engine/ui/widget.hpp"

namespace Engine {

class ScrollView;
struct Touch;

/// What lies under a finger. Valid until the end of the frame.
struct TouchHit {
    Widget* widget = nullptr;   ///< The topmost one that blocks touches.
    Widget* control = nullptr;  ///< It or its nearest ancestor that is a `Control`, if that would answer.
    bool interactable = false;  ///< By its groups.
};

/// Follows each finger from the control it came down on until it is lifted.
class TouchRouter {
public:
    void Route(const Touch& touch, const TouchHit& hit);
    /// Lets go of every control without a click.
    void CancelAll();

private:
    struct Press {
        std::int64_t finger;
        Vec2 start;
        Ref<Widget> control;
        Ref<ScrollView> scrollView;  ///< One that may yet take the finger over.
    };

    void Begin(const Touch& touch, const TouchHit& hit);
    void Continue(Press press, const Touch& touch, const TouchHit& hit);
    bool IsHeld(const Widget* control) const;

    std::vector<Press> presses_;
};

}  // namespace Engine
