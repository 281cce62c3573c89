#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "engine/ui/widget.hpp"
#include "game/prelude.hpp"

namespace Engine {
struct DebugBinding;
}

namespace Game {

class PlayerController;

/// What the debug console can do to the live game. Nothing it changes is saved but the money and the level; the
/// runner's tuning is handed on to each new runner.
class TavrinConsoleController : public Component {
public:
    MaterialPtr defaultRegularLevelSkyMaterial;
    Ref<WidgetGroup> uiCanvasGroup;  ///< Above every canvas of the main scene.
    Ref<SceneObject> clouds;

    /// Each runner calls this in its first frame. The first one's values become the tuning.
    void SetPlayerControllerReference(PlayerController& player);
    void InitPlayerPropertiesAfterLoad();

    void ResetToDefaultColor() const;
    void ResetCamera();
    void LoadSelectedLevel();
    void LoadSelectedBonusLevel();
    /// Wipes the saved game and restarts.
    void ClearGameData();
    static void RestartAndroid();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    struct CameraPose {
        Vec3 position{0};
        Vec3 angles{0};
    };
    using Bindings = std::vector<DebugBinding>;

    // The table of bindings, in console_bindings.cpp.
    Bindings ViewBindings();
    Bindings RunnerBindings();
    Bindings GameBindings();

    SceneObject& Camera() const;
    CameraPose CurrentCameraPose() const;
    void MoveCamera(int axis, float coordinate);
    void ApplyCameraPose() const;
    void ApplySpeeds() const;
    static void SetBannerDisabled(bool disabled);

    Ref<PlayerController> playerControllerReference_;
    bool firstTimeCharReference_ = true;
    CameraPose defaultCamera_;  ///< The current runner's, before the tuning.
    CameraPose selectedCamera_;
    float selectedPlayerSpeed_ = 0;
    float selectedSideMovementSpeed_ = 0;
    float selectedRotationSpeed_ = 0;

    Color defaultFogColor_;
    Material defaultSky_;  ///< A copy, since the console paints on the sky itself.
    int selectedLevel_ = 1;
    int selectedBonusLevel_ = 1;
    bool gameDataCleared_ = false;
};

}  // namespace Game
