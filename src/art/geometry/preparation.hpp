#pragma once

#include <functional>

#include "art/prelude.hpp"
#include "engine/scene/scene_object.hpp"

namespace Art {

/// Runs `work` just before `object` is first active, side by side with that of every object that appears with it.
/// A hall full of cars is so modelled on all cores at once. The work may only fill caches that threads can share.
void PrepareWhenFirstShown(SceneObject& object, std::function<void()> work);

}  // namespace Art
