#pragma once

#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Game {

/// The main menu's way to the dioramas, on an object with a button. It shows only in `Free` mode, while they are
/// available.
class OpenDioramaButton : public Component {
public:
    Ref<SceneObject> hasBuildPointsIndicator;

    /// Lights the indicator if there are points to spend, or a reward to claim.
    void OnEnteredMainMenu();
    void Show();

    void OnCreate() override;
    void OnStart() override;

private:
    void OnManagerInitialized();
    void OnAvailabilityChanged(bool available);
};

}  // namespace Game
