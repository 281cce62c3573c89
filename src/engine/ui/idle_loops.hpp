#pragma once

#include "engine/tween/ease.hpp"
#include "engine/ui/widget.hpp"

namespace Engine {

/// An endless decoration that starts afresh each time its object is shown. It runs on real time and is no tween, so
/// neither slow motion nor the killing of tweens disturbs it.
class IdleLoop : public Component {
public:
    void Restart();

    void OnEnable() override { Restart(); }
    void OnFrame() override;

protected:
    /// Shows the moment that many seconds after the start.
    virtual void Show(float seconds) = 0;

private:
    double startedAt_ = 0;
};

/// Turns its object about z.
class Turning : public IdleLoop {
public:
    float degreesPerSecond = 0;  ///< Anticlockwise.

protected:
    void Show(float seconds) override;
};

/// Scales an object up and down.
class Pulsing : public IdleLoop {
public:
    Ref<SceneObject> target;  ///< Its own object when empty.
    Vec3 restScale{1};
    float swell = 1.1f;      ///< The largest size, as a factor.
    float swellSeconds = 1;  ///< Each way.
    Ease ease = Ease::InOutSine;

protected:
    void Show(float seconds) override;
};

/// Slides a widget sideways, and rests between passes.
class Sweeping : public IdleLoop {
public:
    Ref<Widget> target;
    float fromX = 0, toX = 0;  ///< Anchored.
    float passSeconds = 0.7f;
    float restSeconds = 0.5f;
    bool slidesBack = false;  ///< Otherwise it jumps back.
    Ease ease = Ease::Linear;

protected:
    void Show(float seconds) override;
};

}  // namespace Engine
