/*
 * Hands the fields and timings of each effect to the engine's loop, then restarts it.
 */
#include "game/ui/effects/idle_effects.hpp"

namespace Game {

void ShineEffect::OnEnable() {
    target = shineEffectTarget;
    fromX = shineStartX;
    toX = shineEndX;
    passSeconds = 0.7f;
    restSeconds = 0.5f;
    slidesBack = true;
    ease = Ease::OutQuad;
    Restart();
}

void ButtonPulse::ScaleThis() {
    target = buttonTransform;
    restScale = initialScale;
    swell = 1.1f;
    swellSeconds = 1;
    ease = Ease::InSine;
    Restart();
}

void SunRotate::OnEnable() {
    // The sign gives the direction: -2 turns at 20 degrees a second, clockwise.
    degreesPerSecond = 10 * static_cast<float>(rotateAxis);
    Restart();
}

}  // namespace Game
