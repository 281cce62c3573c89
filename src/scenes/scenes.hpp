#pragma once

#include "scenes/prelude.hpp"

namespace Scenes {

/// Tells the running application its scenes: the loading scene, then the main scene.
void RegisterScenes();

void BuildLoadingScene();
void BuildMainScene();

}  // namespace Scenes
