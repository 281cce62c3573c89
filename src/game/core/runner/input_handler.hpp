#pragma once

#include "engine/core/signal.hpp"
#include "engine/render/camera.hpp"
#include "game/prelude.hpp"

namespace Game::Utilities {

/// The first finger on the screen. Screen values are pixels from the bottom left.
struct TouchInput {
    enum class TouchPhase { Started, Moved, Ended, NotActive };

    Vec2 FirstWorldPosition{0};
    Vec2 WorldPosition{0};
    Vec2 FirstScreenPosition{0};
    Vec2 ScreenPosition{0};
    Vec2 DeltaScreenSize{0};  ///< Since the last frame.
    Vec2 DeltaWorldSize{0};
    TouchPhase Phase = TouchPhase::NotActive;
    float TouchTime = 0;  ///< Seconds since it began.

    /// The screen's, or 109 when it reports none.
    static float Dpi();
    Vec2 DeltaInchSize() const { return DeltaScreenSize / Dpi(); }
};

using TouchEvent = Signal<TouchInput>;

/// Turns the first finger into at most one event a frame. A finger held still moves by nothing in every frame.
class InputHandler : public Component {
public:
    /// A stick whose base is dragged along when the finger goes beyond its reach.
    class VirtualJoystick {
    public:
        float joystickRadius = 50;  ///< Pixels.

        /// At most 1 long.
        Vec2 Value() const { return joystickPosition_ / joystickRadius; }
        void OnTouchBegan(const TouchInput& touch);
        void OnTouchMoved(const TouchInput& touch);

    private:
        void SetPosition(const TouchInput& touch);

        Vec2 additionalForcedMovement_{0};
        Vec2 joystickPosition_{0};
    };

    /// Reports at most one swipe for each touch.
    class Swipe {
    public:
        enum class SwipeThresholdType { Distance, Speed };

        float swipeThreshold = 10;  ///< Inches, or inches a second.
        SwipeThresholdType thresholdType = SwipeThresholdType::Distance;

        void OnTouchBegan() { swipeCompleted_ = false; }
        void OnTouchMoved(const TouchInput& touch);

    private:
        bool swipeCompleted_ = false;
    };

    static inline TouchEvent OnTouchBegan, OnTouchMoved, OnTouchEnded;
    static inline Signal<Vec2> OnJoystickValueChanged;
    /// 0 is right, 1 up, 2 left and 3 down.
    static inline Signal<int> OnSwipe;

    /// Gives a touch its world position; the main camera of the moment when empty.
    Ref<Camera> touchEventCamera;
    VirtualJoystick virtualJoystick;
    Swipe swipeControl;

    /// Ends the touch now. There are no more events until every finger has left the screen.
    static void DisableCurrentTouch();

    void OnCreate() override;
    void OnFrame() override;

private:
    void SampleTouch();

    static inline TouchInput touch_;
    static inline bool currentTouchDisabled_ = false;
};

}  // namespace Game::Utilities

namespace Game {
using Utilities::InputHandler;
using Utilities::TouchInput;
}  // namespace Game
