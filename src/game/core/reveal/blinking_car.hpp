#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Engine {
class MeshView;
}  // namespace Engine

namespace Game {

/// The lamps of a car on show, at the finish or in the showroom. They flash once a second while `blinkEnabled` is set.
class BlinkingCar : public Component {
public:
    std::vector<Ref<MeshView>> blinkerFarRenderers;
    std::vector<Ref<SceneObject>> blinkerSemiSpheres, blinkerPointLights;  ///< Shown while the lamps are lit.
    Color blinkerDefaultColor, blinkerLitColor;
    bool blinkEnabled = false;
    bool blinking = false;

    void StartBlinks();
    void StopBlinks();
    /// For half a second.
    void EnableBlinkLights();
    void DisableBlinkLights() { SetLamps(false); }
    void SetBlinkerObjectsActive(bool active);

    void OnFrame() override;

protected:
    virtual bool HasLamps() const = 0;
    void ScaleGlows(float factor);

private:
    void SetLamps(bool lit);
};

}  // namespace Game
