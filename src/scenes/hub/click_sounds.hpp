#pragma once

#include "engine/scene/scene_object.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// Gives the buttons under `root` that choose, confirm, decline or go back a click of that kind, by their names.
void AssignClickSounds(SceneObject& root);

}  // namespace Scenes
