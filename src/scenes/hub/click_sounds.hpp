#pragma once

#include "engine/scene/scene_object.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// Gives every button under `root` a click: those that choose, confirm, decline or go back a click of that kind, by
/// their names, and the others the default click.
void AssignClickSounds(SceneObject& root);

}  // namespace Scenes
