/*
 * Registers the loading and main scenes by name with the SceneLoader service, passing their
 * builders as functions without calling them, so no scene is built here.
 */
#include "scenes/scenes.hpp"

#include "engine/core/runtime.hpp"
#include "engine/scene/scene_loader.hpp"

namespace Scenes {

void RegisterScenes() {
    SceneLoader& loader = Service<SceneLoader>();
    loader.Register({.name = "Loading", .build = BuildLoadingScene});
    loader.Register({.name = "Main", .build = BuildMainScene});
}

}  // namespace Scenes
