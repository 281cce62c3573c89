#include "game/core/hub/main_scene_loader.hpp"

#include "engine/scene/scene_loader.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace Game {

Routine MainSceneLoader::Load() {
    // No frame comes while the consent form is up, so the load runs beside the SDK's start-up and not ahead of it.
    co_await NextFrame();
    SceneLoader& scenes = Service<SceneLoader>();
    const std::shared_ptr<SceneLoad> asyncLoad = scenes.LoadInBackground(scenes.ActiveIndex() + 1);
    asyncLoad->allowActivation = false;
    while (asyncLoad->progress < SceneLoad::kReady) {
        loadingBar->SetValue(asyncLoad->progress);
        co_await NextFrame();
    }
    loadingBar->SetValue(SceneLoad::kReady);
    if (!TavrinCorvel::Bridge().IsInitialized() || !Ostrand::Config::Initialized()) co_await WaitSeconds(2);
    loadingBar->SetValue(1);
    asyncLoad->allowActivation = true;
}

}  // namespace Game
