/*
 * Flashes the lamps of a car. OnFrame starts one repeating call to EnableBlinkLights and notes it
 * in blinking, so later frames do not start it again. Each call lights the lamps and schedules the
 * switch-off, and StopBlinks ends the repetition.
 */
#include "game/core/reveal/blinking_car.hpp"

#include "engine/render/mesh_view.hpp"
#include "engine/tween/tweens.hpp"

namespace Game {

void BlinkingCar::OnFrame() {
    if (!blinkEnabled || blinking || !HasLamps()) return;
    CancelInvoke(&BlinkingCar::EnableBlinkLights);
    InvokeRepeating(&BlinkingCar::EnableBlinkLights, 0, 1);
    blinking = true;
}

void BlinkingCar::StartBlinks() {
    blinkEnabled = true;
    SetBlinkerObjectsActive(false);
}

void BlinkingCar::StopBlinks() {
    // A switch-off already scheduled is not cancelled here; it is also what returns the lamps to
    // their default colour.
    CancelInvoke(&BlinkingCar::EnableBlinkLights);
    blinkEnabled = blinking = false;
    SetBlinkerObjectsActive(false);
}

void BlinkingCar::EnableBlinkLights() {
    SetLamps(true);
    Tweens::DelayedCall(*this, 0.5f, [this] { DisableBlinkLights(); }).Protected();
}

void BlinkingCar::SetLamps(bool lit) {
    for (const Ref<MeshView>& lamp : blinkerFarRenderers) {
        if (lamp) lamp->OwnMaterial().color = lit ? blinkerLitColor : blinkerDefaultColor;
    }
    SetBlinkerObjectsActive(lit);
}

void BlinkingCar::SetBlinkerObjectsActive(bool active) {
    for (const auto* objects : {&blinkerSemiSpheres, &blinkerPointLights}) {
        for (const Ref<SceneObject>& object : *objects) {
            if (object) object->SetActive(active);
        }
    }
}

// Multiplies the present scale, so calls build on each other: two with 1.5 give 2.25 times the
// size.
void BlinkingCar::ScaleGlows(float factor) {
    for (const Ref<SceneObject>& glow : blinkerSemiSpheres) {
        if (glow) glow->SetLocalScale(glow->LocalScale() * factor);
    }
}

}  // namespace Game
