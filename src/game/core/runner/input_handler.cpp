/*
 * Samples the first finger once a frame and turns it into touch, joystick and swipe signals.
 * OnFrame has SampleTouch refresh the touch, then emits the signal for its phase; the stick and
 * the swipe detector listen to those same signals, connected in OnCreate. The touch, the disabled
 * flag and the signals are static and so shared by all handlers, while stick and swipe state
 * belong to one instance.
 */
#include "game/core/runner/input_handler.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"

namespace Game::Utilities {

using Phase = TouchInput::TouchPhase;

float TouchInput::Dpi() {
    constexpr float kAssumedDpi = 109;
    const float dpi = Service<Screen>().dpi;
    return dpi > 0 ? dpi : kAssumedDpi;
}

void InputHandler::VirtualJoystick::OnTouchBegan(const TouchInput& touch) {
    additionalForcedMovement_ = Vec2(0);
    SetPosition(touch);
}

void InputHandler::VirtualJoystick::OnTouchMoved(const TouchInput& touch) {
    SetPosition(touch);
    OnJoystickValueChanged.Emit(Value());
}

// The base moves by whatever the stick can't reach. With a radius of 50, a finger 80 pixels to the
// right leaves the stick at 50 and shifts the base by 30; when the finger comes back to 70, the
// offset is 40 and Value() gives 0.8.
void InputHandler::VirtualJoystick::SetPosition(const TouchInput& touch) {
    const Vec2 offset = touch.ScreenPosition - (touch.FirstScreenPosition + additionalForcedMovement_);
    const float length = glm::length(offset);
    joystickPosition_ = length > joystickRadius ? offset * (joystickRadius / length) : offset;
    additionalForcedMovement_ += offset - joystickPosition_;
}

void InputHandler::Swipe::OnTouchMoved(const TouchInput& touch) {
    enum Direction { kToRight, kUpwards, kToLeft, kDownwards };

    if (swipeCompleted_) return;
    const Vec2 delta = touch.ScreenPosition - touch.FirstScreenPosition;
    const bool horizontal = std::abs(delta.x) > std::abs(delta.y);
    // Measured from where the touch began, so a slow drag adds up in Distance mode. At 109 dots an
    // inch, 218 pixels are 2 inches; in Speed mode, covering them in half a second gives 4.
    float value = (horizontal ? delta.x : delta.y) / TouchInput::Dpi();
    if (thresholdType == SwipeThresholdType::Speed && touch.TouchTime > 0) value /= touch.TouchTime;
    if (std::abs(value) < swipeThreshold) return;
    swipeCompleted_ = true;
    OnSwipe.Emit(horizontal ? (value > 0 ? kToRight : kToLeft) : (value > 0 ? kUpwards : kDownwards));
}

void InputHandler::DisableCurrentTouch() {
    // Later samples report the touch as not active, so lifting the finger sends no second end. The
    // touch emitted here keeps its last phase, which need not be Ended.
    currentTouchDisabled_ = true;
    OnTouchEnded.Emit(touch_);
}

void InputHandler::OnCreate() {
    OnTouchBegan.Connect(*this, [this](const TouchInput& touch) {
        virtualJoystick.OnTouchBegan(touch);
        swipeControl.OnTouchBegan();
    });
    OnTouchMoved.Connect(*this, [this](const TouchInput& touch) {
        virtualJoystick.OnTouchMoved(touch);
        swipeControl.OnTouchMoved(touch);
    });
}

void InputHandler::OnFrame() {
    SampleTouch();
    switch (touch_.Phase) {
        case Phase::Started:
            touch_.TouchTime = 0;
            return OnTouchBegan.Emit(touch_);
        case Phase::Moved:
            touch_.TouchTime += Time::Delta();
            return OnTouchMoved.Emit(touch_);
        case Phase::Ended:
            return OnTouchEnded.Emit(touch_);
        case Phase::NotActive:
            return;
    }
}

void InputHandler::SampleTouch() {
    const std::span<const Touch> touches = Service<Input>().Touches();
    if (touches.empty()) currentTouchDisabled_ = false;
    if (touches.empty() || currentTouchDisabled_) {
        touch_.Phase = Phase::NotActive;
        return;
    }
    const Touch& first = touches.front();
    if (!first.IsDown()) {
        touch_.Phase = Phase::Ended;
        return;
    }

    const Ref<Camera> camera = touchEventCamera ? touchEventCamera : Camera::Main();
    const Vec2 world = camera ? Vec2(camera->ScreenToWorld(Vec3(first.position, 0))) : Vec2(0);
    if (first.phase == TouchPhase::Began) {
        touch_.Phase = Phase::Started;
        touch_.FirstScreenPosition = first.position;
        touch_.FirstWorldPosition = world;
    } else {
        touch_.Phase = Phase::Moved;
        // The finger's own movement: when a second finger becomes the first, the gap between them is no drag.
        touch_.DeltaScreenSize = first.delta;
        // Needs the WorldPosition of the previous sample, so it must run before that is
        // overwritten below.
        touch_.DeltaWorldSize = world - touch_.WorldPosition;
    }
    touch_.ScreenPosition = first.position;
    touch_.WorldPosition = world;
}

}  // namespace Game::Utilities
