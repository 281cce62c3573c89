#pragma once

#include "engine/ui/idle_loops.hpp"
#include "game/prelude.hpp"

// The game's own timings for the engine's idle loops.
namespace Game {

/// A streak of light that sweeps over and back, from the start each time it is shown.
class ShineEffect : public Sweeping {
public:
    Ref<Widget> shineEffectTarget;
    float shineStartX = 0, shineEndX = 0;

    void OnEnable() override;
};

/// Swells a button by a tenth and back, a second each way.
class ButtonPulse : public Pulsing {
public:
    Ref<SceneObject> buttonTransform;
    Vec3 initialScale{1};

    void ScaleThis();

    void OnEnable() override { ScaleThis(); }
};

/// Turns a sun or its rays.
class SunRotate : public Turning {
public:
    int rotateAxis = 1;  ///< Tens of degrees a second, anticlockwise.

    void OnEnable() override;
};

}  // namespace Game
